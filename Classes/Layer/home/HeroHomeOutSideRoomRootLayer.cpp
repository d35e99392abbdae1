/*
 * Shows a panel with three tab buttons and, over it, one sub-screen that belongs to the open tab.
 * Each tab handler sets the tab, corrects the furniture kind where needed and calls
 * switchTabToType, which discards the old sub-screen, updates the buttons and builds the new one.
 * The appearance and furniture tabs share furnitureKind, so its value has to suit the tab before
 * the sub-screen is created. A tap outside the panel's middle closes the whole screen.
 */
#include "Layer/home/HeroHomeOutSideRoomRootLayer.h"

#include "Layer/common/HelperLayer.h"
#include "Layer/home/HomeDelivery.h"
#include "Layer/home/HomeOutSideViewLayer.h"
#include "engine/render/Sprite.h"
#include "foundation/Answers.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

const auto kSheets = {"home_btn_ui.plist",    "home_global_ui.plist",    "home_outer_ui.plist",
                      "home_inside_ui.plist", "general_icon_item.plist", "general_ui_symbol.plist"};
/// The panel's middle, which keeps the screen open: this wide, and this far short of its top and bottom.
constexpr float kKeptWidth = 570, kKeptMargin = 70;

// Both checks are range tests, so they rely on the order of the enumerators: a kind added between
// the two ends counts as belonging to that group.
bool isOutsideKind(int kind) { return kind >= FURNITURE_HOUSE_NUMBER && kind <= FURNITURE_FENCE; }
bool isInsideKind(int kind) { return kind >= FURNITURE_SOFA && kind <= FURNITURE_BED; }

}  // namespace

HeroHomeOutSideRoomRootLayer* HeroHomeOutSideRoomRootLayer::create(HOUSE_OUT_SIDE_TYPE tab,
                                                                   ROMM_FURNITURE_TYPE furniture) {
    return makeWithInit<HeroHomeOutSideRoomRootLayer>(tab, furniture);
}

HeroHomeOutSideRoomRootLayer::~HeroHomeOutSideRoomRootLayer() {
    unloadSheets({"home_outer_ui.plist", "home_global_ui.plist"});
}

bool HeroHomeOutSideRoomRootLayer::init(HOUSE_OUT_SIDE_TYPE openTab, ROMM_FURNITURE_TYPE furniture) {
    BaseLayer::init();
    loadSheets(kSheets);
    tab = openTab;
    furnitureKind = furniture;
    place(this, dimmer(150), {});
    panel_ = place(this, sprite("ui_home_bg_big.png"), windowCentre());
    const Size window = windowSize();
    // With a window of 640 by 1136 and a panel 1000 high, this spans x 35 to 605 and y 138 to 998.
    // A touch that ends outside it closes the screen.
    const Rect kept{window.width / 2 - kKeptWidth / 2, window.height / 2 - heightOf(panel_) / 2 + kKeptMargin,
                    kKeptWidth, heightOf(panel_) - 2 * kKeptMargin};
    auto* closing = swallowTouches(this);
    closing->ended = [this, kept](const Touch& touch) {
        if (!kept.contains(touch.location)) back();
    };
    using Self = HeroHomeOutSideRoomRootLayer;
    // Each row ties a picture to the handler it calls and the member that keeps the button, so the
    // loop below fills all three pointers.
    const struct {
        const char* picture;
        void (Self::*action)();
        Button* Self::*button;
    } buttons[] = {
        {"ui_home_btn_build", &Self::switchTabToConstruction, &Self::constructionTab},
        {"ui_home_btn_decoration", &Self::switchTabToAppearance, &Self::appearanceTab},
        {"ui_home_btn_furniture", &Self::switchTabToFurniture, &Self::furnitureTab},
    };
    for (int index = 0; const auto& [name, action, button] : buttons) {
        const std::string picture = std::string(name) + ".png";
        const std::string selected = std::string(name) + "_selected.png";
        // The selected picture is the disabled one, because the open tab's button is disabled. The
        // buttons stand at x 132, 292 and 452.
        this->*button = place(panel_,
                              pictureButton(picture, [this, action] { (this->*action)(); },
                                            {.disabled = selected, .pressed = picture, .pressedScale = 1}),
                              {132.0f + 160 * index++, 120}, 999);
    }
    // Has to follow the loop, since it calls into all three buttons. It also skips the correction
    // of the kind made by the tab handlers, so the kind given to create reaches the sub-screen as
    // it is.
    switchTabToType();
    place(this, sprite("ui_home_up.png"), {window.width / 2, window.height / 2 - 349}, anchor::kBottom, 100);
    // The tab is read when the button is tapped, so the help fits the tab open at that moment.
    const auto help = withTapSound([this] {
        present(HelperLayer::create(tab == OUT_SIDE_UNLOCK ? HELPER_LAYER_TYPE::HomeOtherTab
                                                           : HELPER_LAYER_TYPE::HomeFirstTab));
    });
    place(panel_, named(pictureButton("ui_btn_help.png", help), "help"), {widthOf(panel_) - 91, heightOf(panel_) - 108},
          10);
    return true;
}

void HeroHomeOutSideRoomRootLayer::switchTabToConstruction() {
    playTapSound();
    tab = OUT_SIDE_CONSTRUCTION;
    switchTabToType();
}

void HeroHomeOutSideRoomRootLayer::switchTabToAppearance() {
    playTapSound();
    tab = OUT_SIDE_APPEARANCE;
    // A kind that already fits is kept; otherwise the group's first is taken. Going from the bed
    // to this tab gives the house number, and going back to furniture then gives the sofa, not the
    // bed.
    if (!isOutsideKind(furnitureKind)) furnitureKind = FURNITURE_HOUSE_NUMBER;
    switchTabToType();
}

void HeroHomeOutSideRoomRootLayer::switchTabToFurniture() {
    playTapSound();
    tab = OUT_SIDE_FURNITURE;
    if (!isInsideKind(furnitureKind)) furnitureKind = FURNITURE_SOFA;
    switchTabToType();
}

void HeroHomeOutSideRoomRootLayer::switchTabToType() {
    for (engine::Node** view : {&unlockView, &constructionView, &appearanceView, &furnitureView}) discard(*view);
    const auto enableAllBut = [this](int open) {
        // The number counts along tabButtons(), so the cases below depend on that order. Disabling
        // the open tab also keeps a second tap from rebuilding it.
        for (int button = 0; Button * each : tabButtons()) each->setEnabled(button++ != open);
    };
    switch (tab) {
        case OUT_SIDE_UNLOCK:
            // Nothing in this class shows the buttons again, so a screen opened for unlocking
            // stays on that tab until it closes.
            for (Button* button : tabButtons()) button->setVisible(false);
            return createUnlock();
        case OUT_SIDE_CONSTRUCTION: enableAllBut(0); return refreshConstructionView();
        case OUT_SIDE_APPEARANCE: enableAllBut(1); return refreshAppearanceView();
        case OUT_SIDE_FURNITURE: enableAllBut(2); return refreshFurnitureView();
    }
}

void HeroHomeOutSideRoomRootLayer::createUnlock() { unlockView = place(this, UnlockHeroHomeLayer::create(), {}); }

void HeroHomeOutSideRoomRootLayer::refreshConstructionView() {
    // A day's tasks that the save refused were told, and the house read back as it stands.
    notActedOn(HomeManager::getInstance()->refreshBuildTask(), "told");
    // Created only after the tasks are refreshed, so that the sub-screen starts from the current
    // ones.
    constructionView = place(this, HomeBuildLayer::create(), {});
}

void HeroHomeOutSideRoomRootLayer::refreshAppearanceView() {
    appearanceView = place(this, HomeOutSideViewLayer::create(furnitureKind), {});
}

void HeroHomeOutSideRoomRootLayer::refreshFurnitureView() {
    furnitureView = place(this, HomeFurnitureViewLayer::create(furnitureKind), {});
}

void HeroHomeOutSideRoomRootLayer::back() { removeFromParent(); }
