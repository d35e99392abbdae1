#include <algorithm>

#include "Layer/bag/BagEquipLayer.h"
#include "Layer/bag/BagRootLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsGestures.h"
#include "data/EquipmentData.h"
#include "engine/actions/Actions.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kLift = 15;
constexpr int kFrontZ = 999;

/// How the tab answers a double tap on an item.
enum class Use { Nothing, OnTheFloor, Potion, AskSkills, AskRunes, InBag };

Use useOf(ItemType type) {
    using enum ItemType;
    switch (type) {
        case TownScroll:
        case Pick:
        case FloorMap: return Use::OnTheFloor;
        case Potion: return Use::Potion;
        case SkillBook: return Use::AskSkills;
        case RuneBook: return Use::AskRunes;
        default: break;
    }
    // Boosts, keys, vouchers, costumes and packages, and the eggs.
    constexpr std::pair<int, int> kUsedInBag[] = {{7, 9}, {12, 18}, {24, 25}, {28, 30}, {101, 106}, {108, 110}};
    const int number = static_cast<int>(type);
    const auto holds = [number](const auto& range) { return number >= range.first && number <= range.second; };
    return std::ranges::any_of(kUsedInBag, holds) ? Use::InBag : Use::Nothing;
}

bool isUnidentified(const GoodsData* goods) { return goods->equipType == EquipmentData::kUnidentifiedType; }
bool fitsExclusiveSlot(const GoodsData* goods) {
    return goods->equipSlot == EquipSlot::Necklace || goods->equipSlot == EquipSlot::Ring;
}

/// Of the widgets that are centred on their origin.
Rect areaOf(const Node* widget) {
    return {widget->getPosition() - widget->getContentSize().centre(), widget->getContentSize()};
}

/// The place of a slot's picture in the hero panel's list.
std::optional<std::size_t> panelIndexOf(EquipSlot slot) {
    using enum EquipSlot;
    constexpr EquipSlot kClockwise[] = {Helm, Necklace, Armor, Leg, Shoes, Gloves, Weapon, Ring};
    const EquipSlot* found = std::ranges::find(kClockwise, slot);
    if (found == std::end(kClockwise)) return std::nullopt;
    return found - kClockwise;
}

Node* useEffect(std::function<void()> onEnd = {}) {
    return passingEffect("fx_gaming_itemuse", "animation", 1, std::move(onEnd));
}

}  // namespace

// Touches

void BagEquipLayer::listenToTouches() {
    TouchListener* listener = addTouchListener(false);
    listener->began = [this](const Touch& touch) {
        onTouchBegan(touch);
        return true;
    };
    listener->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->ended = listener->cancelled = [this](const Touch& touch) { onTouchEnded(touch); };
}

GoodsView* BagEquipLayer::getSelectInBagView(Vec2 point) const {
    return attachedCellAt(bagBox_->pageGoodsViews, point);
}

GoodsView* BagEquipLayer::getSelectEquipedView(Vec2 point) const {
    if (GoodsView* worn = attachedCellAt(heroPanel_->equipViews, point)) return worn;
    return areExclusiveSlotsOpen() ? attachedCellAt(exclusiveCells_, point) : nullptr;
}

void BagEquipLayer::onTouchBegan(const Touch& touch) {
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
    for (Node* holder : std::initializer_list<Node*>{bagBox_, heroPanel_, exclusiveNode_}) {
        if (holder) holder->setZOrder(holder == pressed_->getParent() ? 2 : 1);
    }
}

void BagEquipLayer::onTouchMoved(const Touch& touch) {
    const float travel = std::abs(touch.location.y - touch.start.y);
    verticalTravel_ = std::max(verticalTravel_, travel);
    if (!pressed_ || pressed_->getDisable()) return;
    if (travel > kDragTravel) pressed_->isDragging = true;
    if (!pressed_->isDragging) return;

    if (!isUnidentified(pressed_->getGoodsData()) && std::exchange(firstMove_, false)) doDragFun();
    if (const Node* holder = pressed_->getParent()) pressed_->setPosition(holder->convertToNodeSpace(touch.location));
    if (!busy_ && pressed_->getGoodsData()->wasEquipment()) lightDropZones();
}

void BagEquipLayer::onTouchEnded(const Touch& touch) {
    unschedule(kLongTap);
    dismissSelectEquipSp();
    panelHighlight_->setVisible(false);
    exclusiveHighlight_->setVisible(false);
    bagBox_->setHighLightBg(false);

    if (pressed_ && !pressed_->getDisable() && pressed_->isDragging) drop();
    // The grid is raised only for the sake of a dragged cell.
    bagBox_->setZOrder(1);
    if (exclusiveNode_) exclusiveNode_->setZOrder(2);
    if (verticalTravel_ <= kTapSlop) tap(touch.location);
}

// Dragging

void BagEquipLayer::longTapSchedule() {
    if (!pressed_ || pressed_->getDisable() || isUnidentified(pressed_->getGoodsData())) return;
    pressed_->isDragging = true;
    pressed_->setPositionY(pressed_->getPositionY() + kLift);
    doDragFun();
}

void BagEquipLayer::doDragFun() {
    unschedule(kLongTap);
    dismissSelectSpine();
    const GoodsData* goods = pressed_->getGoodsData();
    if (const auto index = panelIndexOf(goods->equipSlot); index && !goods->isWear) {
        const Node* slot = heroPanel_->slotSprites[*index];
        showSelectEquipSp(worldPositionOf(slot) + Vec2{0, heightOf(slot) / 2 + 10});
    }
    showDetails(pressed_);
}

void BagEquipLayer::lightDropZones() {
    const GoodsData* goods = pressed_->getGoodsData();
    const Rect cell = pressed_->getCellRect();
    if (goods->isWear) return bagBox_->setHighLightBg(cell.intersects(areaOf(bagBox_)));
    if (isUnidentified(goods)) return;

    panelHighlight_->setVisible(cell.intersects(panelHighlight_->getBoundingBox()));
    if (exclusiveNode_)
        exclusiveHighlight_->setVisible(fitsExclusiveSlot(goods) && cell.intersects(exclusiveNode_->getBoundingBox()));
}

void BagEquipLayer::drop() {
    const RefPtr<GoodsView> cell = pressed_;
    cell->isDragging = false;
    SoundController::PlaySoundWithType(kDropSound);
    if (dropOnTarget(cell)) return;

    cell->setPosition(cell->dragOrigin);
    cell->setZOrder(cell->dragZOrder);
    if (cell->getParent()) showSelectSpine(worldPositionOf(cell));
}

bool BagEquipLayer::dropOnTarget(GoodsView* cell) {
    EquipmentData* piece = cell->getGoodsData()->asEquipment();
    if (!piece || !cell->getParent() || piece->isUnidentified()) return false;

    const Rect area = cell->getCellRect();
    if (piece->isWear) return area.intersects(areaOf(bagBox_)) && takeOff(piece);

    if (area.intersects(areaOf(heroPanel_))) {
        figure_->wearEquipment(piece);
        wear(piece, kChosenWearer);
        return true;
    }
    if (areExclusiveSlotsOpen() && fitsExclusiveSlot(piece) && area.intersects(exclusiveNode_->getBoundingBox())) {
        wear(piece, kGoblinWearer);
        return true;
    }
    return false;
}

void BagEquipLayer::wear(EquipmentData* piece, int wearer) {
    EquipmentManager::getInstance()->wearEquipment(piece, wearer);
    updateHeroData();
    updateBag();
    for (GoodsView* cell : wearer == kGoblinWearer ? exclusiveCells_ : heroPanel_->equipViews) {
        if (cell->getGoodsData()->have_id != piece->have_id) continue;
        showSelectSpine(worldPositionOf(cell));
        detailBox_->showGoodsBox(cell->getGoodsData());
    }
}

bool BagEquipLayer::takeOff(EquipmentData* piece) {
    EquipmentManager* inventory = EquipmentManager::getInstance();
    if (!inventory->judgeJoinBag(GoodsList{piece})) {
        TipsLayer::tell(localText(kBagFullText));
        return false;
    }
    figure_->takeOffEquipment(piece);
    inventory->takeOffEquipment(piece);
    updateHeroData();
    updateBag();
    discard(pressed_);
    clearDetails();
    dismissSelectSpine();
    return true;
}

// Tapping

void BagEquipLayer::tap(Vec2 point) {
    GoodsView* worn = getSelectEquipedView(point);
    const RefPtr<GoodsView> cell = worn ? worn : getSelectInBagView(point);
    if (cell && isDestroying()) {
        pickToDestroy(cell);
    } else if (cell) {
        showSelectSpine(worldPositionOf(cell));
        showDetails(cell);
        if (isSecondTap(cell)) useGoods(cell);
    }
    setPrevClickGoodsView(cell);
    if (isDestroying() && !areaOf(bagBox_).contains(point)) dismissDestroy();
}

bool BagEquipLayer::isSecondTap(GoodsView* cell) {
    if (tapCount_++ == 0) scheduleOnce("doubleTap", kDoubleTapSeconds, [this] { doubleClickSchedule(); });
    const GoodsView* previous = getPrevClickGoodsView();
    return tapCount_ == 2 && previous && previous->getGoodsData()->have_id == cell->getGoodsData()->have_id &&
           !cell->getDisable();
}

void BagEquipLayer::useGoods(GoodsView* cell) {
    GoodsData* goods = cell->getGoodsData();
    const auto askFirst = [this, cell = RefPtr<GoodsView>(cell)](int question) {
        TipsLayer::ask(localText(question), whileAlive(this, [this, cell] { useInBag(cell, true); }));
    };
    switch (useOf(goods->itemType)) {
        case Use::OnTheFloor:
            place(this, useEffect(), worldPositionOf(cell), kFrontZ);
            goods->use({}, false);
            figure_->eatPotionEffect(goods);
            if (auto* bag = dynamic_cast<BagRootLayer*>(getParent())) bag->back();
            break;
        case Use::Potion: useInBag(cell, false); break;
        case Use::AskSkills: askFirst(kResetSkillsQuestion); break;
        case Use::AskRunes: askFirst(kResetRunesQuestion); break;
        case Use::InBag: useInBag(cell, true); break;
        case Use::Nothing: break;
    }
}

void BagEquipLayer::useInBag(GoodsView* cell, bool changesAttributes) {
    // A use may refill the grid, and the cell then no longer knows where it lay.
    const auto afterUse = [this, cell = RefPtr<GoodsView>(cell), point = worldPositionOf(cell),
                           changesAttributes](bool used) {
        if (!used) return;
        cell->updateView();
        place(this, useEffect([this] { updateBag(); }), point, kFrontZ);
        if (const Hero* hero = GameLogic::getInstance()->getHero(); hero && changesAttributes)
            updateAttrData(hero->getHeroData());
    };
    figure_->eatPotionEffect(cell->getGoodsData());
    cell->getGoodsData()->use(whileAlive(this, afterUse), false);
}

// The selection

void BagEquipLayer::showDetails(GoodsView* cell) {
    tryEquip(cell);
    detailBox_->showGoodsBox(cell->getGoodsData());
}

void BagEquipLayer::clearDetails() {
    tryEquip(nullptr);
    detailBox_->showGoodsBox(nullptr);
}

void BagEquipLayer::showSelectSpine(Vec2 point) {
    dismissSelectSpine();
    selectSpine_ = selectionMark(this, point);
}

void BagEquipLayer::dismissSelectSpine() { discard(selectSpine_); }

void BagEquipLayer::showSelectEquipSp(Vec2 point) {
    dismissSelectEquipSp();
    pointingArrow_ = ::slotArrow(this, point);
}

void BagEquipLayer::dismissSelectEquipSp() { discard(pointingArrow_); }

void BagEquipLayer::switchPageCallback() {
    if (!pressed_ || !pressed_->getGoodsData()->isWear) {
        clearDetails();
        dismissSelectSpine();
    }
    destroySelection_.refreshAllSelectDestroySpine(bagBox_->pageGoodsViews);
    updateDisableGoods();
}

// Destroying goods

void BagEquipLayer::placeDestroyButton(Button* button) {
    const Rect grid = areaOf(bagBox_);
    place(this, button, Vec2{grid.maxX() - 10, grid.maxY() - 10} - button->getContentSize().centre(), 3);
}

void BagEquipLayer::clickDestroy() {
    playTapSound();
    if (!isDestroying()) return showDestroy();
    if (destroySelection_.destroyGoods()) {
        updateHeroData();
        updateBag();
    }
    dismissDestroy();
}

void BagEquipLayer::showDestroy() {
    dismissSelectSpine();
    bagBox_->showMultipleChoiceLayer();
    createDestroyMenu(DestroySelection::Step::Leave);
    clearDetails();
    detailBox_->setCanUseLock(false);
    for (GoodsView* cell : bagBox_->pageGoodsViews) cell->setDisable(false);
}

void BagEquipLayer::pickToDestroy(GoodsView* cell) {
    if (destroySelection_.isClickedDestroy(cell->getGoodsData())) {
        destroySelection_.dismissSelectDestroySpine(cell);
        clearDetails();
    } else if (!cell->getLock()) {
        destroySelection_.showSelectDestroySpine(cell);
        showDetails(cell);
    }
}

void BagEquipLayer::dismissDestroy() {
    updateDisableGoods();
    destroySelection_.clear();
    clearDetails();
    detailBox_->setCanUseLock(true);
    bagBox_->dismissMultipleChoiceLayer();
}
