/*
 * Runs the bag screen: it lays out the background and the tab bar, shows one page at a time and
 * closes on the back button or key. kTabs ties a tab's number to its pictures, its handler and the
 * function that makes its page. The handlers all end in switchTabToType, the one place where page_
 * is replaced and the buttons are enabled anew. The first page is made only when the enter
 * transition has finished.
 */
#include "Layer/bag/BagRootLayer.h"

#include "Layer/bag/BagDocumentLayer.h"
#include "Layer/bag/BagEquipLayer.h"
#include "Layer/bag/BagGuides.h"
#include "Layer/bag/BagSettingLayer.h"
#include "Layer/bag/BagSkillLayer.h"
#include "engine/core/Log.h"
#include "foundation/DesignSize.h"
#include "state/GameController.h"
#include "state/GameServices.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kBarZ = 999;

struct Tab {
    const char* name;
    void (BagRootLayer::*choose)();
    Node* (*createPage)();
};

// Gives the pages' create functions one common signature. A pointer to Page::create itself returns
// Page* and would not convert to the Node* function the table stores.
template <class Page>
Node* createPage() {
    return Page::create();
}

// The rows must stand in the order of BAG_ROOT_TAB_TYPE, because the tab's number is the index
// here and in tabs_.
constexpr Tab kTabs[BAG_TAB_COUNT] = {
    {"equipment", &BagRootLayer::switchTabToEquip, createPage<BagEquipLayer>},
    {"skill", &BagRootLayer::switchTabToSkill, createPage<BagSkillLayer>},
    {"document", &BagRootLayer::switchTabToDrama, createPage<BagDocumentLayer>},
    {"option", &BagRootLayer::switchTabToSetting, createPage<BagSettingLayer>},
};

/// The archive stays shut during a dream or endless run.
bool isBarred(int tab) {
    const GameController* game = GameController::getInstance();
    const TOLM_MODE mode = game->getChooseTolmMode();
    return tab == BAG_TAB_DOCUMENT && game->currentScene == GameScene::Dungeon &&
           (mode == TOLM_MODE_DREAM || mode == TOLM_MODE_ENDLESS);
}

}  // namespace

// Answers null if the setup fails. The listener may be null; back() checks it.
BagRootLayer* BagRootLayer::createWithListener(BagRootLayerListener* listener) {
    auto* bag = make<BagRootLayer>();
    return bag->myInit(listener) ? bag : nullptr;
}

bool BagRootLayer::myInit(BagRootLayerListener* listener) {
    if (!BaseLayer::init()) return false;
    listener_ = listener;
    _LAYER_ID = "BagRootLayer";
    // The sheets come before createView, which takes its pictures from them.
    loadSheets({"game_ui_package.plist", "game_ui_package_bottomBar.plist"});
    createView();
    swallowTouches(this);
    return true;
}

void BagRootLayer::createView() {
    const Size window = windowSize();
    // Only the height is stretched: a window 1.2 times as high as the design gives a vertical
    // scale of 1.2 and leaves the width alone.
    place(this, sprite("bg_package.png"), windowCentre())->setScaleY(window.height / kDesignHeight);
    bottomBar_ = place(this, sprite("ui_banner_package_bottom.png"), {window.width / 2, 0}, anchor::kBottom);
    place(this, sprite("ui_banner_package_back.png"), {window.width, 0}, anchor::kBottomRight);
    createTabBar();

    if (isDue(BagGuide::RunesInSkillTab) && DataController::getRunesSwitch())
        scheduleOnce(0.2f, [this] { showGuide(BagGuide::RunesInSkillTab, tabs_[BAG_TAB_SKILL]->getPosition()); });
}

void BagRootLayer::createTabBar() {
    constexpr float kGap = 3;
    const Size tabSize = pictureSize("ui_packagetab_equipment_0.png");
    const float y = bottomInset() + tabSize.height / 2;

    Button* backButton = pictureButton("ui_icon_package_back.png", [this] { back(); });
    place(this, backButton, {windowSize().width - widthOf(backButton) / 2, y}, kBarZ);

    // Four tabs have three gaps between them, so the last one is taken off again: tabs 100 wide
    // give 4 * 103 - 3 = 409.
    const float rowWidth = static_cast<int>(BAG_TAB_COUNT) * (tabSize.width + kGap) - kGap;
    // The middle of the first tab, with the row centred in the space left of the back button,
    // widened by 7. With a window of 640, a back button of 80 and tabs of 100 it is (640 - 80 + 7
    // - 409 + 100) / 2 = 129, so the row runs from 79 to 488 within 567.
    const float firstX = (windowSize().width - widthOf(backButton) + 7 - rowWidth + tabSize.width) / 2;
    for (int tab = 0; tab < BAG_TAB_COUNT; ++tab) {
        const auto picture = [tab](int state) {
            return fmt::format("ui_packagetab_{}_{}.png", kTabs[tab].name, state);
        };
        // A disabled button means two things: a barred tab shows picture 3, the tab being shown
        // picture 2. The choice is made once, when the bar is built.
        const ButtonLook look{.disabled = picture(isBarred(tab) ? 3 : 2), .pressed = picture(1), .pressedScale = 1};
        tabs_[tab] = pictureButton(
            picture(0), [this, tab] { (this->*kTabs[tab].choose)(); }, look);
        tabs_[tab]->setEnabled(!isBarred(tab));
        place(this, tabs_[tab], {firstX + tab * (tabSize.width + kGap), y}, kBarZ);
    }
}

void BagRootLayer::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    // Should the transition end again for the same bag, the page the player has chosen stays.
    if (std::exchange(opened_, true)) return;
    switchTabToType(GameController::getInstance()->isOpenBagSetting ? BAG_TAB_SETTING : BAG_TAB_EQUIP);
}

void BagRootLayer::switchTabToEquip() {
    playTapSound();
    switchTabToType(BAG_TAB_EQUIP);
}

void BagRootLayer::switchTabToSkill() {
    playTapSound();
    switchTabToType(BAG_TAB_SKILL);
}

void BagRootLayer::switchTabToDrama() { switchTabToType(BAG_TAB_DOCUMENT); }

void BagRootLayer::switchTabToSetting() {
    playTapSound();
    switchTabToType(BAG_TAB_SETTING);
}

void BagRootLayer::switchTabToType(BAG_ROOT_TAB_TYPE type) {
    // BAG_TAB_COUNT is itself a value of the enum, so the upper bound has to be checked before the
    // number is used as an index.
    if (type < 0 || type >= BAG_TAB_COUNT) return;
    // The disabled picture is the look of the tab being shown.
    for (int tab = 0; tab < BAG_TAB_COUNT; ++tab) tabs_[tab]->setEnabled(tab != type && !isBarred(tab));
    // The old page goes before the new one is made, so nothing kept only in a page survives a
    // switch.
    discard(page_);
    page_ = kTabs[type].createPage();
    addChild(page_);
}

void BagRootLayer::back() {
    playTapSound();
    // The listener is told while the bag is still in place. After removeFromParent the bag may be
    // gone, so nothing may follow it.
    if (listener_) listener_->closeBagCallback();
    removeFromParent();
}

float BagRootLayer::getTabBarHeight() const { return bottomBar_ ? bottomBar_->getBoundingBox().size.height : 0; }

void BagRootLayer::onKeyPressed(Key key) {
    logInfo(" Key with onKeyPressed {} pressed, _LAYER_ID : {} ", static_cast<int>(key), _LAYER_ID);
}

void BagRootLayer::onKeyReleased(Key key) {
    logKeyReleased("BagRootLayer", key);
    if (key != Key::Back) return BaseLayer::onKeyReleased(key);
    // Back undoes the innermost thing first: while the equipment page is choosing goods to
    // destroy, it ends that choice and the bag stays open. On another tab the cast gives null and
    // the test is passed over.
    if (auto* equipment = dynamic_cast<BagEquipLayer*>(page_); equipment && equipment->isDestroying())
        return equipment->dismissDestroy();
    // The opener would store what is worn now into the save that has just been downloaded.
    if (gameServices().awaitsRestart()) return;
    back();
}
