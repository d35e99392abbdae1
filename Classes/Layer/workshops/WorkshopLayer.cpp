/*
 * Carries what screens that work on goods have in common: it builds the panels, fills the bag and
 * sorts the touches, while a derived class supplies the workbench, the choice of goods and the
 * answer to a finger. The bag is filled from the inventory minus what `goodsOnWorkbench` reports,
 * so a changed selection shows in it only after another `updateBag`. A touch reaches the finger
 * methods only if it began while the screen was shown and the screen still is.
 */
#include "Layer/workshops/WorkshopLayer.h"

#include <algorithm>

#include "Layer/goods/GoodsGestures.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/goods/ServicePanels.h"
#include "foundation/SharedApi.h"
#include "managers/inventory/EquipmentManager.h"
#include "map/objects/NPCNode.h"
#include "roles/hero/Hero.h"
#include "state/CurrentGame.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

template <class Role>
void setBeckoning(Node* node, bool beckoning) {
    if (auto* role = dynamic_cast<Role*>(node)) beckoning ? role->beginDraggingAnim() : role->stopDraggingAnim();
}

}  // namespace

// The list's array does not outlive the call, so the pointers are copied for the destructor. The
// strings themselves must outlive the layer, as literals do.
WorkshopLayer::WorkshopLayer(std::initializer_list<const char*> ownSheets) : ownSheets_(ownSheets) {
    loadSheets(ownSheets);
    loadSheets({"general_equip_detail.plist"});
    loadGoodsSheets();
}

WorkshopLayer::~WorkshopLayer() {
    for (const char* sheet : ownSheets_) unloadSheets({sheet});
}

bool WorkshopLayer::init() {
    if (!SlideInUILayer::init()) return false;
    setCascadeOpacity(true);
    listenToTouches(true);
    // Comes after the base class's `init`, since it needs the `bagBox_` that `createBagPanel`
    // sets.
    updateBag();
    return true;
}

void WorkshopLayer::hide() {
    // Once `isShown` is false, neither the moves nor the end of a touch are passed on, so a lifted
    // cell has to be put back here.
    cancelDragging();
    dismissSelectSpine();
    SlideInUILayer::hide();
}

TOLM_MODE WorkshopLayer::payingMode() { return inDungeon() ? chosenMode() : TOLM_MODE_NORMAL; }

// Panels

Node* WorkshopLayer::createNodeAtDirection(UIDirection direction) {
    switch (direction) {
        case UIDirection::Top: return createWorkbench();
        case UIDirection::Bottom: return createBagPanel();
        case UIDirection::Right: return createDetailPanel();
        default: return nullptr;
    }
}

Node* WorkshopLayer::createBagPanel() {
    const Furnishing setup = furnishing();
    bagBox_ = BagBox::createWithListener(this, BagBox_Type::Service, setup.firstPage);
    if (setup.purse)
        place(bagBox_, WealthStatusBar::create(*setup.purse), {SharedApi::IsIPad() ? -345 : -305, 167},
              anchor::kBottomLeft);
    return bagPanel(bagBox_);
}

Node* WorkshopLayer::createDetailPanel() {
    detailBox_ = GoodsDetailBox::createWithListener(this, furnishing().detailBox);
    return detailPanel(detailBox_);
}

Vec2 WorkshopLayer::restShift(UIDirection direction) const {
    return direction == UIDirection::Top ? Vec2{0, kSpareTop - topInset()} : Vec2{};
}

Rect WorkshopLayer::panelRect(UIDirection direction) const { return panelAt(direction)->getBoundingBox(); }

bool WorkshopLayer::isOutsidePanels(const Touch& touch) const {
    // Both ends count: a drag that starts on a panel and ends beside it is not outside.
    return !isPointInUIs(touch.start) && !isPointInUIs(touch.location);
}

// The bag

void WorkshopLayer::updateBag() {
    GoodsList goods = EquipmentManager::getInstance()->getGoodsVec(furnishing().goods);
    for (const auto& placed : goodsOnWorkbench()) std::erase(goods, placed);
    bagBox_->updateBag(goods);
    updateBagItemsStatus();
}

void WorkshopLayer::updateBagItemsStatus() {
    // Covers the shown page alone, which is why `switchPageCallback` runs it again.
    for (GoodsView* cell : bagBox_->pageGoodsViews) cell->setDisable(!canWorkOn(*cell->getGoodsData()));
}

void WorkshopLayer::switchPageCallback() {
    updateBagItemsStatus();
    detailBox_->showGoodsBox(nullptr);
}

void WorkshopLayer::detailBoxCallback(GoodsData* goods) {
    for (GoodsView* cell : bagBox_->pageGoodsViews) {
        if (cell->getGoodsData() == goods) cell->updateView();
    }
}

GoodsView* WorkshopLayer::getTouchedGoodsItem(Vec2 point) const { return cellAt(bagBox_->pageGoodsViews, point); }

bool WorkshopLayer::isMaterial(const GoodsData* goods) { return goods && goods->goodsType == GOODS_TYPE::Material; }

// Touches

bool WorkshopLayer::onTouchBegan(const Touch& touch) {
    // Settled once per touch, so a screen that appears under a resting finger ignores it until the
    // next one comes down.
    followsTouch_ = isShown;
    if (followsTouch_) fingerDown(touch);
    return true;
}

void WorkshopLayer::onTouchMoved(const Touch& touch) {
    if (followsTouch_ && isShown) fingerMoved(touch);
}

void WorkshopLayer::onTouchEnded(const Touch& touch) {
    // Comes before the test, so that the long press is also called off when the screen was hidden
    // in the meantime.
    unschedule(kLongPress);
    if (followsTouch_ && isShown) fingerUp(touch);
}

void WorkshopLayer::onTouchCancelled(const Touch& touch) {
    unschedule(kLongPress);
    if (followsTouch_ && isShown) fingerLost(touch);
}

// Has to run before the cell is moved or raised, as `restorePlace` returns it to whatever was
// noted here last.
void WorkshopLayer::rememberPlace(GoodsView& cell) {
    cell.dragOrigin = cell.getPosition();
    cell.dragZOrder = cell.getZOrder();
}

void WorkshopLayer::restorePlace(GoodsView& cell) {
    cell.isDragging = false;
    cell.setPosition(cell.dragOrigin);
    cell.setZOrder(cell.dragZOrder);
}

void WorkshopLayer::moveToFinger(GoodsView& cell, Vec2 point) {
    if (const Node* parent = cell.getParent()) cell.setPosition(parent->convertToNodeSpace(point));
}

void WorkshopLayer::setOwnerBeckoning(bool beckoning) { setBeckoning<NPCNode>(getOwner(), beckoning); }

void WorkshopLayer::setVisitorBeckoning(bool beckoning) { setBeckoning<Hero>(getVisiter(), beckoning); }
