#include "Layer/goods/EquipTab.h"

#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsGestures.h"
#include "data/EquipmentData.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kLift = 15;
constexpr int kFrontZ = 999;

bool isUnidentified(const GoodsData* goods) { return goods->equipType == EquipmentData::kUnidentifiedType; }

bool holds(const Node* holder, const Node* cell) {
    for (const Node* up = cell; up; up = up->getParent()) {
        if (up == holder) return true;
    }
    return false;
}

}  // namespace

EquipTab::EquipTab()
    : destroySelection_(
          this, [this](Button* button) { placeDestroyButton(button); }, [this] { clickDestroy(); }) {}

Rect EquipTab::areaOf(const Node* widget) {
    return {worldPositionOf(widget) - widget->getContentSize().centre(), widget->getContentSize()};
}

GoodsView* EquipTab::getSelectEquipedView(Vec2 point) const { return attachedCellAt(wearerPanel()->equipViews, point); }

std::vector<Node*> EquipTab::cellHolders() const { return {bagBox_, wearerPanel()}; }

GoodsView* EquipTab::getSelectInBagView(Vec2 point) const { return attachedCellAt(bagBox_->pageGoodsViews, point); }

// Touches

void EquipTab::listenToTouches() {
    TouchListener* listener = addTouchListener(false);
    listener->began = [this](const Touch& touch) {
        onTouchBegan(touch);
        return true;
    };
    listener->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->ended = listener->cancelled = [this](const Touch& touch) { onTouchEnded(touch); };
}

void EquipTab::onTouchBegan(const Touch& touch) {
    verticalTravel_ = 0;
    firstMove_ = true;
    pressed_ = nullptr;
    scheduleOnce(kLongTap, kLongTapSeconds, [this] { longTapSchedule(); });
    if (isDestroying()) return;

    GoodsView* inBag = getSelectInBagView(touch.location);
    pressed_ = inBag ? inBag : getSelectEquipedView(touch.location);
    if (!pressed_ || pressed_->getDisable()) return;

    pressed_->dragOrigin = pressed_->getPosition();
    pressed_->dragZOrder = pressed_->getZOrder();
    pressed_->setZOrder(kFrontZ);
    for (Node* holder : cellHolders()) {
        if (holder) holder->setZOrder(holds(holder, pressed_) ? 2 : 1);
    }
}

void EquipTab::onTouchMoved(const Touch& touch) {
    const float travel = std::abs(touch.location.y - touch.start.y);
    verticalTravel_ = std::max(verticalTravel_, travel);
    if (!pressed_ || pressed_->getDisable()) return;
    if (travel > kDragTravel) pressed_->isDragging = true;
    if (!pressed_->isDragging) return;

    if (!isUnidentified(pressed_->getGoodsData()) && std::exchange(firstMove_, false)) doDragFun();
    if (const Node* holder = pressed_->getParent()) pressed_->setPosition(holder->convertToNodeSpace(touch.location));
    if (!isBusy() && pressed_->getGoodsData()->wasEquipment()) lightDropZones();
}

void EquipTab::onTouchEnded(const Touch& touch) {
    unschedule(kLongTap);
    dismissSelectEquipSp();
    panelHighlight_->setVisible(false);
    hideOtherZones();
    bagBox_->setHighLightBg(false);
    if (pressed_ && !pressed_->getDisable() && pressed_->isDragging) drop();
    afterTouch();
    if (verticalTravel_ <= kTapSlop) tap(touch.location);
}

// Dragging

void EquipTab::longTapSchedule() {
    if (!pressed_ || pressed_->getDisable() || isUnidentified(pressed_->getGoodsData())) return;
    pressed_->isDragging = true;
    pressed_->setPositionY(pressed_->getPositionY() + kLift);
    doDragFun();
}

void EquipTab::doDragFun() {
    unschedule(kLongTap);
    dismissSelectSpine();
    const GoodsData* goods = pressed_->getGoodsData();
    if (const auto slot = wearerPanel()->slotOf(*goods); slot && !goods->isWear) {
        const Node* picture = wearerPanel()->slotSprites[*slot];
        showSelectEquipSp(worldPositionOf(picture) + Vec2{0, heightOf(picture) / 2 + 10});
    }
    showDetails(pressed_);
}

void EquipTab::lightDropZones() {
    const GoodsData* goods = pressed_->getGoodsData();
    const Rect cell = pressed_->getCellRect();
    if (goods->isWear) return bagBox_->setHighLightBg(cell.intersects(areaOf(bagBox_)));
    if (isUnidentified(goods)) return;
    panelHighlight_->setVisible(cell.intersects(panelHighlight_->getWorldBoundingBox()));
    lightOtherZones(*goods, cell);
}

void EquipTab::drop() {
    const RefPtr<GoodsView> cell = pressed_;
    cell->isDragging = false;
    SoundController::PlaySoundWithType(kDropSound);
    if (cell->getParent() && dropOnTarget(cell)) return;

    cell->setPosition(cell->dragOrigin);
    cell->setZOrder(cell->dragZOrder);
    if (cell->getParent()) showSelectSpine(worldPositionOf(cell));
}

void EquipTab::markWorn(const EquipmentData* piece, const Cells& worn) {
    for (GoodsView* cell : worn) {
        if (cell->getGoodsData()->have_id != piece->have_id || !cell->getParent()) continue;
        showSelectSpine(worldPositionOf(cell));
        detailBox_->showGoodsBox(cell->getGoodsData());
    }
}

bool EquipTab::takeOffIntoBag(EquipmentData* piece, const std::function<void()>& takeOff) {
    if (!EquipmentManager::getInstance()->judgeJoinBag(GoodsList{piece})) {
        TipsLayer::tell(localText(kBagFullText));
        return false;
    }
    takeOff();
    discard(pressed_);
    clearDetails();
    dismissSelectSpine();
    return true;
}

// Tapping

void EquipTab::tap(Vec2 point) {
    GoodsView* worn = getSelectEquipedView(point);
    const RefPtr<GoodsView> cell = worn ? worn : getSelectInBagView(point);
    if (cell && isDestroying()) {
        pickToDestroy(cell);
    } else if (cell) {
        showSelectSpine(worldPositionOf(cell));
        showDetails(cell);
        onCellTapped(cell);
    }
    setPrevClickGoodsView(cell);
    if (isDestroying() && !areaOf(bagBox_).contains(point)) dismissDestroy();
}

// The selection

void EquipTab::showDetails(GoodsView* cell) {
    tryEquip(cell);
    detailBox_->showGoodsBox(cell->getGoodsData());
}

void EquipTab::clearDetails() {
    tryEquip(nullptr);
    detailBox_->showGoodsBox(nullptr);
}

void EquipTab::showSelectSpine(Vec2 point) {
    dismissSelectSpine();
    selectSpine_ = selectionMark(this, point);
}

void EquipTab::dismissSelectSpine() { discard(selectSpine_); }

void EquipTab::showSelectEquipSp(Vec2 point) {
    dismissSelectEquipSp();
    pointingArrow_ = ::slotArrow(this, point);
}

void EquipTab::dismissSelectEquipSp() { discard(pointingArrow_); }

void EquipTab::switchPageCallback() {
    if (!pressed_ || !pressed_->getGoodsData()->isWear) {
        clearDetails();
        dismissSelectSpine();
    }
    destroySelection_.refreshAllSelectDestroySpine(bagBox_->pageGoodsViews);
    updateDisableGoods();
}

// Destroying goods

void EquipTab::placeDestroyButton(Button* button) {
    const Rect grid = areaOf(bagBox_);
    place(this, button,
          convertToNodeSpace(Vec2{grid.maxX() - 10, grid.maxY() - 10}) - button->getContentSize().centre(), 3);
}

void EquipTab::clickDestroy() {
    playTapSound();
    if (!isDestroying()) return showDestroy();
    if (destroySelection_.destroyGoods()) refreshGoods();
    dismissDestroy();
}

void EquipTab::showDestroy() {
    dismissSelectSpine();
    bagBox_->showMultipleChoiceLayer();
    destroySelection_.showStep(DestroySelection::Step::Leave);
    clearDetails();
    detailBox_->setCanUseLock(false);
    for (GoodsView* cell : bagBox_->pageGoodsViews) cell->setDisable(false);
}

void EquipTab::pickToDestroy(GoodsView* cell) {
    if (destroySelection_.isClickedDestroy(cell->getGoodsData())) {
        destroySelection_.dismissSelectDestroySpine(cell);
        clearDetails();
    } else if (!cell->getLock()) {
        destroySelection_.showSelectDestroySpine(cell);
        showDetails(cell);
    }
}

void EquipTab::dismissDestroy() {
    updateDisableGoods();
    destroySelection_.clear();
    clearDetails();
    detailBox_->setCanUseLock(true);
    bagBox_->dismissMultipleChoiceLayer();
}
