#include "Layer/shops/TolmShopLayer.h"

#include "Layer/common/GameStatusLayer.h"
#include "Layer/goods/GoodsView.h"
#include "foundation/UMengUtil.h"
#include "managers/run/GameLogic.h"
#include "managers/shops/TolmShopManager.h"
#include "map/objects/NPCNode.h"
#include "roles/FloorView.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTitleText = 521059;

constexpr std::pair<int, COST_CRYSTAL> kReportedPotions[] = {
    {90030, COST_CRYSTAL::SmallLifePotion},   {90040, COST_CRYSTAL::MediumLifePotion},
    {90050, COST_CRYSTAL::LargeLifePotion},   {90060, COST_CRYSTAL::SmallMagicPotion},
    {90070, COST_CRYSTAL::MediumMagicPotion}, {90080, COST_CRYSTAL::LargeMagicPotion},
    {90110, COST_CRYSTAL::SuperLifePotion},   {90120, COST_CRYSTAL::SuperMagicPotion},
    {90130, COST_CRYSTAL::EnergyPotion}};

template <class Role>
void beckon(Node* node, bool beckoning) {
    if (auto* role = dynamic_cast<Role*>(node)) beckoning ? role->beginDraggingAnim() : role->stopDraggingAnim();
}

}  // namespace

bool TolmShopLayer::init() {
    if (!ShopLayer::init()) return false;
    createJuckMenu(1);
    return true;
}

Node* TolmShopLayer::createShopNode() {
    Node* counter = createCounter("ui_tolmshop_banner.png");
    Label* title = addTitle(counter, kTitleText, {.german = 0.8f, .russian = 0.7f});
    if (GameController::getCurrentLanguage() == LANGUAGE_ENGLISH) title->setPositionY(237);
    addGoodsRow(counter);
    updateShop(false);
    place(counter, sprite("ui_tolmshop_arrow.png"), {windowCentre().x + 289, 128}, 5)->setRotation(180);
    place(counter, sprite("ui_tolmshop_arrow.png"), {windowCentre().x - 289, 128}, 5);
    return counter;
}

const GoodsList& TolmShopLayer::stock() const { return TolmShopManager::getInstance()->tolmShopGoods; }

TOLM_MODE TolmShopLayer::tradingMode() const { return GameController::getInstance()->getChooseTolmMode(); }

void TolmShopLayer::takeFromStock(GoodsData* goods) {
    auto* shops = TolmShopManager::getInstance();
    goods->wasEquipment() ? shops->removeData(goods) : shops->refreshData(goods);
}

void TolmShopLayer::chargeDiamonds(const GoodsData& goods, int count, int total) {
    // Diamonds are stored at once and a run's bag is not, so they go a moment later, with a save that has the goods.
    scheduleOnce("dddd", 0.01f, [this, bought = RefPtr(&goods), count, total] {
        const sql::Transaction paymentAndGoods;
        ShopLayer::chargeDiamonds(*bought, count, total);
        GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::NextFloor);
    });
    for (const auto& [goodsId, kind] : kReportedPotions) {
        if (goodsId == goods.goods_id) UMengUtil::useCrystal(kind, count, goods.diamond);
    }
}

void TolmShopLayer::openQuantityDialog(ShopDialogLayer* dialog) { present(dialog); }

/// Whoever is about to get the goods reaches out for them.
void TolmShopLayer::handleDragging() {
    const bool dragging = touchedCell_ && touchedCell_->isDragging;
    if (cellInBag_ || !touchedCell_) beckon<NPCNode>(getOwner(), dragging);
    if (!cellInBag_ || !touchedCell_) beckon<Hero>(getVisiter(), dragging);
}

void TolmShopLayer::nodeWillHide() {
    if (GameStatusLayer* bars = GameStatusLayer::existing()) bars->refreshAllStatus();
    floorView().refreshItemChoice();
}
