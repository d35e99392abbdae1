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
    const Rect kept{window.width / 2 - kKeptWidth / 2, window.height / 2 - heightOf(panel_) / 2 + kKeptMargin,
                    kKeptWidth, heightOf(panel_) - 2 * kKeptMargin};
    auto* closing = swallowTouches(this);
    closing->ended = [this, kept](const Touch& touch) {
        if (!kept.contains(touch.location)) back();
    };
    const std::array<std::pair<const char*, void (HeroHomeOutSideRoomRootLayer::*)()>, 3> buttons{{
        {"ui_home_btn_build", &HeroHomeOutSideRoomRootLayer::switchTabToConstruction},
        {"ui_home_btn_decoration", &HeroHomeOutSideRoomRootLayer::switchTabToAppearance},
        {"ui_home_btn_furniture", &HeroHomeOutSideRoomRootLayer::switchTabToFurniture},
    }};
    for (int button = 0; button < 3; ++button) {
        const std::string picture = std::string(buttons[button].first) + ".png";
        const std::string selected = std::string(buttons[button].first) + "_selected.png";
        const auto action = buttons[button].second;
        tabs_[button] = place(panel_,
                              pictureButton(picture, [this, action] { (this->*action)(); },
                                            {.disabled = selected, .pressed = picture, .pressedScale = 1}),
                              {132.0f + 160 * button, 120}, 999);
    }
    switchTabToType();
    place(this, sprite("ui_home_up.png"), {window.width / 2, window.height / 2 - 349}, anchor::kBottom, 100);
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
    discard(view_);
    const auto enableAllBut = [this](int open) {
        for (int button = 0; button < 3; ++button) tabs_[button]->setEnabled(button != open);
    };
    switch (tab) {
        case OUT_SIDE_UNLOCK:
            for (Button* button : tabs_) button->setVisible(false);
            return createUnlock();
        case OUT_SIDE_CONSTRUCTION: enableAllBut(0); return refreshConstructionView();
        case OUT_SIDE_APPEARANCE: enableAllBut(1); return refreshAppearanceView();
        case OUT_SIDE_FURNITURE: enableAllBut(2); return refreshFurnitureView();
    }
}

void HeroHomeOutSideRoomRootLayer::createUnlock() { view_ = place(this, UnlockHeroHomeLayer::create(), {}); }

void HeroHomeOutSideRoomRootLayer::refreshConstructionView() {
    // A day's tasks that the save refused were told, and the house read back as it stands.
    notActedOn(HomeManager::getInstance()->refreshBuildTask(), "told");
    view_ = place(this, HomeBuildLayer::create(), {});
}

void HeroHomeOutSideRoomRootLayer::refreshAppearanceView() {
    view_ = place(this, HomeOutSideViewLayer::create(furnitureKind), {});
}

void HeroHomeOutSideRoomRootLayer::refreshFurnitureView() {
    view_ = place(this, HomeFurnitureViewLayer::create(furnitureKind), {});
}

void HeroHomeOutSideRoomRootLayer::back() { removeFromParent(); }
