/*
 * Shows the hero's figure and worn goods, the attribute figures and the bag's contents on one
 * screen. Goods on trial pass through tryEquip, which picks the record to show and sends it both
 * to the figures and to the status bars; without a trial the hero's own record is shown. The bag
 * is refilled on its update event, and its cells are then disabled afresh. While the hero fights,
 * flees or is dead, busy_ keeps goods cells disabled.
 */
#include "Layer/bag/BagEquipLayer.h"

#include "Layer/bag/BagGuides.h"
#include "Layer/common/GameStatusLayer.h"
#include "data/EquipmentData.h"
#include "data/HeroData.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/CurrentHero.h"
#include "managers/tavern/MammoxBarManager.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

bool isHeroBusy() {
    // Without a current hero nothing is blocked.
    if (!currentHero()) return false;
    const HERO_STATUS status = currentHero()->getHeroStatus();
    return status == HERO_STATUS::Fighting || status == HERO_STATUS::Fleeing || status == HERO_STATUS::Dead;
}

bool isForPets(GoodsData* goods) { return goods->asEquipment() && goods->asEquipment()->isPetEquipment(); }

void previewOnStatusBars(HeroData* record) {
    // Does nothing when there are no status bars, rather than asking for an instance just for a
    // preview.
    if (GameStatusLayer* bars = GameStatusLayer::existing()) bars->tryRefresh(record, nullptr);
}

Hero* createFigure() {
    // This figure is separate from currentHero(), so the idle pose and the fashion setting are
    // applied to a model that serves for display here.
    Hero* figure = Hero::create(1.2f, MammoxBarManager::getInstance()->getSetOffRace());
    figure->initSide(false, true);
    figure->setAbleToDisplayFashion(true);
    figure->bagHeroIdle();
    figure->refreshStoredModel();
    return figure;
}

}  // namespace

BagEquipLayer::BagEquipLayer() = default;

bool BagEquipLayer::init() {
    loadGoodsSheets();
    loadSheets({"game_ui_package_equip.plist", "general_icon_skill.plist"});
    // Must be known before createView, whose call to updateBag already disables cells by it.
    busy_ = isHeroBusy();

    createView();
    createRaceView();
    updateHeroData();
    tryEquip(nullptr);

    detailBox_ = GoodsDetailBox::createWithListener(this, GoodsDetailBox_Type::Bag);
    place(this, detailBox_, {windowSize().width - widthOf(detailBox_) / 2 - 14, heroPanel_->getPositionY()});
    listenToTouches();
    return true;
}

void BagEquipLayer::createView() {
    GameStatusLayer* bars = GameStatusLayer::getInstance();
    // The status bars are a shared instance, so they have to leave their present parent before
    // this layer can take them. The false asks for no cleanup, as they go on being used.
    bars->removeFromParent(false);
    bars->setType(STATUS_TYPE::Bag);
    place(this, bars, {32, -12}, 999);

    const float figuresBottom = createFigures();
    const Rect rule =
        place(this, sprite("ui_banner_equipment_top.png"), {windowCentre().x, figuresBottom}, anchor::kTop)
            ->getBoundingBox();

    listen(BAG_UPDATE_EVENT, [this] { updateBag(); });
    // Creates bagBox_ on this first call; the hero panel's height is worked out from the box right
    // after.
    updateBag();

    const float gridTop = bagBox_->getPositionY() + heightOf(bagBox_) / 2;
    // Puts the panel about midway between rule and grid. With a rule from 700 to 720 and a grid
    // top of 310, the gap is 400 and the panel's centre 710 - 200 = 510.
    createHeroPanel(rule.centre().y - std::abs(gridTop - 10 - rule.minY()) / 2);
    exclusiveHighlight_ = place(this, hidden(sprite("ui_banner_equipment_highlight_02.png")), {}, 10);
}

float BagEquipLayer::createFigures() {
    const float top = safeArea().maxY();
    const Rect attack = place(this, sprite("symbol_gaming_atk.png"), {30, top - 170}, anchor::kLeft)->getBoundingBox();
    const Rect defence =
        place(this, sprite("symbol_gaming_def.png"), {attack.centre().x, attack.minY() - 5}, anchor::kTop)
            ->getBoundingBox();
    const Vec2 magic = place(this, sprite("symbol_gaming_int.png"), defence.centre() + Vec2{90, 0})->getPosition();

    const Vec2 dash = attack.centre() + Vec2{90, 0};
    // The two attack values are anchored towards the dash, so longer numbers grow away from it on
    // either side.
    leastAttack_ = place(this, figures_.add(AttributeFigures::kLeastAttack), dash - Vec2{6, 0}, anchor::kRight);
    attackDash_ = place(this, textLabel("-", leastAttack_->getScale(), kDarkInk), dash);
    mostAttack_ = place(this, figures_.add(AttributeFigures::kMostAttack), dash + Vec2{4, 0}, anchor::kLeft);
    place(this, figures_.add(AttributeFigures::kDefence), defence.centre() + Vec2{50, 0});
    place(this, figures_.add(AttributeFigures::kMagic), magic + Vec2{50, 0});

    secondaryFigures_ = place(this, Node::create(), {});
    const float rowGap = GameController::getCurrentLanguage() == LANGUAGE_ENGLISH ? 0 : 2;
    figures_.buildGrid(secondaryFigures_,
                       {.top = top - 39, .rowGap = rowGap, .captionLeft = {260, 450}, .valueCentre = {400, 590}});
    const float elementsX = 237 + pictureSize("symbol_monsterattribute_fire_1.png").width / 2;
    figures_.buildElements(secondaryFigures_, {elementsX, attack.centre().y}, {elementsX, defence.centre().y});
    // The lower edge of the defence symbol is where createView hangs the rule.
    return defence.minY();
}

void BagEquipLayer::createHeroPanel(float y) {
    figure_ = createFigure();
    // The panel starts without goods; updateHeroData fills it with the worn ones.
    heroPanel_ = HeroPanel::createWithAdapterAndHero({}, figure_, this);
    place(this, heroPanel_, {50 + widthOf(heroPanel_) / 2, y}, 1);
    panelHighlight = place(this, hidden(scaled(sprite("ui_banner_equipment_highlight.png"), heroPanel_->getScale())),
                           heroPanel_->getPosition());
}

void BagEquipLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // The flag is set on the first appearance even if the bag is not full, so the guide is
    // considered just once for this layer.
    if (!std::exchange(appeared_, true) && EquipmentManager::getInstance()->judgeBagFull())
        scheduleOnce(0.01f, [this] { selGuide(); });
}

void BagEquipLayer::selGuide() {
    // The guide can outlast this layer, so its callback is tied to the layer's life.
    showGuide(BagGuide::FullBag, worldPositionOf(destroySelection_.button()),
              whileAlive(this, [this] { bagBox_->trigerGuide(); }));
}

void BagEquipLayer::updateHeroData() {
    Hero* hero = currentHero();
    if (!hero) return;
    // The attributes are refreshed first, so that tryEquip shows current values.
    hero->refreshAttrData();
    tryEquip(nullptr);

    heroPanel_->updateView(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Worn));
    refreshGoblinEquipNode();
    for (GoodsView* cell : heroPanel_->equipViews) cell->setDisable(busy_);
    for (GoodsView* cell : exclusiveCells_) cell->setDisable(busy_);
}

void BagEquipLayer::updateBag() {
    // The box and the destroy menu are made once; later update events just refill the box.
    if (!bagBox_) {
        bagBox_ = BagBox::createWithListener(this, BagBox_Type::Bag);
        const float bottom = bottomInset() + 10 + pictureSize("ui_banner_package_bottom.png").height;
        place(this, bagBox_, {windowCentre().x, bottom + heightOf(bagBox_) / 2}, 1);
        createDestroyMenu(DestroySelection::Step::Begin);
    }
    GoodsList goods = EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Bag);
    // Worn goods are left out here because the hero panel shows them.
    std::erase_if(goods, [](const GoodsData* entry) { return entry->isWear; });
    bagBox_->updateBag(goods);
    updateDisableGoods();
}

void BagEquipLayer::updateDisableGoods() {
    for (GoodsView* cell : bagBox_->pageGoodsViews) {
        GoodsData* goods = cell->getGoodsData();
        // Goods are disabled when they cannot be used, while the hero is busy, or when they are
        // meant for pets.
        cell->setDisable(!goods->judgeUse() || busy_ || isForPets(goods));
    }
}

void BagEquipLayer::tryEquip(GoodsView* cell) {
    Hero* hero = currentHero();
    if (!hero) return;
    // No cell, goods for pets or a trial that yields no record all lead back to the hero's own
    // data, so tryEquip(nullptr) ends a preview.
    HeroData* trial = cell && !isForPets(cell->getGoodsData()) ? hero->tryGoodsData(cell->getGoodsData()) : nullptr;
    HeroData* record = trial ? trial : hero->getHeroData();
    updateAttrData(record);
    previewOnStatusBars(record);
}

void BagEquipLayer::updateAttrData(HeroData* record) {
    if (!record) return;
    shownRecord_ = record;
    // The hero's own record goes along as the second argument, whether or not a trial is being
    // shown.
    figures_.show(*record, currentHero() ? currentHero()->getHeroData() : nullptr);
    // Both values are set against the dash's edges again after the figures have changed.
    leastAttack_->setPositionX(attackDash_->getBoundingBox().minX());
    mostAttack_->setPositionX(attackDash_->getBoundingBox().maxX());
}

void BagEquipLayer::detailBoxCallback(GoodsData* goods) {
    for (GoodsView* cell : bagBox_->pageGoodsViews) {
        // Goods are matched by have_id, not by pointer. The first match is refreshed and ends the
        // search; goods without a cell on the page change nothing.
        if (cell->getGoodsData()->have_id == goods->have_id) return cell->updateView();
    }
}
