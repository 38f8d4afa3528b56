#pragma once

#include "engine/content/CatalogCheckOperation.h"
#include "engine/content/ContentOperation.h"
#include "engine/content/DownloadOperation.h"
#include "engine/content/DownloadSizeOperation.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::content {

// The asset-delivery service: downloadable packages grouped under labels, listed by a catalog at
// the "content.catalogUrl" setting (an http(s) URL, a file path or a file:// URL; none set means no
// downloadable content), cached under DataFolder()/"content".
// Every operation starts at once and is moved on by Step, once a frame; an operation that needs a
// catalog loads one first, so Initialize is optional.
class ContentDelivery {
public:
    static std::shared_ptr<ContentOperation> Initialize();
    static std::shared_ptr<CatalogCheckOperation> CheckForCatalogUpdates();
    static std::shared_ptr<ContentOperation> UpdateCatalogs(std::vector<std::string> catalogs);
    static std::shared_ptr<DownloadSizeOperation> GetDownloadSize(std::string label);
    static std::shared_ptr<DownloadOperation> DownloadDependencies(std::string label);

    // Moves every held operation on; HttpClient::Poll must run each frame as well.
    static void Step();
    // Step in the engine's input phase, for that engine's life.
    static void InstallFrameHook(Engine& engine);

    [[nodiscard]] static std::string CatalogLocation();
    // Tests: forget the catalogs in memory and every operation.
    static void Reset();

private:
    template <class Op> static std::shared_ptr<Op> Start(std::shared_ptr<Op> operation);
    static void Track(std::weak_ptr<ContentOperation> operation);
};

template <class Op> std::shared_ptr<Op> ContentDelivery::Start(std::shared_ptr<Op> operation) {
    Track(operation);
    return operation;
}

} // namespace engine::content
