/*
 * Plays a menu's unfolding on one animation track and the player's choice on another, and removes
 * the menu when the choice clip completes.
 */
#include "Layer/town/PopUpMenu.h"

#include "foundation/DataController.h"
#include "foundation/Screens.h"

using namespace engine;

namespace {

constexpr int kShowTrack = 0, kChoiceTrack = 2;

}  // namespace

PopUpMenu::PopUpMenu(const std::string& stem, std::string_view skin, std::string_view showClip)
    : Skeleton(loadData(stem + ".json", stem + ".atlas")) {
    if (!skin.empty()) setSkin(skin);
    setAnimation(kShowTrack, showClip, false);
    // Applies the first pose at once instead of leaving it to the next frame.
    update(0);
    setCompleteListener([this](const ClipEvent& ended) {
        // The removal runs as a delayed action, so the menu isn't taken out of the tree inside its
        // own skeleton's callback.
        if (ended.track == kChoiceTrack) runAction(act::sequence({act::delay(0.01f), act::removeSelf()}));
        if (ended.track == kShowTrack && onShown_) onShown_();
    });
}

bool PopUpMenu::choose(std::string_view box, std::string_view clip, Vec2 point) {
    if (chosen_ || !boxContains(box, point)) return false;
    playChoice(clip);
    return true;
}

void PopUpMenu::playChoice(std::string_view clip) {
    chosen_ = true;
    setAnimation(kChoiceTrack, clip, false);
}

void PopUpMenu::guideTo(std::string box, int step) {
    // Has to be set before the show clip completes, since that clip plays once; the guide step is
    // checked at that moment, not now.
    onShown_ = [this, box = std::move(box), step] {
        if (!DataController::getIsFinishGuide(step))
            screens().showGuide(step, convertToWorldSpace(getBox(box).centre()));
    };
}

bool PopUpMenu::dismiss(WeakRef<PopUpMenu>& menu) {
    const bool wasShown = menu && menu->getParent();
    if (wasShown) menu->removeFromParent();
    menu.reset();
    return wasShown;
}
