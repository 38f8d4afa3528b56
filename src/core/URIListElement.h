#pragma once

#include <string>

// One backend endpoint, looked up by its ID.
struct URIListElement {
    std::string Description;
    std::string ID;
    std::string URI;
};
