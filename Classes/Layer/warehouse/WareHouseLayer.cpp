/*
 * Shows the warehouse panel over the bag panel and moves goods between them by dragging.
 * onTouchBegan picks the cell into held_ and starts the long-tap timer; the timer or a vertical
 * move calls lift, and onTouchEnded calls drop, which either moves the goods through the inventory
 * and refills both panels or puts the cell back. While destroySelection_ is active the same
 * touches mark bag goods to destroy instead. The base init has to leave both boxes built, since
 * they are filled right after it.
 */
#include "Layer/warehouse/WareHouseLayer.h"

#include "Layer/common/TipsLayer.h"
#include "Layer/common/WealthStatusBar.h"
#include "Layer/goods/GoodsGestures.h"
#include "Layer/goods/GoodsView.h"
#include "data/EquipmentData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/SoundController.h"
#include "managers/inventory/Inventory.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kGuideStep = 1000006;

constexpr int kTitleText = 521058;
constexpr int kWarehouseFullText = 700051;

/// The cell keeps its listeners, and so the touch in progress.
void reparent(GoodsView* cell, Node* parent, int zOrder) {
    // held_ counts a reference to the cell, so it survives the moment without a parent between
    // these two calls.
    cell->removeFromParent(false);
    parent->addChild(cell, zOrder);
}

}  // namespace

WareHouseLayer::WareHouseLayer()
    : destroySelection_(
          this, [this](Button* button) { placeDestroyButton(button); }, [this] { clickMultiselectMenu(); }) {
    _LAYER_ID = "WareHouseLayer";
    loadSheets({"ui_camp_warehouse.plist"});
    loadGoodsSheets();
}

bool WareHouseLayer::init() {
    if (!SlideInUILayer::init()) return false;
    setCascadeOpacity(true);
    updateBag();
    updateWareHouse();
    listenToTouches(true);
    return true;
}

// The panels

Node* WareHouseLayer::createNodeAtDirection(UIDirection direction) {
    if (direction == UIDirection::Top) return createWarehousePanel();
    return direction == UIDirection::Bottom ? createBagPanel() : nullptr;
}

Node* WareHouseLayer::createWarehousePanel() {
    Node* holder = Node::create();
    holder->setContentSize({windowSize().width, 896});
    holder->setAnchorPoint(anchor::kCentre);
    warehouseBox_ = placeCentred(holder, WareHouseBox::createWithListener(this));
    // The box sits at the middle of the holder, so its upper edge meets the window's: in a window
    // 1136 high a box of 600 gets its centre at 836 and spans 536 to 1136, whatever the holder's
    // height.
    holder->setPosition(windowCentre().x, windowSize().height - heightOf(warehouseBox_) / 2);

    const float middle = warehouseBox_->getPositionX();
    place(holder, titleLabel(localText(kTitleText), 0.7f, {248, 239, 205}, {.kerning = 1}), {middle + 2, 715});
    place(holder, pictureButton("ui_warehouse_btn_close.png", [this] { close(); }), {middle + 275, 715});
    return holder;
}

Node* WareHouseLayer::createBagPanel() {
    bagBox_ = BagBox::createWithListener(this, BagBox_Type::Service);
    place(bagBox_, WealthStatusBar::create(GameController::getInstance()->getChooseTolmMode()), {-305, 167});
    createMultiselectMenu(DestroySelection::Step::Begin);

    Node* holder = Node::create();
    holder->setContentSize({widthOf(bagBox_), bottomInset() + heightOf(bagBox_) + 54});
    holder->setAnchorPoint(anchor::kBottom);
    holder->setPosition(windowCentre().x, -24);
    // The spare 54 is split evenly around the box, with the inset below it: with an inset of 34
    // and a box of 500 the holder is 588 high, the box's centre lies at 311, and 61 stay free
    // below and 27 above.
    place(holder, bagBox_, {widthOf(holder) / 2, (bottomInset() + heightOf(holder)) / 2});
    return holder;
}

Vec2 WareHouseLayer::restShift(UIDirection direction) const {
    return direction == UIDirection::Top ? Vec2{0, 127 - topInset()} : Vec2{};
}

void WareHouseLayer::nodeDidShow() { showGuide(kGuideStep, worldPositionOf(warehouseBox_) - Vec2{0, 67}); }

void WareHouseLayer::updateBag() {
    bagBox_->updateBag(inventory().getGoodsVec(GOODS_TYPE::ServiceBag));
    makeBagCellsTappable();
}

void WareHouseLayer::updateWareHouse() { warehouseBox_->updateBag(inventory().getGoodsVec(GOODS_TYPE::Warehouse)); }

void WareHouseLayer::makeBagCellsTappable() {
    for (GoodsView* cell : bagBox_->pageGoodsViews) {
        cell->addViewTouchListener();
        cell->setIsRealData(true);
    }
}

void WareHouseLayer::switchPageCallback() {
    switchWareHousePageCallback();
    makeBagCellsTappable();
}

void WareHouseLayer::switchWareHousePageCallback() {
    destroySelection_.refreshAllSelectDestroySpine(bagBox_->pageGoodsViews);
    dismissSelectSpine();
}

void WareHouseLayer::detailBoxCallback(GoodsData* goods) {
    for (GoodsView* cell : bagBox_->pageGoodsViews) {
        if (cell->getGoodsData()->have_id == goods->have_id) return cell->updateView();
    }
}

void WareHouseLayer::close() {
    if (!isShown) return;
    dismissSelectSpine();
    destroySelection_.refreshAllSelectDestroySpine({});
    cancel();
    runAction(act::sequence({act::delay(0.5f), act::removeSelf()}));
}

void WareHouseLayer::onKeyReleased(Key key) {
    logKeyReleased("WareHouseLayer", key);
    // Back first leaves the destroy mode; the base handles it only when that mode is off.
    if (key != Key::Back || !destroySelection_.isActive()) return SlideInUILayer::onKeyReleased(key);
    dismissDestroy();
}

// Touches

bool WareHouseLayer::onTouchBegan(const Touch& touch) {
    // A cell left from the previous touch must not be dragged by this one. Every path returns
    // true, so the touch is claimed and its end still arrives when no cell was hit.
    held_ = nullptr;
    if (!isShown || destroySelection_.isActive()) return true;

    GoodsView* inBag = cellAt(bagBox_->pageGoodsViews, touch.location);
    heldFromBag_ = inBag != nullptr;
    held_ = inBag ? inBag : cellAt(warehouseBox_->pageGoodsViews, touch.location);
    if (!held_) return true;

    if (heldFromBag_) {
        held_->getGoodsData()->setWasNew(false);
        detailBoxCallback(held_->getGoodsData());
    }
    held_->dragOrigin = held_->getPosition();
    held_->dragZOrder = held_->getZOrder();
    held_->setZOrder(999);
    // The timer lifts the cell to 15 above the point first touched. lift and onTouchEnded both
    // cancel it, as it reads held_ without a check.
    scheduleOnce(kLongTap, kLongTapSeconds, [this, start = touch.location] { lift(start + Vec2{0, 15}); });
    return true;
}

void WareHouseLayer::onTouchMoved(const Touch& touch) {
    // Only vertical travel starts a drag, so a sideways swipe lifts nothing before the long tap
    // fires. Once lifted, the cell follows in both directions.
    if (isShown && held_ && (held_->isDragging || std::abs(touch.location.y - touch.start.y) > kDragTravel))
        lift(touch.location);
}

void WareHouseLayer::onTouchEnded(const Touch& touch) {
    unschedule(kLongTap);
    if (!isShown) return;
    // A tap closes the layer only when it both began and ended off the panels, so a swipe that
    // slips off a panel does not.
    if (destroySelection_.isActive())
        pickToDestroy(touch.location);
    else if (held_)
        drop(touch.location);
    else if (!isPointInUIs(touch.location) && !isPointInUIs(touch.start))
        close();
}

void WareHouseLayer::onTouchCancelled(const Touch& touch) {
    logInfo("touch cancelled ");
    onTouchEnded(touch);
}

// Dragging

void WareHouseLayer::lift(Vec2 point) {
    unschedule(kLongTap);
    // A warehouse cell has to travel over the bag's panel, which lies in front of its own.
    if (!std::exchange(held_->isDragging, true) && !heldFromBag_) reparent(held_, this, 1000);
    // The point is in window coordinates, while a bag cell still sits in its panel and a warehouse
    // cell now sits in this layer, so it is converted for the present parent.
    if (const Node* holder = held_->getParent()) held_->setPosition(holder->convertToNodeSpace(point));
}

void WareHouseLayer::drop(Vec2 point) {
    const Node* target = panelAt(heldFromBag_ ? UIDirection::Top : UIDirection::Bottom);
    // Only a release over a panel that is not the target counts as a miss; where isPointInUIs says
    // no, the goods move as well.
    const bool missed = isPointInUIs(point) && !target->getBoundingBox().contains(point);
    // The exchange runs first, so the flag is cleared on every path. A cell that was never lifted
    // was only tapped and goes to rebackGoodsView, which selects it.
    if (!std::exchange(held_->isDragging, false) || missed)
        rebackGoodsView();
    else if (heldFromBag_)
        moveToWareHouse(held_);
    else
        moveToBag(held_);
}

void WareHouseLayer::moveToWareHouse(GoodsView* cell) {
    GoodsData* goods = cell->getGoodsData();
    // Room is checked before anything is taken off, so a full warehouse leaves a worn piece worn.
    if (!inventory().judgeJoinWearHouse(goods)) {
        TipsLayer::tell(localText(kWarehouseFullText));
        return putBack();
    }
    if (EquipmentData* piece = goods->asEquipment();
        piece && (piece->isWear || inventory().judegeWearEquipment(piece, kChosenWearer))) {
        // The move stores the worn set without it.
        inventory().takeOffEquipment(piece);
        if (Hero* hero = GameLogic::getInstance()->getHero()) hero->refreshWornEquipShow();
    }
    move(goods);
}

void WareHouseLayer::moveToBag(GoodsView* cell) {
    if (inventory().judgeJoinBag(GoodsList{cell->getGoodsData()})) return move(cell->getGoodsData());
    TipsLayer::tell(localText(kBagFullText));
    putBack();
}

void WareHouseLayer::move(GoodsData* goods) {
    notActedOn(inventory().moveEquipmentOrItem(TOLM_MODE_NORMAL, goods), "told");
    dismissSelectSpine();
    updateBag();
    updateWareHouse();
    SoundController::PlaySoundWithType(kDropSound);
}

void WareHouseLayer::putBack() {
    // A lifted warehouse cell is a child of this layer and must return to its box first, because
    // dragOrigin is a position in there.
    if (held_->getParent() == this) reparent(held_, warehouseBox_, held_->dragZOrder);
    held_->setPosition(held_->dragOrigin);
    held_->setZOrder(held_->dragZOrder);
}

void WareHouseLayer::rebackGoodsView() {
    putBack();
    if (held_->getParent()) showSelectSpine(worldPositionOf(held_));
}

// Destroying goods

void WareHouseLayer::placeDestroyButton(Button* button) {
    place(bagBox_, button, bagBox_->getContentSize().centre() - Vec2{107, heightOf(button) / 2 + 14}, 1000);
}

void WareHouseLayer::clickMultiselectMenu() {
    playTapSound();
    if (!destroySelection_.isActive()) {
        dismissSelectSpine();
        bagBox_->showMultipleChoiceLayer();
        return createMultiselectMenu(DestroySelection::Step::Leave);
    }
    // The button both opens the mode and, tapped again, destroys what is marked; the hero and the
    // bag are refreshed only if destroyGoods reports a result.
    if (destroySelection_.destroyGoods()) {
        updateHeroData();
        updateBag();
    }
    dismissDestroy();
}

void WareHouseLayer::pickToDestroy(Vec2 point) {
    if (GoodsView* cell = cellAt(bagBox_->pageGoodsViews, point)) {
        // A second tap takes the mark off again. Locked goods cannot be marked.
        if (destroySelection_.isClickedDestroy(cell->getGoodsData()))
            destroySelection_.dismissSelectDestroySpine(cell);
        else if (!cell->getLock())
            destroySelection_.showSelectDestroySpine(cell);
    }
    if (!Rect({}, bagBox_->getContentSize()).contains(point)) dismissDestroy();
}

void WareHouseLayer::dismissDestroy() {
    destroySelection_.clear();
    bagBox_->dismissMultipleChoiceLayer();
}

void WareHouseLayer::updateHeroData() {
    Hero* hero = GameLogic::getInstance()->getHero();
    if (!hero) return;
    hero->refreshAttrData();
    hero->refreshWornEquipShow();
    hero->refreshStoredModel();
}
