/*
 * Reads a package's bytes back from its stored file on each call.
 */
#include "engine/content/ContentPackage.h"

#include "engine/storage/AtomicFile.h"

namespace engine::content {

std::optional<std::string> ContentPackage::ReadBytes() const {
    return AtomicFile::ReadBytes(path);
}

} // namespace engine::content
