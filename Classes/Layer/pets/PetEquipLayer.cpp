#include "Layer/pets/PetEquipLayer.h"

#include <algorithm>
#include <optional>

#include "Layer/common/LongWords.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/dungeon/GameStatusLayer.h"
#include "Layer/goods/GoodsGestures.h"
#include "Layer/guide/NoviceGuideLayer.h"
#include "data/EquipmentData.h"
#include "data/PetData.h"
#include "engine/actions/Actions.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/pets/PetManager.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "roles/pets/Pet.h"
#include "widgets/Builders.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr float kLift = 15;
constexpr int kFrontZ = 999;
constexpr int kDestroyGuide = 1000018;
/// Goods of this type are never lifted and show no preview while dragged.
constexpr int kUnliftedType = 3;

using Own = Attributes;
constexpr AttributeFigures::Kind kCritical{&Own::crit, nullptr, "%"};
constexpr AttributeFigures::Kind kPenetration{&Own::penetrate};
constexpr AttributeFigures::Kind kLeastAttack{&Own::atk_min};
constexpr AttributeFigures::Kind kMostAttack{&Own::atk_max};
constexpr AttributeFigures::Kind kDefence{&Own::defence};
constexpr std::pair<const char*, AttributeFigures::Kind> kElementFigures[] = {{"fire", {&Own::atk_fire}},
                                                                              {"water", {&Own::atk_water}},
                                                                              {"wood", {&Own::atk_wood}},
                                                                              {"light", {&Own::atk_light}},
                                                                              {"dark", {&Own::atk_dark}}};
constexpr AttributeFigures::Kind kElementDefences[] = {
    {&Own::def_fire}, {&Own::def_water}, {&Own::def_wood}, {&Own::def_light}, {&Own::def_dark}};

bool isForPets(GoodsData* goods) {
    EquipmentData* piece = goods ? goods->asEquipment() : nullptr;
    return piece && goods->goodsType == GOODS_TYPE::Equipment && piece->isPetEquipment();
}

bool isUnlifted(const GoodsData* goods) { return goods->equipType == kUnliftedType; }

/// The panel's slot for a piece of pet equipment; the fourth kind has none.
std::optional<std::size_t> slotIndexOf(EquipSlot slot) {
    switch (slot) {
        case EquipSlot::Pet1: return 1;
        case EquipSlot::Pet2: return 0;
        case EquipSlot::Pet3: return 2;
        default: return std::nullopt;
    }
}

Rect areaOf(const Node* widget) {
    return {worldPositionOf(widget) - widget->getContentSize().centre(), widget->getContentSize()};
}

Pet* petAtWar() { return PetManager::getInstance()->getGotoWarPet(); }

Label* figureLabel(std::string text) { return textLabel(std::move(text), hasLongWords() ? 0.56f : 0.7f, kDarkInk); }

}  // namespace

PetEquipLayer* PetEquipLayer::create() {
    auto* tab = make<PetEquipLayer>();
    return tab->init() ? tab : nullptr;
}

PetEquipLayer::PetEquipLayer()
    : destroySelection_(
          this, [this](Button* button) { placeDestroyButton(button); }, [this] { clickDestroy(); }) {}

bool PetEquipLayer::init() {
    loadGoodsSheets();
    loadSheets({"general_ui_symbol.plist", "game_ui_package_equip.plist", "general_icon_item.plist",
                "general_icon_equipment.plist", "general_icon_equipment_2.plist", "general_icon_misc.plist",
                "icon_pets_sheet.plist", "pet_icon_equipment.plist"});
    if (const Hero* hero = GameLogic::getInstance()->getHero()) {
        const HERO_STATUS status = hero->getHeroStatus();
        heroBusy = status == HERO_STATUS::Fighting || status == HERO_STATUS::Fleeing;
    }
    createView();
    updatePetData();
    tryEquip(nullptr);
    detailBox = GoodsDetailBox::createWithListener(this, GoodsDetailBox_Type::Bag);
    place(this, detailBox, {windowSize().width - widthOf(detailBox) / 2 - 14, petPanel->getPositionY()});

    TouchListener* listener = addTouchListener(false);
    listener->began = [this](const Touch& touch) {
        onTouchBegan(touch);
        return true;
    };
    listener->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->ended = listener->cancelled = [this](const Touch& touch) { onTouchEnded(touch); };
    return true;
}

// The view

void PetEquipLayer::createView() {
    GameStatusLayer* bars = GameStatusLayer::getPetInstance();
    bars->removeFromParent(false);
    place(this, bars, {32, -32}, kFrontZ);
    bars->setType(STATUS_TYPE::Bag);

    createFigures();
    updateBag();
    panelHighlight = place(this, hidden(sprite("ui_banner_equipment_highlight.png")), {});

    shownPet = PetManager::getInstance()->getUIShowPet();
    shownPet->initSide();
    shownPet->bagPetIdle();
    shownPet->setScale(shownPet->getPetId() == 101 ? 1.2f : 1.4f);
    petPanel = PetPanel::createWithAdapterAndPet({}, shownPet, this);
    shownPet->setPosition(shownPet->getPosition() + Vec2{-25, shownPet->getPetId() == 106 ? -35.0f : 0.0f});
    const float gridTop = bagBox->getPositionY() + heightOf(bagBox) / 2;
    place(this, petPanel, {50 + widthOf(petPanel) / 2, gridTop + heightOf(petPanel) / 2 + 20}, 1);
    panelHighlight->setPosition(petPanel->getPosition());
    panelHighlight->setScale(petPanel->getScale());
}

void PetEquipLayer::createFigures() {
    const float top = safeArea().maxY();
    const float rows = top - 39;
    place(this, figureLabel(localText("511015")), {260, rows}, anchor::kLeft);
    place(this, figures_.add(kCritical), {400, rows});
    place(this, figureLabel(localText("511017")), {450, rows}, anchor::kLeft);
    place(this, figures_.add(kPenetration), {590, rows});

    const Rect attack = place(this, sprite("symbol_gaming_atk.png"), {30, top - 110}, anchor::kLeft)->getBoundingBox();
    const Rect defence =
        place(this, sprite("symbol_gaming_def.png"), {attack.centre().x, attack.minY() - 5}, anchor::kTop)
            ->getBoundingBox();
    const Vec2 dash = attack.centre() + Vec2{90, 0};
    leastAttack_ = place(this, figures_.add(kLeastAttack), dash - Vec2{6, 0}, anchor::kRight);
    attackDash_ = place(this, figureLabel("-"), dash);
    mostAttack_ = place(this, figures_.add(kMostAttack), dash + Vec2{4, 0}, anchor::kLeft);
    place(this, figures_.add(kDefence), defence.centre() + Vec2{90, 0});

    const float firstX = 237 + pictureSize("symbol_monsterattribute_fire_1.png").width / 2;
    for (std::size_t index = 0; index < std::size(kElementFigures); ++index) {
        const float x = firstX + 80 * static_cast<float>(index);
        const auto& [element, attackKind] = kElementFigures[index];
        place(this, sprite(fmt::format("symbol_monsterattribute_{}_1.png", element)), {x, attack.centre().y});
        place(this, figures_.add(attackKind), {x + 40, attack.centre().y});
        place(this, sprite(fmt::format("symbol_monsterattribute_{}_2.png", element)), {x, defence.centre().y});
        place(this, figures_.add(kElementDefences[index]), {x + 40, defence.centre().y});
    }
    place(this, sprite("ui_banner_equipment_top.png"), {windowCentre().x, defence.minY()}, anchor::kTop);
}

void PetEquipLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    if (std::exchange(enteredOnce, true)) return;
    if (EquipmentManager::getInstance()->judgeBagFull()) scheduleOnce(0.01f, [this] { selGuide(); });
}

void PetEquipLayer::selGuide(float) {
    if (DataController::getIsFinishGuide(kDestroyGuide) || !destroySelection_.button()) return;
    NoviceGuideLayer::create(kDestroyGuide, worldPositionOf(destroySelection_.button()),
                             whileAlive(this, [this] { bagBox->trigerGuide(); }))
        ->show();
}

// Refreshing

void PetEquipLayer::updatePetData(int) {
    if (!GameLogic::getInstance()->getHero()) return;
    Pet* pet = petAtWar();
    if (!pet) return;
    PetManager::getInstance()->setUIShowPetId(pet->getPetId());
    pet->refreshAttrData();
    updateAttrData(pet->getPetData());
    if (GameStatusLayer* bars = GameStatusLayer::getPetInstance()) bars->tryRefresh(nullptr, pet->getPetData());
    petPanel->updateView(EquipmentManager::getInstance()->getWearEquipmentVec(pet->getPetId()));
    for (GoodsView* cell : petPanel->equipViews) cell->setDisable(heroBusy);
}

void PetEquipLayer::tryEquip(GoodsView* cell) {
    Pet* pet = petAtWar();
    if (!pet || !GameLogic::getInstance()) return;
    GoodsData* goods = cell ? cell->getGoodsData() : nullptr;
    PetData* trial = goods && isForPets(goods) && !goods->isWear ? pet->tryGoodsData(goods) : nullptr;
    PetData* shown = trial ? trial : pet->getPetData();
    updateAttrData(shown);
    if (GameStatusLayer* bars = GameStatusLayer::getPetInstance()) bars->tryRefresh(nullptr, shown);
}

void PetEquipLayer::updateAttrData(PetData* shown) {
    if (!shown) return;
    const Pet* pet = petAtWar();
    figures_.show(*shown, pet ? pet->getPetData() : nullptr);
    leastAttack_->setPositionX(attackDash_->getBoundingBox().minX());
    mostAttack_->setPositionX(attackDash_->getBoundingBox().maxX());
}

void PetEquipLayer::updateBag() {
    if (!bagBox) {
        bagBox = BagBox::createWithListener(this, BagBox_Type::Bag);
        const float bottom = bottomInset() + pictureSize("ui_banner_package_bottom.png").height + 10;
        place(this, bagBox, {windowCentre().x, bottom + heightOf(bagBox) / 2}, 1);
        createDestroyMenu(0);
    }
    GoodsList goods = EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Bag);
    std::erase_if(goods, [](const GoodsData* entry) { return entry->isWear; });
    bagBox->updateBag(goods);
    updateDisableGoods();
}

void PetEquipLayer::updateDisableGoods() {
    for (GoodsView* cell : bagBox->pageGoodsViews) {
        GoodsData* goods = cell->getGoodsData();
        cell->setDisable(!(goods->judgeUse() && !heroBusy && isForPets(goods)));
    }
}

void PetEquipLayer::detailBoxCallback(GoodsData* goods) {
    for (GoodsView* cell : bagBox->pageGoodsViews)
        if (cell->getGoodsData()->have_id == goods->have_id) return cell->updateView();
}

void PetEquipLayer::switchPageCallback() {
    if (!pressedView || !pressedView->getGoodsData()->isWear) {
        clearDetails();
        dismissSelectSpine();
    }
    destroySelection_.refreshAllSelectDestroySpine(bagBox->pageGoodsViews);
    updateDisableGoods();
}

// Touches

GoodsView* PetEquipLayer::getSelectInPetView(Vec2 point) const { return attachedCellAt(bagBox->pageGoodsViews, point); }

GoodsView* PetEquipLayer::getSelectEquipedView(Vec2 point) const { return attachedCellAt(petPanel->equipViews, point); }

void PetEquipLayer::onTouchBegan(const Touch& touch) {
    maxVerticalMove = 0;
    dragPending = true;
    pressedView = nullptr;
    if (!destroyMode) {
        GoodsView* inBag = getSelectInPetView(touch.location);
        pressedView = inBag ? inBag : getSelectEquipedView(touch.location);
        if (pressedView && !pressedView->getDisable()) {
            pressedView->dragOrigin = pressedView->getPosition();
            pressedView->dragZOrder = pressedView->getZOrder();
            pressedView->setZOrder(kFrontZ);
            const bool fromBag = pressedView->getParent() != petPanel;
            bagBox->setZOrder(fromBag ? 2 : 1);
            petPanel->setZOrder(fromBag ? 1 : 2);
        }
    }
    scheduleOnce(kLongTap, kLongTapSeconds, [this] { longTapSchedule(); });
}

void PetEquipLayer::onTouchMoved(const Touch& touch) {
    const float travel = std::abs(touch.start.y - touch.location.y);
    maxVerticalMove = std::max(maxVerticalMove, travel);
    if (!pressedView || pressedView->getDisable()) return;
    if (travel > kDragTravel) pressedView->isDragging = true;
    if (!pressedView->isDragging) return;
    GoodsData* goods = pressedView->getGoodsData();
    if (dragPending && !isUnlifted(goods)) {
        doDragFun();
        dragPending = false;
    }
    if (const Node* holder = pressedView->getParent())
        pressedView->setPosition(holder->convertToNodeSpace(touch.location));
    if (heroBusy || goods->goodsType != GOODS_TYPE::Equipment) return;
    const Rect cell = pressedView->getCellRect();
    if (goods->isWear) {
        bagBox->setHighLightBg(cell.intersects(areaOf(bagBox)));
    } else if (!isUnlifted(goods)) {
        panelHighlight->setVisible(cell.intersects(panelHighlight->getWorldBoundingBox()));
    }
}

void PetEquipLayer::onTouchEnded(const Touch& touch) {
    unschedule(kLongTap);
    dismissSelectEquipSp();
    panelHighlight->setVisible(false);
    bagBox->setHighLightBg(false);
    if (pressedView && !pressedView->getDisable() && pressedView->isDragging) drop();
    if (maxVerticalMove <= kTapSlop) tap(touch.location);
}

void PetEquipLayer::longTapSchedule(float) {
    if (!pressedView || pressedView->getDisable() || isUnlifted(pressedView->getGoodsData())) return;
    pressedView->isDragging = true;
    pressedView->setPositionY(pressedView->getPositionY() + kLift);
    doDragFun();
}

void PetEquipLayer::doDragFun() {
    unschedule(kLongTap);
    dismissSelectSpine();
    const GoodsData* goods = pressedView->getGoodsData();
    if (const auto index = slotIndexOf(goods->equipSlot); index && !goods->isWear) {
        const Node* slot = petPanel->slotSprites[*index];
        showSelectEquipSp(worldPositionOf(slot) + Vec2{0, heightOf(slot) / 2 + 10});
    }
    showDetails(pressedView);
}

void PetEquipLayer::drop() {
    const RefPtr<GoodsView> cell = pressedView;
    cell->isDragging = false;
    SoundController::PlaySoundWithType(kDropSound);
    if (cell->getGoodsData()->goodsType == GOODS_TYPE::Equipment && cell->getParent() && dropOnTarget(cell)) return;
    cell->setPosition(cell->dragOrigin);
    cell->setZOrder(cell->dragZOrder);
    if (cell->getParent()) showSelectSpine(worldPositionOf(cell));
}

bool PetEquipLayer::dropOnTarget(GoodsView* cell) {
    EquipmentData* piece = cell->getGoodsData()->asEquipment();
    if (!piece) return false;
    const Rect area = cell->getCellRect();
    EquipmentManager& inventory = *EquipmentManager::getInstance();
    if (area.intersects(areaOf(petPanel)) && !piece->isWear) {
        shownPet->wearEquipment(piece);
        inventory.wearEquipment(piece, shownPet->getPetId());
        updatePetData();
        updateBag();
        for (GoodsView* worn : petPanel->equipViews) {
            if (worn->getGoodsData()->have_id != piece->have_id || !worn->getParent()) continue;
            showSelectSpine(worldPositionOf(worn));
            detailBox->showGoodsBox(worn->getGoodsData());
        }
        return true;
    }
    if (!area.intersects(areaOf(bagBox)) || !piece->isWear) return false;
    if (!inventory.judgeJoinBag(GoodsList{piece})) {
        TipsLayer::tell(localText(kBagFullText));
        return false;
    }
    shownPet->takeOffEquipment(piece);
    inventory.takeOffEquipment(piece, 0);
    updatePetData();
    updateBag();
    cell->removeFromParent();
    pressedView = nullptr;
    clearDetails();
    dismissSelectSpine();
    return true;
}

void PetEquipLayer::tap(Vec2 point) {
    GoodsView* worn = getSelectEquipedView(point);
    const RefPtr<GoodsView> cell = worn ? worn : getSelectInPetView(point);
    if (cell && destroyMode) {
        pickToDestroy(cell);
    } else if (cell) {
        showSelectSpine(worldPositionOf(cell));
        showDetails(cell);
    }
    setPrevClickGoodsView(cell);
    if (destroyMode && !areaOf(bagBox).contains(point)) dismissDestroy();
}

// The selection

void PetEquipLayer::showDetails(GoodsView* cell) {
    tryEquip(cell);
    detailBox->showGoodsBox(cell->getGoodsData());
}

void PetEquipLayer::clearDetails() {
    tryEquip(nullptr);
    detailBox->showGoodsBox(nullptr);
}

void PetEquipLayer::showSelectSpine(Vec2 point) {
    dismissSelectSpine();
    selectSpine = selectionMark(this, point);
}

void PetEquipLayer::dismissSelectSpine() { discard(selectSpine); }

void PetEquipLayer::showSelectEquipSp(Vec2 point) {
    dismissSelectEquipSp();
    slotArrow = ::slotArrow(this, point);
}

void PetEquipLayer::dismissSelectEquipSp() { discard(slotArrow); }

// Destroying goods

void PetEquipLayer::placeDestroyButton(Button* button) {
    const Rect grid = areaOf(bagBox);
    place(this, button, Vec2{grid.maxX() - 10, grid.maxY() - 10} - button->getContentSize().centre(), 3);
}

void PetEquipLayer::clickDestroy() {
    playTapSound();
    if (!destroyMode) return showDestroy();
    if (destroySelection_.step() == DestroySelection::Step::Destroy && destroySelection_.destroyGoods()) {
        updatePetData();
        updateBag();
    }
    dismissDestroy();
}

void PetEquipLayer::showDestroy() {
    dismissSelectSpine();
    bagBox->showMultipleChoiceLayer();
    createDestroyMenu(1);
    clearDetails();
    detailBox->setCanUseLock(false);
    destroyMode = true;
    for (GoodsView* cell : bagBox->pageGoodsViews) cell->setDisable(false);
}

void PetEquipLayer::pickToDestroy(GoodsView* cell) {
    if (destroySelection_.isClickedDestroy(cell->getGoodsData())) {
        destroySelection_.dismissSelectDestroySpine(cell);
        clearDetails();
    } else if (!cell->getLock()) {
        destroySelection_.showSelectDestroySpine(cell);
        showDetails(cell);
    }
}

void PetEquipLayer::dismissDestroy() {
    updateDisableGoods();
    destroyMode = false;
    destroySelection_.clear();
    clearDetails();
    detailBox->setCanUseLock(true);
    bagBox->dismissMultipleChoiceLayer();
}
