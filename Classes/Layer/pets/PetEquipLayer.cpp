/*
 * Runs the pet's equipment tab: status bars and figures at the top, the pet's panel with its worn
 * pieces in the middle, the bag below. Wearing or taking off a piece changes both the pet and the
 * inventory, then refreshGoods reads everything back from them, so the views hold no state of
 * their own to keep in step. Selecting a piece only previews it, through tryEquip, which shows
 * trial figures without changing what is worn. The pet at war supplies the figures, and nothing is
 * refreshed while there is none.
 */
#include "Layer/pets/PetEquipLayer.h"

#include <algorithm>
#include <optional>

#include "Layer/common/GameStatusLayer.h"
#include "Layer/common/LongWords.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsGestures.h"
#include "data/EquipmentData.h"
#include "data/PetData.h"
#include "engine/actions/Actions.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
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

constexpr int kFrontZ = 999;
constexpr int kDestroyGuide = 1000018;
/// The attack row stands clear below the pet's two status bars, as the bag's stands below the hero's four.
constexpr float kAttackRowDrop = 150;

using Own = Attributes;
constexpr AttributeFigures::Kind kCritical{&Own::crit, nullptr, "%"};
constexpr AttributeFigures::Kind kPenetration{&Own::penetrate};
constexpr AttributeFigures::Kind kLeastAttack{&Own::atk_min};
constexpr AttributeFigures::Kind kMostAttack{&Own::atk_max};
constexpr AttributeFigures::Kind kDefence{&Own::defence};
// The order of the elements must match kElementDefences below, as createFigures pairs the two by
// index.
constexpr std::pair<const char*, AttributeFigures::Kind> kElementFigures[] = {{"fire", {&Own::atk_fire}},
                                                                              {"water", {&Own::atk_water}},
                                                                              {"wood", {&Own::atk_wood}},
                                                                              {"light", {&Own::atk_light}},
                                                                              {"dark", {&Own::atk_dark}}};
constexpr AttributeFigures::Kind kElementDefences[] = {
    {&Own::def_fire}, {&Own::def_water}, {&Own::def_wood}, {&Own::def_light}, {&Own::def_dark}};

// Accepts null and goods that aren't equipment, answering false for both, so callers needn't check
// first.
bool isForPets(GoodsData* goods) {
    EquipmentData* piece = goods ? goods->asEquipment() : nullptr;
    return piece && goods->goodsType == GOODS_TYPE::Equipment && piece->isPetEquipment();
}

Pet* petAtWar() { return PetManager::getInstance()->getGotoWarPet(); }

Label* figureLabel(std::string text) { return textLabel(std::move(text), hasLongWords() ? 0.56f : 0.7f, kDarkInk); }

}  // namespace

PetEquipLayer* PetEquipLayer::create() {
    auto* tab = make<PetEquipLayer>();
    return tab->init() ? tab : nullptr;
}

PetEquipLayer::PetEquipLayer() = default;

// The order matters: createView makes the panel and figure labels that updatePetData and tryEquip
// fill, and the detail box takes its height from the finished panel.
bool PetEquipLayer::init() {
    loadGoodsSheets();
    loadSheets({"general_ui_symbol.plist", "game_ui_package_equip.plist", "general_icon_item.plist",
                "general_icon_equipment.plist", "general_icon_equipment_2.plist", "general_icon_misc.plist",
                "icon_pets_sheet.plist", "pet_icon_equipment.plist"});
    // While the hero fights or flees, the worn cells and the bag cells are disabled. The status is
    // read here once, not at each refresh.
    if (const Hero* hero = GameLogic::getInstance()->getHero()) {
        const HERO_STATUS status = hero->getHeroStatus();
        heroBusy = status == HERO_STATUS::Fighting || status == HERO_STATUS::Fleeing;
    }
    createView();
    updatePetData();
    tryEquip(nullptr);
    detailBox_ = GoodsDetailBox::createWithListener(this, GoodsDetailBox_Type::Bag);
    place(this, detailBox_, {windowSize().width - widthOf(detailBox_) / 2 - 14, petPanel->getPositionY()});
    listenToTouches();
    return true;
}

// The view

void PetEquipLayer::createView() {
    GameStatusLayer* bars = GameStatusLayer::getPetInstance();
    // The status bars are a shared instance that may still hang in another screen, and a node can
    // have just one parent, so they are detached before being placed here.
    bars->removeFromParent(false);
    place(this, bars, {32, -32}, kFrontZ);
    bars->setType(STATUS_TYPE::Bag);

    createFigures();
    // The bag must exist before the panel is placed, since the panel's height is reckoned from the
    // top of the bag box.
    updateBag();
    // Added before the panel, with its position and scale set at the end, once the panel has its
    // own.
    panelHighlight = place(this, hidden(sprite("ui_banner_equipment_highlight.png")), {});

    shownPet = PetManager::getInstance()->getUIShowPet();
    shownPet->initSide();
    shownPet->bagPetIdle();
    shownPet->setScale(shownPet->getPetId() == 101 ? 1.2f : 1.4f);
    petPanel = PetPanel::createWithAdapterAndPet({}, shownPet, this);
    shownPet->setPosition(shownPet->getPosition() + Vec2{-25, shownPet->getPetId() == 106 ? -35.0f : 0.0f});
    // The panel's backdrop hangs below the panel's own box; it stands on the grid, under the figures' line.
    const float gridTop = bagBox_->getPositionY() + heightOf(bagBox_) / 2;
    // The backdrop's y is negative when it hangs below, so this is the lift needed. With the
    // grid's top at 500, a panel 200 high and a backdrop at -40, the panel's centre goes to 500 +
    // 100 + 40 = 640.
    const float backdropDrop = -petPanel->petBg->getPositionY();
    place(this, petPanel, {50 + widthOf(petPanel) / 2, gridTop + heightOf(petPanel) / 2 + backdropDrop}, 1);
    panelHighlight->setPosition(petPanel->getPosition());
    panelHighlight->setScale(petPanel->getScale());
}

// Places the labels once; figures_ keeps hold of them, and updateAttrData later changes their
// numbers. Rows hang from the safe area's top, and the attack and defence icons set the heights of
// the element rows.
void PetEquipLayer::createFigures() {
    const float top = safeArea().maxY();
    const float rows = top - 39;
    place(this, figureLabel(localText("511015")), {260, rows}, anchor::kLeft);
    place(this, figures_.add(kCritical), {400, rows});
    place(this, figureLabel(localText("511017")), {450, rows}, anchor::kLeft);
    place(this, figures_.add(kPenetration), {590, rows});

    const Rect attack =
        place(this, sprite("symbol_gaming_atk.png"), {30, top - kAttackRowDrop}, anchor::kLeft)->getBoundingBox();
    const Rect defence =
        place(this, sprite("symbol_gaming_def.png"), {attack.centre().x, attack.minY() - 5}, anchor::kTop)
            ->getBoundingBox();
    // The least attack ends at the dash and the most begins there, so longer numbers grow outwards
    // and don't run over it.
    const Vec2 dash = attack.centre() + Vec2{90, 0};
    leastAttack_ = place(this, figures_.add(kLeastAttack), dash - Vec2{6, 0}, anchor::kRight);
    attackDash_ = place(this, figureLabel("-"), dash);
    mostAttack_ = place(this, figures_.add(kMostAttack), dash + Vec2{4, 0}, anchor::kLeft);
    place(this, figures_.add(kDefence), defence.centre() + Vec2{90, 0});

    const float firstX = 237 + pictureSize("symbol_monsterattribute_fire_1.png").width / 2;
    for (std::size_t index = 0; index < std::size(kElementFigures); ++index) {
        // Columns stand 80 apart with each figure 40 right of its symbol, so the fifth symbol is
        // 320 right of the first. Attack is the upper row, defence the lower.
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
    // exchange returns the old value, so the first entry goes on and later ones stop here; the
    // guide is considered once per layer.
    if (std::exchange(enteredOnce, true)) return;
    if (EquipmentManager::getInstance()->judgeBagFull()) scheduleOnce(0.01f, [this] { selGuide(); });
}

void PetEquipLayer::selGuide(float) {
    // The guide points at the destroy button, so without a button there is nothing to show.
    if (DataController::getIsFinishGuide(kDestroyGuide) || !destroySelection_.button()) return;
    // whileAlive ties the callback to this layer, which may be gone by the time the guide ends.
    screens().showGuide(kDestroyGuide, worldPositionOf(destroySelection_.button()),
                        whileAlive(this, [this] { bagBox_->trigerGuide(); }));
}

// Refreshing

void PetEquipLayer::updatePetData(int) {
    // Without a hero or a pet at war the views stay as they were.
    if (!GameLogic::getInstance()->getHero()) return;
    Pet* pet = petAtWar();
    if (!pet) return;
    PetManager::getInstance()->setUIShowPetId(pet->getPetId());
    // Attributes are worked out anew before they are shown, so a piece just put on or taken off
    // counts.
    pet->refreshAttrData();
    updateAttrData(pet->getPetData());
    if (GameStatusLayer* bars = GameStatusLayer::getPetInstance()) bars->tryRefresh(nullptr, pet->getPetData());
    petPanel->updateView(EquipmentManager::getInstance()->getWearEquipmentVec(pet->getPetId()));
    // Taken again after updateView, so that touches and the busy state apply to the cells the
    // panel now has.
    wornViews = petPanel->equipViews;
    for (GoodsView* cell : wornViews) cell->setDisable(heroBusy);
}

// Previews the cell's piece on the pet at war. Null, a worn piece or goods not meant for pets
// bring back the pet's own figures, which is also how a preview is ended.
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
    // The pet's own data goes along with the shown data, so a trial piece can be set against what
    // the pet has now.
    figures_.show(*shown, pet ? pet->getPetData() : nullptr);
    // The figures move to the dash's real edges, as its width depends on the text scale.
    leastAttack_->setPositionX(attackDash_->getBoundingBox().minX());
    mostAttack_->setPositionX(attackDash_->getBoundingBox().maxX());
}

// Creates the bag box on the first call and refills it on later ones.
void PetEquipLayer::updateBag() {
    if (!bagBox_) {
        bagBox_ = BagBox::createWithListener(this, BagBox_Type::Bag);
        const float bottom = bottomInset() + pictureSize("ui_banner_package_bottom.png").height + 10;
        place(this, bagBox_, {windowCentre().x, bottom + heightOf(bagBox_) / 2}, 1);
        destroySelection_.showStep(DestroySelection::Step::Begin);
    }
    GoodsList goods = EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Bag);
    // Worn pieces already show on the pet's panel, so they are left out of the bag.
    std::erase_if(goods, [](const GoodsData* entry) { return entry->isWear; });
    bagBox_->updateBag(goods);
    updateDisableGoods();
}

// A cell is enabled when its goods can be used, the hero isn't busy and the piece is for pets.
// Only the cells of the page on show are handled.
void PetEquipLayer::updateDisableGoods() {
    for (GoodsView* cell : bagBox_->pageGoodsViews) {
        GoodsData* goods = cell->getGoodsData();
        cell->setDisable(!(goods->judgeUse() && !heroBusy && isForPets(goods)));
    }
}

void PetEquipLayer::detailBoxCallback(GoodsData* goods) {
    // Cells are matched by have_id, and the search ends at the first match; goods not on this page
    // change nothing.
    for (GoodsView* cell : bagBox_->pageGoodsViews)
        if (cell->getGoodsData()->have_id == goods->have_id) return cell->updateView();
}

// What the shared tab asks of the pet's

GoodsView* PetEquipLayer::getSelectEquipedView(Vec2 point) const { return attachedCellAt(wornViews, point); }

void PetEquipLayer::refreshGoods() {
    updatePetData();
    updateBag();
}

// Returns true when the drop was dealt with. Unworn pieces can only go to the pet and worn ones
// only to the bag, so a cell that overlaps both areas still has one outcome.
bool PetEquipLayer::dropOnTarget(GoodsView* cell) {
    EquipmentData* piece = cell->getGoodsData()->asEquipment();
    if (!piece || cell->getGoodsData()->goodsType != GOODS_TYPE::Equipment) return false;
    const Rect area = cell->getCellRect();
    EquipmentManager& inventory = *EquipmentManager::getInstance();
    if (area.intersects(areaOf(petPanel)) && !piece->isWear) {
        shownPet->wearEquipment(piece);
        // Pet and inventory must both know of the piece before refreshGoods, which rebuilds the
        // panel and bag from the inventory. markWorn comes last because it searches the refreshed
        // worn cells.
        inventory.wearEquipment(piece, shownPet->getPetId());
        refreshGoods();
        markWorn(piece, wornViews);
        return true;
    }
    if (!area.intersects(areaOf(bagBox_)) || !piece->isWear) return false;
    // The removal itself is handed over as a callback, so takeOffIntoBag decides whether it runs.
    // The captured inventory refers to the manager itself, not to a local copy.
    return takeOffIntoBag(piece, [this, piece, &inventory] {
        shownPet->takeOffEquipment(piece);
        inventory.takeOffEquipment(piece, 0);
        refreshGoods();
    });
}
