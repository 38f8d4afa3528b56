#pragma once

#include <string>

// The screens' way to open a page in the plug-in's web view. Made per call; disposing does nothing.
class PluginsManager {
public:
    void OpenURI(const std::string& URI);
    void Dispose() {}
};
