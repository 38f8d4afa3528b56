#include "core/GameListConfigureScriptableObject.h"

std::vector<GameListElement*> GameListConfigureScriptableObject::GetActivityList() {
    std::vector<GameListElement*> active;
    for (auto& element : GameElements)
        if (element.IsActive) active.push_back(&element);
    return active;
}
