/*
 * Passes the address on to a plug-in manager made for this call.
 */
#include "services/platform/PluginsManager.h"

#include "services/platform/AndroidPluginManager.h"

void PluginsManager::OpenURI(const std::string& URI) {
    AndroidPluginManager plugin;
    plugin.OpenURI(URI);
    plugin.Dispose();
}
