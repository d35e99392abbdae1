/*
 * Frames the pet screen with a background, a bottom bar and a back button, and shows one tab layer
 * at a time above it. The bar is built in myInit, but the first tab comes only when the enter
 * transition has finished. Each switch goes through switchTabToType, which drops the old tab, sets
 * the buttons and creates the new one. Closing tells the listener, refreshes the status display
 * and removes the screen.
 */
#include "Layer/pets/PetRootLayer.h"

#include "Layer/common/GameStatusLayer.h"
#include "Layer/pets/PetEquipLayer.h"
#include "Layer/pets/PetSkillLayer.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr int kOverTabs = 999;
constexpr float kTabGap = 3;
constexpr int kTabSlots = 4;

}  // namespace

PetRootLayer* PetRootLayer::createWithListener(PetRootLayerListener* listener) {
    auto* root = make<PetRootLayer>();
    return root->myInit(listener) ? root : nullptr;
}

bool PetRootLayer::myInit(PetRootLayerListener* listener) {
    if (!BaseLayer::init()) return false;
    listener_ = listener;
    _LAYER_ID = "PetRootLayer";
    setContentSize(windowSize());
    loadSheets({"game_ui_package.plist", "game_ui_package_bottomBar.plist", "ui_pets_title_get.plist"});
    createView();
    swallowTouches(this);
    return true;
}

void PetRootLayer::createView() {
    const Size window = windowSize();
    place(this, scaled(sprite("bg_package.png"), window.height / 1136), windowCentre());
    banner_ = sprite("ui_banner_package_bottom.png");
    place(this, banner_, {window.width / 2, heightOf(banner_) / 2});
    auto* corner = sprite("ui_banner_package_back.png");
    place(this, corner, {window.width - widthOf(corner) / 2, heightOf(corner) / 2});

    Button* backButton = pictureButton("ui_icon_package_back.png", [this] { back(); });
    // Tab layers are added later at the default order; the high order keeps the bar's buttons
    // above them.
    place(this, backButton, {window.width - widthOf(backButton) / 2, bottomInset() + heightOf(backButton) / 2},
          kOverTabs);

    equipButton_ = pictureButton("ui_pest_btn_equipment_01.png", [this] { switchTabToEquip(); },
                                 {.disabled = "ui_pest_btn_equipment_02.png"});
    skillButton_ = pictureButton("ui_pest_btn_skill_01.png", [this] { switchTabToSkill(); },
                                 {.disabled = "ui_pest_btn_skill_02.png"});
    const float tab = widthOf(equipButton_);
    // Centres a row of four tab places in the width left of the back button, though two are
    // filled. With a window of 640, a back button of 100 and tabs of 120, the middle is 273.5 and
    // the row 489 wide, so it starts at 29 and the first tab's centre is 89. The second stands at
    // 212.
    const float first =
        (window.width - widthOf(backButton) + 7) / 2 - (kTabGap * (kTabSlots - 1) + kTabSlots * tab) / 2 + tab / 2;
    const float y = bottomInset() + heightOf(equipButton_) / 2;
    place(this, equipButton_, {first, y}, kOverTabs);
    place(this, skillButton_, {first + tab + kTabGap, y}, kOverTabs);
}

void PetRootLayer::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    // The transition can finish more than once in the screen's life; the flag keeps a later one
    // from throwing the player back to the equipment tab.
    if (enteredOnce_) return;
    enteredOnce_ = true;
    switchTabToType(PET_ROOT_TAB_TYPE::Equipment);
}

void PetRootLayer::removeTabs() {
    for (Layer* tab : {static_cast<Layer*>(equipTab_), static_cast<Layer*>(skillTab_)})
        if (tab) tab->removeFromParent();
    // The tabs belong to the scene tree and may be gone after removal, so the plain pointers must
    // not outlive it.
    equipTab_ = nullptr;
    skillTab_ = nullptr;
}

void PetRootLayer::switchTabToEquip() {
    playTapSound();
    switchTabToType(PET_ROOT_TAB_TYPE::Equipment);
}

void PetRootLayer::switchTabToSkill() {
    playTapSound();
    switchTabToType(PET_ROOT_TAB_TYPE::Skill);
}

void PetRootLayer::switchTabToType(PET_ROOT_TAB_TYPE type) {
    if (type != PET_ROOT_TAB_TYPE::Equipment && type != PET_ROOT_TAB_TYPE::Skill) return;
    removeTabs();
    const bool equipment = type == PET_ROOT_TAB_TYPE::Equipment;
    // The open tab's button is disabled, which shows its second picture and stops a repeated tap
    // from rebuilding the tab.
    equipButton_->setEnabled(!equipment);
    skillButton_->setEnabled(equipment);
    if (equipment) {
        equipTab_ = PetEquipLayer::create();
        // A tab that could not be created leaves its pointer null, so users of these pointers have
        // to test them.
        if (equipTab_) addChild(equipTab_);
    } else {
        skillTab_ = PetSkillLayer::create();
        if (skillTab_) addChild(skillTab_);
    }
}

void PetRootLayer::switchTabToTrain() { playTapSound(); }
void PetRootLayer::switchTabToFeed() { playTapSound(); }

void PetRootLayer::back() {
    playTapSound();
    if (listener_) listener_->closePetRootCallback();
    GameStatusLayer::getInstance()->refreshAllStatus();
    // Removal comes last, since it may destroy this object and nothing here may touch a member
    // afterwards.
    removeFromParent();
}

float PetRootLayer::getTabBarHeight() const { return banner_ ? banner_->getBoundingBox().size.height : 0; }

void PetRootLayer::onKeyPressed(Key) {}

// The back key works in steps: while the equipment tab is in its destroy mode, it only ends that
// mode, and the next press closes the screen.
void PetRootLayer::onKeyReleased(Key key) {
    if (key != Key::Back) {
        BaseLayer::onKeyReleased(key);
        return;
    }
    if (equipTab_ && equipTab_->isDestroying()) {
        equipTab_->dismissDestroy();
        return;
    }
    back();
}
