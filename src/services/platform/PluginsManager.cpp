/*
 * Opens a page through a plug-in manager that lives for one call.
 */
#include "platform/PluginsManager.h"

#include "platform/AndroidPluginManager.h"

void PluginsManager::OpenURI(const std::string& URI) {
    AndroidPluginManager plugin;
    plugin.OpenURI(URI);
    plugin.Dispose();
}
