/*
 * Steps the introduction page through its states: opening shows the tap button, the tap trades it
 * for the playing example, and returning resets the animator.
 */
#include "games/bm02/Bm02GuideManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Games::BM02 {

void Bm02GuideManager::OnCreate() {
    if (btn_clickToIntroduction)
        btn_clickToIntroduction->onClick.Subscribe(*this, [this] { OnClickToIntroductionClicked(); });
}

void Bm02GuideManager::OnIntroductionButtonClicked() {
    ShowIntroduction(true);
    // Shown again at each opening, because the last tap switched it off.
    if (btn_clickToIntroduction) btn_clickToIntroduction->gameObject().SetActive(true);
}

void Bm02GuideManager::OnClickToIntroductionClicked() {
    if (btn_clickToIntroduction) btn_clickToIntroduction->gameObject().SetActive(false);
    if (anim_introduction) anim_introduction->Play(kIntroductionState);
}

void Bm02GuideManager::OnIntroReturnButtonClicked() {
    // Reset before the page goes away.
    if (anim_introduction) anim_introduction->Play(kDefaultState);
    ShowIntroduction(false);
}

} // namespace Games::BM02
