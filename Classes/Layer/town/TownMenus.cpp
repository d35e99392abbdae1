/*
 * Creates the buttons along the bottom of the town for fishing, the bag and the pet, along with
 * two promotions, and answers their presses. Buttons are rebuilt whenever their looks may have
 * changed, so the fields can point to a new button after each create call, and fishMenu_ and
 * petMenu_ may be null in between. The fishing button also follows the state of the walk to the
 * pond through touchLock_, and it fades while the hero is on the move.
 */
#include <utility>

#include "Layer/common/TipsLayer.h"
#include "Layer/town/TownsRootLayer.h"
#include "data/HeroData.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "managers/fishing/FishManager.h"
#include "managers/pets/PetManager.h"
#include "managers/profile/ChannelView.h"
#include "net/web/ActivityManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/skills/SkillManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kPetGuide = 1000029, kRunesGuide = 1000030;
constexpr char kFishingHint[] = "spine";
constexpr float kBagButtonLift = 10;

/// At the right edge of the window, so far above the safe area's bottom.
Vec2 bottomRightFor(const Button* button, float lift) {
    // Keeps 20 points free at the right: a button 100 wide in a window of 640 has its centre at
    // 570.
    return {windowSize().width - widthOf(button) / 2 - 20, bottomInset() + heightOf(button) / 2 + lift};
}

Button* placeAtBottomRight(Node* town, Button* button, float lift) {
    return place(town, button, bottomRightFor(button, lift), zorder::kScreen);
}

// The glow for a skill that can be learned is part of the picture, so it changes only when
// createBagMenu runs again.
Node* bagPicture() {
    Node* bag = sprite("ui_icon_package.png");
    if (SkillManager::getInstance()->judgeLearnSkillPoint())
        placeCentred(bag, loopingSkeleton("fx_package_skillpoint", "animation"));
    return bag;
}

void addPromotion(Node* town, const char* picture, MenuCallback action) {
    loadSheets({"ui_riru_signin.plist"});
    place(town, pictureButton(picture, std::move(action)), windowCentre() + Vec2{-260, 400}, zorder::kScreen);
}

}  // namespace

// Fishing

bool TownsRootLayer::canFish() { return FishManager::mayFish(HeroManager::getInstance()->getBaseData()->hero_level); }

// The contest changes both the button's picture and the arrow that moves over it. The button is
// built even when fishing is not possible, and is then merely hidden.
void TownsRootLayer::createFishMenu() {
    discard(fishMenu_);
    const ActivityData* contest = ActivityManager::getInstance()->getActivityByType(ACTIVITY_FISHING);
    const bool festive = contest && contest->isOpen;

    fishMenu_ =
        pictureButton(festive ? "ui_fish_btn_arrow1.png" : "ui_fish_btn_arrow.png", [this] { pacakageFishClick(); });
    place(this, fishMenu_, {windowCentre().x, bottomInset() + heightOf(fishMenu_) / 2 + 33}, zorder::kScreen);
    fishMenu_->setVisible(canFish() && GameController::getInstance()->getChooseTolmMode() != TOLM_MODE_DREAM);

    placeCentred(fishMenu_->item(),
                 named(loopingSkeleton(festive ? "fish_act_arrow" : "fish_arrows", "idle"), kFishingHint));
    // The number must be brought up to date first, since the hint depends on it.
    FishManager::getInstance()->updateFishingNumber();
    showFishingHint();
}

// The hint shows only while none of the day's catches has been used. Needs an existing fishMenu_.
void TownsRootLayer::showFishingHint() {
    const bool untouched = FishManager::getInstance()->fishingRemain == FishManager::kDailyCatches;
    fishMenu_->item()->getChildByName(kFishingHint)->setVisible(untouched);
}

void TownsRootLayer::fishMenuInSide() { fadeFishMenu(true); }
void TownsRootLayer::fishMenuOutSide() { fadeFishMenu(false); }

// Called on every tick by selectorHeroIdle, so it acts only when the wanted state changes;
// otherwise a new fade would start each time. Faded means 51 of 255, a fifth of the full opacity.
void TownsRootLayer::fadeFishMenu(bool shown) {
    if (std::exchange(fishMenuShown_, shown) != shown && fishMenu_)
        fishMenu_->runAction(act::fadeTo(0.5f, shown ? 255 : 51));
}

// One button leads both to the pond and back. While it is faded a press is ignored, and during the
// walk between the two places it makes the sound but does nothing else.
void TownsRootLayer::pacakageFishClick() {
    if (TolmBuffManager::getInstance()->werewolfFlag) {
        TipsLayer::tell(localText(700158));
        return;
    }
    if (!fishMenuShown_) return;
    playTapSound();
    if (touchLock_ == TouchLock::Free) {
        moveToFishPond();
    } else if (touchLock_ == TouchLock::AtPond) {
        exitFishPond();
    }
}

// The bag

void TownsRootLayer::createBagMenu() {
    // The mail notice reads this flag for its height, so the bag has to be created before the
    // notice.
    hasBottomInset_ = bottomInset() != 0;
    Button* button = nodeButton(bagPicture(), bagPicture(), [this] { pacakageClick(); });
    if (!bagMenu_) {
        bagMenu_ = placeAtBottomRight(this, button, kBagButtonLift);
        return;
    }
    // A screen standing over the town at the button's height, as a shop, keeps standing over the new one.
    button->setPosition(bottomRightFor(button, kBagButtonLift));
    // The exchange stores the new button in bagMenu_ and hands over the old one to be replaced.
    replaceChild(std::exchange(bagMenu_, button), button);
}

void TownsRootLayer::pacakageClick() {
    playTapSound();
    openBag();
}

void TownsRootLayer::openBag() { screens().openBag(this, zorder::kOverScreen, this); }

void TownsRootLayer::guideToRunes() {
    // The conditions are checked when the delay is over, not when it starts. The action runs on
    // the scene and uses nothing of this layer, so getScene must not be null here.
    getScene()->runAction(act::after(0.5f, [] {
        if (DataController::getIsFinishGuide(kRunesGuide) || !DataController::getRunesSwitch()) return;
        screens().showGuide(kRunesGuide, {windowSize().width - 53 - 20, bottomInset() + 70});
    }));
}

// The pet

void TownsRootLayer::createPetMenu() {
    // Without pets the old button is gone and petMenu_ stays null, which unlockPetMenu relies on.
    discard(petMenu_);
    if (PetManager::getInstance()->getMyPetCount() == 0) return;
    petMenu_ = placeAtBottomRight(this, pictureButton("ui_icon_pets.png", [this] { pacakagePetClick(); }), 120);
}

void TownsRootLayer::pacakagePetClick() {
    playTapSound();
    // Owning pets is not enough to open the screen: one must be chosen to go along, or the player
    // gets a tip.
    if (PetManager::getInstance()->getGotoWarPet()) {
        screens().openPets(this, zorder::kOverScreen, this);
    } else {
        TipsLayer::tell(localText(731005));
    }
}

// Builds the pet button hidden, plays the light at its place and shows the button when the effect
// calls back. The guide follows only then, as it points at the button.
void TownsRootLayer::unlockPetMenu() {
    createPetMenu();
    if (petMenu_) {
        const auto reveal = whileAlive(this, [this] {
            // The button may have been discarded while the effect was playing.
            if (!petMenu_) return;
            petMenu_->setVisible(true);
            if (!DataController::getIsFinishGuide(kPetGuide)) screens().showGuide(kPetGuide, petMenu_->getPosition());
        });
        petMenu_->setVisible(false);
        present(passingEffect("pets_function_unlocklight", "showup", 1, reveal))->setPosition(petMenu_->getPosition());
    }
    // The pet itself is put on the street at once, without waiting for the effect.
    initPetNode();
}

// Promotions

void TownsRootLayer::showUCItem() {
    addPromotion(this, "icon_Crystal_map.png", [this] { showUCVIDEOItem(); });
}

// The video starts only from the answer to this question, not from the press on the icon.
void TownsRootLayer::showUCVIDEOItem() {
    TipsLayer::ask(localText(700069), [] { channelView().showVideo(); });
}

void TownsRootLayer::showRIRUItem() {
    addPromotion(this, "icon_4399.png", [this] { RIRUItemClick(); });
}

void TownsRootLayer::RIRUItemClick() { screens().openScreen(ScreenKind::SignIn, zorder::kScreen); }
