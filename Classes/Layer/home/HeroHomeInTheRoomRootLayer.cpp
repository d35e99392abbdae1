/*
 * Moves goods between the bag and the two racks of the house, with one rack to a tab. A tap on a
 * bag cell is first offered to the open rack, and if that accepts it the piece goes to the rack;
 * homeEquipmentMoveToBag takes the way back. Both directions check for room, leave the move to the
 * EquipmentManager and then redraw the bag and the open rack. Changing the tab discards the old
 * rack view and builds a new one, while the bag box is kept.
 */
#include "Layer/home/HeroHomeInTheRoomRootLayer.h"

#include "Layer/common/HelperLayer.h"
#include "Layer/common/HomeWidgets.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/home/HomeRackViewLayer.h"
#include "data/GoodsData.h"
#include "engine/render/Sprite.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kMoveSound = 112;
constexpr float kTabGap = 3;
const auto kSheets = {"home_inside_ui.plist",
                      "home_btn_ui.plist",
                      "home_global_ui.plist",
                      "game_ui_package.plist",
                      "game_ui_package_bottomBar.plist",
                      "general_equip_detail.plist",
                      "general_icon_equipment.plist",
                      "general_icon_equipment_2.plist",
                      "general_icon_item.plist",
                      "general_icon_misc.plist",
                      "general_ui_symbol.plist",
                      "pet_icon_equipment.plist"};

HomeManager& house() { return *HomeManager::getInstance(); }

}  // namespace

HeroHomeInTheRoomRootLayer* HeroHomeInTheRoomRootLayer::create(ROOM_TAB_TYPE openTab) {
    return makeWithInit<HeroHomeInTheRoomRootLayer>(openTab);
}

HeroHomeInTheRoomRootLayer::~HeroHomeInTheRoomRootLayer() {
    // A sheet added to kSheets stays loaded after the layer is gone unless it is named here too.
    unloadSheets({"home_inside_ui.plist", "home_global_ui.plist"});
}

bool HeroHomeInTheRoomRootLayer::init(ROOM_TAB_TYPE openTab) {
    BaseLayer::init();
    loadSheets(kSheets);
    // Set before the first switchTabToType, which reads it to choose the rack.
    tab = openTab;
    auto* touches = swallowTouches(this);
    touches->ended = [this](const Touch& touch) {
        if (!getBoundingBox().contains(touch.location)) return;
        GoodsView* cell = getTouchedGoodsItem(touch.location);
        HomeRackViewLayer* list = rackView();
        // The open rack decides: without a cell, without a rack or when it does not accept the
        // cell, the tap has no effect.
        if (!cell || !list || !list->selectGoodsItem(cell)) return;
        // Done before the move, which redraws the bag and may replace the cell. The mark therefore
        // goes even if the move is refused for lack of room.
        cell->getGoodsData()->setWasNew(false);
        bagMoveToHomeEquipment(cell, tab == ROOM_TAB_WEAPON_RACK);
    };
    const Size window = windowSize();
    Sprite* background = place(this, sprite("bg_package.png"), windowCentre());
    // Only the height is stretched: a window 1136 high keeps the scale at 1, one 1420 high gets
    // 1.25.
    background->setScaleY(window.height / 1136);
    bottomBanner = place(this, sprite("ui_banner_package_bottom.png"), {window.width / 2, 0}, anchor::kBottom);
    place(this, sprite("ui_banner_package_back.png"), {window.width, 0}, anchor::kBottomRight);
    const std::string backPicture = "ui_icon_package_back.png";
    Button* backButton = pictureButton(backPicture, [this] { back(); });
    place(this, named(backButton, "back"),
          {window.width - widthOf(backButton) / 2, bottomInset() + heightOf(backButton) / 2}, 999);
    const float tabWidth = pictureSize("ui_btn_inside_arms_01.png").width;
    // The two tabs take the first places of a row laid out for four tabs and three gaps, centred
    // in the width beside the back button. With a window of 640, a back button of 107 and tabs of
    // 100, this gives 270 - 204.5 + 50 = 115.5, and the second tab stands at 218.5.
    const float firstX =
        (window.width - pictureSize(backPicture).width + 7) / 2 - (3 * kTabGap + 4 * tabWidth) / 2 + tabWidth / 2;
    const float tabY = bottomInset() + pictureSize("ui_btn_inside_arms_01.png").height / 2;
    armsTab = place(this,
                    pictureButton("ui_btn_inside_arms_01.png", [this] { switchTabToArms(); },
                                  {.disabled = "ui_btn_inside_arms_02.png", .pressedScale = 1}),
                    {firstX, tabY}, 999);
    equipmentTab = place(this,
                         pictureButton("ui_btn_inside_equipment_01.png", [this] { switchTabToEquipment(); },
                                       {.disabled = "ui_btn_inside_equipment_02.png", .pressedScale = 1}),
                         {firstX + tabWidth + kTabGap, tabY}, 999);
    // Needs the bottom banner, from which the bag's height is measured, and both tab buttons,
    // which it enables and disables.
    switchTabToType();
    const auto help = withTapSound([] { present(HelperLayer::create(HELPER_LAYER_TYPE::HomeRoom)); });
    place(this, named(pictureButton("ui_btn_help.png", help), "help"),
          {window.width / 2 + 262, window.height - 49 - topInset()}, 10);
    return true;
}

void HeroHomeInTheRoomRootLayer::switchTabToArms() {
    playTapSound();
    tab = ROOM_TAB_WEAPON_RACK;
    switchTabToType();
}

void HeroHomeInTheRoomRootLayer::switchTabToEquipment() {
    playTapSound();
    tab = ROOM_TAB_SUIT_RACK;
    switchTabToType();
}

void HeroHomeInTheRoomRootLayer::switchTabToType() {
    // Both racks go before a new one is built, and their pointers must end up null, because
    // refreshRackViews tells by them which rack is open.
    discard(suitRackView);
    discard(weaponRackView);
    updateBag();
    if (tab == ROOM_TAB_SUIT_RACK) {
        // The button of the open tab is disabled, which shows its second picture and keeps another
        // tap from rebuilding the same rack.
        equipmentTab->setEnabled(false);
        armsTab->setEnabled(true);
        refreshEquipmentView();
    } else if (tab == ROOM_TAB_WEAPON_RACK) {
        armsTab->setEnabled(false);
        equipmentTab->setEnabled(true);
        refreshArmsView();
    }
}

void HeroHomeInTheRoomRootLayer::refreshArmsView() {
    weaponRackView = place(this, HomeWeaponRackViewLayer::create(this), {});
}

void HeroHomeInTheRoomRootLayer::refreshEquipmentView() {
    suitRackView = place(this, HomeEquipmentViewLayer::create(this), {});
}

void HeroHomeInTheRoomRootLayer::updateBag() {
    // Made on the first call and kept through later tab changes, which only refill it.
    if (!bagBox) {
        bagBox = BagBox::createWithListener(this, BagBox_Type::Bag, kFirstPage);
        // The box stands 10 above the banner: with no inset, a banner of 100 and a box of 400 its
        // y is 10 + 100 + 200 = 310.
        const float y = bottomInset() + 10 + heightOf(bottomBanner) + bagBox->getContentSize().height / 2;
        place(this, bagBox, {windowSize().width / 2, y}, 1);
    }
    bagGoods = EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::ServiceBag);
    bagBox->updateBag(bagGoods);
    // Follows each refill, since the cells may now stand for other goods.
    updateBagItemsStatus();
}

void HeroHomeInTheRoomRootLayer::updateBagItemsStatus() {
    const HomeRackViewLayer* list = rackView();
    const HomeEquipmentDisplayRackData* selected = list ? list->selectedRecord() : nullptr;
    for (GoodsView* cell : bagBox->pageGoodsViews) {
        const GoodsData* goods = cell->getGoodsData();
        // A cell is enabled only if the record selected on the rack lists the id of its goods.
        // With no rack, no selection or no goods it is disabled.
        cell->setDisable(!selected || !goods || !selected->equipIds.contains(goods->goods_id));
    }
}

GoodsView* HeroHomeInTheRoomRootLayer::getTouchedGoodsItem(Vec2 world) const {
    return bagBox ? bagBox->cellAt(world) : nullptr;
}

void HeroHomeInTheRoomRootLayer::refreshRackViews() {
    updateBag();
    if (suitRackView) suitRackView->updateHomeEquipmentView();
    if (weaponRackView) weaponRackView->updateHomeEquipmentView();
    SoundController::PlaySoundWithType(kMoveSound);
}

void HeroHomeInTheRoomRootLayer::bagMoveToHomeEquipment(GoodsView* cell, bool toArms) {
    if (!cell) return;
    const HomeManager& home = house();
    GoodsData* goods = cell->getGoodsData();
    // A full weapon rack takes nothing more. The other rack counts suits, not pieces, so even when
    // full it still takes a piece for which isNewSuit is false.
    if (toArms && home.getHomeCollectWeaponNumber() >= home.getHomeCollectWeaponMaxNumber()) return home::tell(540009);
    if (!toArms && home.getHomeCollectSuitNumber() >= home.getHomeCollectSuitMaxNumber() &&
        home.isNewSuit(goods->goods_id))
        return home::tell(540008);
    notActedOn(EquipmentManager::getInstance()->moveEquipmentToSuitOrArms(TOLM_MODE_NORMAL, goods, toArms), "told");
    refreshRackViews();
}

void HeroHomeInTheRoomRootLayer::homeEquipmentMoveToBag(GoodsView* cell, bool fromArms) {
    if (!cell) return;
    // Holds the goods through the move and the redraw, when the rack may let go of the cell they
    // came from.
    const RefPtr<GoodsData> goods = cell->getGoodsData();
    // Asked before anything moves, so a refusal leaves the rack as it was.
    if (!EquipmentManager::getInstance()->judgeJoinBag(GoodsList{goods})) return home::tell(700050);
    notActedOn(EquipmentManager::getInstance()->moveEquipmentToSuitOrArms(TOLM_MODE_NORMAL, goods, fromArms), "told");
    refreshRackViews();
}

void HeroHomeInTheRoomRootLayer::back() {
    playTapSound();
    // The layer may be destroyed here, so closeRacks is asked of the shared HomeManager and not of
    // a member.
    removeFromParent();
    tellRefused(house().closeRacks());
}

void HeroHomeInTheRoomRootLayer::onKeyReleased(Key key) {
    // Keys other than back are dropped here and not passed on to BaseLayer.
    if (key == Key::Back) back();
}
