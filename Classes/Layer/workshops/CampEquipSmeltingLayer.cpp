/*
 * Collects pieces in a list that scrolls sideways and smelts them together into materials and ore.
 * Each change of the selection runs refreshSmeltingShow, which lays the cells out on tray_, the
 * content of list_. The button takes the selected pieces, works out their yield, passes both to
 * workshops::smelt and, on success, shows that same yield; each outcome ends with an empty
 * selection.
 */
#include "Layer/workshops/CampEquipSmeltingLayer.h"

#include <algorithm>

#include "Layer/common/ShopScrollView.h"
#include "Layer/common/TipsLayer.h"
#include "engine/core/Log.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/RepairRules.h"
#include "managers/run/GameLogic.h"
#include "managers/workshops/Workshops.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kGuideStep = 1000039;
constexpr int kTitleText = 700157;
constexpr Size kListSize{550, 321};
constexpr float kCellPitch = 80;
/// The first cell keeps clear of the list's left edge, beside the arrow.
constexpr float kFirstCellCentre = 44;

void buildTitle(Node* bench) {
    const LanguageType language = GameController::getCurrentLanguage();
    const float scale = language == LANGUAGE_GERMAN ? 0.8f : language == LANGUAGE_RUSSIAN ? 0.7f : 0.9f;
    place(bench, titleLabel(localText(kTitleText), scale, {248, 239, 205}, {.kerning = 1}),
          {windowCentre().x, language == LANGUAGE_ENGLISH ? 237 : 266});
}

}  // namespace

CampEquipSmeltingLayer::CampEquipSmeltingLayer() : TrayWorkshopLayer("CampEquipSmeltingLayer") {
    loadSheets({"ui_function_tolmshop.plist", "ui_tips.plist"});
}

Node* CampEquipSmeltingLayer::createWorkbench() {
    Node* bench = createEmptyWorkbench();
    banner_ = placeCentred(bench, sprite("ui_decompose_banner_3.png"));
    buildTitle(bench);
    buildFurnaces();
    buildList(bench);
    smeltButton_ = pictureButton("ui_smithy_btn_decompose.png", [this] { clickMultiselectMenu(); },
                                 {.disabled = "ui_smithy_btn_decompose_disable.png"});
    place(bench, smeltButton_, {windowCentre().x, 131}, 1000);
    // Needs the list and the button, so both are built before it.
    refreshSmeltingShow();
    return bench;
}

void CampEquipSmeltingLayer::buildFurnaces() {
    const float right = widthOf(banner_);
    // Three flames burn at each side, 44 apart; those on the right are measured from the right
    // edge, so they follow the banner's width.
    for (const float x : {91.0f, 135.0f, 179.0f, right - 174, right - 130, right - 86})
        place(banner_, loopingSkeleton("effect_burning", "trigger"), {x, 28});
    // The grate is added after the flames and covers them, while the plate at -1 goes behind both.
    for (const auto& [grate, x] :
         {std::pair{"ui_decompose_banner_1.png", 137.0f}, {"ui_decompose_banner_2.png", right - 124}}) {
        place(banner_, sprite(grate), {x, 52});
        place(banner_, sprite("ui_decompose_banner_4.png"), {x, 52}, -1);
    }
}

void CampEquipSmeltingLayer::buildList(Node* bench) {
    const float middle = windowCentre().x;
    tray_ = make<Layer>();
    list_ = place(bench, ShopScrollView::create(kListSize, tray_), {middle - kListSize.width / 2, 85}, 2);
    list_->setDirection(ScrollView::Direction::Horizontal);
    list_->setDelegate(this);
    // The arrows stand 14 outside the list, whose half width is 275; the second is the same
    // picture turned round.
    place(bench, sprite("ui_tolmshop_arrow.png"), {middle - 289, 213}, 5);
    place(bench, sprite("ui_tolmshop_arrow.png"), {middle + 289, 213}, 5)->setRotation(180);
}

void CampEquipSmeltingLayer::nodeDidShow() { showGuide(kGuideStep, worldPositionOf(banner_) - Vec2{0, 23}); }

void CampEquipSmeltingLayer::scrollViewDidZoom(ScrollView*) { logInfo("scrollViewDidZoom"); }

GoodsView* CampEquipSmeltingLayer::getSelectInShopView(Vec2 point) const {
    // Cells scrolled out of sight keep their place on the tray and would still be hit, so the
    // point must lie in the visible part first.
    return list_->getViewRect().contains(point) ? cellAt(trayCells(), point) : nullptr;
}

void CampEquipSmeltingLayer::refreshSmeltingShow() {
    float width = 0;
    for (GoodsData* piece : selection_) {
        addTrayCell(piece, {width + kFirstCellCentre, 128.4f});
        width += kCellPitch;
    }
    // Leaves the same margin after the last cell as before the first: three pieces stand at 44,
    // 124 and 204, width ends at 240, and the content is 240 + 88 - 80 = 248 wide, 44 past the
    // last centre.
    list_->setContentSize({std::max(width + 2 * kFirstCellCentre - kCellPitch, 0.0f), kListSize.height});
    list_->setContentOffset({1, 0});
    smeltButton_->setEnabled(!selection_.empty());
}

void CampEquipSmeltingLayer::clickMultiselectMenu() {
    const GoodsList pieces = selectedEquipment();
    // Worked out before the smelting uses up the pieces, and kept for the message afterwards.
    const SmeltingYield yield = SmeltingYield::of(pieces);
    switch (workshops::smelt(pieces, yield, payingMode())) {
        case workshops::Smelting::Smelted: break;
        case workshops::Smelting::NotSaved: tellNotSaved(); return clearSelection();
        case workshops::Smelting::Held: tellSaveHeld(); return clearSelection();
        case workshops::Smelting::Unreadable: return clearSelection();
    }
    SoundController::PlaySoundWithType(kWorkSound);

    using enum TIPS_CURRENCY_TYPE;
    // Currencies and amounts are matched by position.
    TipsLayer::createNewProductShotNotFull({}, {OrdinaryMaterial, SeniorMaterial, Ore},
                                           {yield.normalMaterial, yield.specialMaterial, yield.ore}, {})
        ->show();
    clearSelection();
    if (Hero* hero = GameLogic::getInstance()->getHero())
        hero->refreshAllEquipShow(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Worn));
}
