#pragma once

#include <string>

namespace engine::content {

// One downloadable package as a catalog lists it.
struct CatalogPackage {
    std::string name;
    std::string url;
    long long size = 0;
    // Lowercase hexadecimal SHA-256 of the package's bytes.
    std::string sha256;

    template <class V> void Fields(V& v) {
        v("name", name);
        v("url", url);
        v("size", size);
        v("sha256", sha256);
    }
};

} // namespace engine::content
