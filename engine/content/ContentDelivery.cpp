/*
 * Starts content operations and moves each one on by a step per frame. Every factory method goes
 * through Start, which records the new operation in one shared list and hands the only strong
 * reference to the caller. Step then walks that list from the engine's input phase, so nothing
 * advances until a frame hook is installed or Step is called directly.
 */
#include "engine/content/ContentDelivery.h"

#include "engine/content/CatalogUpdateOperation.h"
#include "engine/content/ContentCatalogs.h"
#include "engine/content/InitializeOperation.h"
#include "engine/core/Engine.h"
#include "engine/storage/Settings.h"

namespace engine::content {
namespace {

// Weak references, so the list keeps no operation alive: a caller that discards the returned
// pointer ends the operation before its first step.
std::vector<std::weak_ptr<ContentOperation>>& Operations() {
    static std::vector<std::weak_ptr<ContentOperation>> operations;
    return operations;
}

} // namespace

std::shared_ptr<ContentOperation> ContentDelivery::Initialize() {
    return Start(std::make_shared<InitializeOperation>());
}

std::shared_ptr<CatalogCheckOperation> ContentDelivery::CheckForCatalogUpdates() {
    return Start(std::make_shared<CatalogCheckOperation>());
}

std::shared_ptr<ContentOperation> ContentDelivery::UpdateCatalogs(std::vector<std::string> catalogs) {
    return Start(std::make_shared<CatalogUpdateOperation>(std::move(catalogs)));
}

std::shared_ptr<DownloadSizeOperation> ContentDelivery::GetDownloadSize(std::string label) {
    return Start(std::make_shared<DownloadSizeOperation>(std::move(label)));
}

std::shared_ptr<DownloadOperation> ContentDelivery::DownloadDependencies(std::string label) {
    return Start(std::make_shared<DownloadOperation>(std::move(label)));
}

void ContentDelivery::Track(std::weak_ptr<ContentOperation> operation) {
    Operations().push_back(std::move(operation));
}

void ContentDelivery::Step() {
    // An operation may start others while it steps; those wait for the next frame.
    auto snapshot = Operations();
    // The locked pointer keeps an operation alive through its own step, even if that step makes
    // its last holder let go.
    for (const auto& held : snapshot)
        if (auto operation = held.lock()) operation->Step();
    std::erase_if(Operations(), [](const std::weak_ptr<ContentOperation>& held) {
        auto operation = held.lock();
        return !operation || operation->isDone();
    });
}

void ContentDelivery::InstallFrameHook(Engine& engine) {
    engine.AddFrameHook(FramePhase::Input, [] { Step(); });
}

std::string ContentDelivery::CatalogLocation() {
    return Settings::GetString("content.catalogUrl");
}

// An unfinished operation that a caller still holds stays unfinished, since Step no longer reaches
// it.
void ContentDelivery::Reset() {
    Operations().clear();
    ContentCatalogs::Reset();
}

} // namespace engine::content
