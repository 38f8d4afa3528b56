/*
 * Creates the objects that exist from construction, links the backend client to two of them, and
 * looks assets up by key. Searches run front to back and give the first match, or null. The two
 * fixed group getters turn that null into one shared empty group, so their callers get a reference
 * without a null check.
 */
#include "services/scenes/AppAssets.h"

AppAssets::AppAssets()
    : audioConfigure_(std::make_unique<AudioConfigureScriptableObject>()),
      playerConfigure_(std::make_unique<PlayerConfigureScriptableObject>()),
      emptyGroup_(std::make_unique<GameListConfigureGroupScriptableObject>()),
      uriList_(std::make_unique<URIListScriptableObject>()),
      networkSourceRequester_(std::make_unique<Common::NetworkSourceRequesterScriptableObject>()) {
    // Raw pointers to sibling members: code that replaces playerConfigure_ or uriList_ later must
    // set these again.
    networkSourceRequester_->playerConfigure = playerConfigure_.get();
    networkSourceRequester_->_URIList = uriList_.get();
}

AppAssets::~AppAssets() = default;

GameDataScriptableObject* AppAssets::FindGameData(std::string_view tag) const {
    // The key is trainingType, compared whole, while the other searches here compare name.
    for (const auto& asset : gameData_)
        if (asset->trainingType == tag) return asset.get();
    return nullptr;
}

GameListConfigureScriptableObject* AppAssets::FindGameList(std::string_view name) const {
    for (const auto& list : gameLists_)
        if (list->name == name) return list.get();
    return nullptr;
}

GameListConfigureGroupScriptableObject* AppAssets::FindGameListGroup(std::string_view name) const {
    for (const auto& group : gameListGroups_)
        if (group->name == name) return group.get();
    return nullptr;
}

GameListConfigureGroupScriptableObject& AppAssets::GameListConfigGroup() const {
    auto* group = FindGameListGroup(kGameListConfigGroup);
    return group ? *group : *emptyGroup_;
}

GameListConfigureGroupScriptableObject& AppAssets::RecommendedGameListConfigGroup() const {
    auto* group = FindGameListGroup(kRecommendedGameListConfigGroup);
    return group ? *group : *emptyGroup_;
}

TipConfigureScriptableObject* AppAssets::FindTip(std::string_view name) const {
    for (const auto& tip : tips_)
        if (tip->name == name) return tip.get();
    return nullptr;
}
