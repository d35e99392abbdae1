// The errands of a run, on the floor where it starts: a relic's goods and a revival, each bought with coupons, a boost
// drunk from the bag, the reward of the floor's stairs, and a ware bought for gold from the merchant.
//
// The run's holdings are held to the run's ledger as on any floor; the errand writes down what it may leave of the
// rest, the coupons at the service, the spends credited and the goods still owed, before its spend and after it. A
// kill leaves a run to continue, and the next town must have settled the spend as the service took it.

#include <fmt/format.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/BagBox.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/relic/RelicCell.h"
#include "Layer/shops/ShopScrollLayer.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/inventory/Inventory.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/StairsReward.h"
#include "managers/shops/ShopRules.h"
#include "managers/shops/TolmShopManager.h"
#include "map/model/FloorCodes.h"
#include "map/model/MapManager.h"
#include "platform/UPManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "tests/support/driver/Setups.h"
#include "tests/support/driver/Steering.h"
#include "tools/soak/Errand.h"
#include "tools/soak/Jobs.h"
#include "tools/soak/Victim.h"
#include "widgets/Builders.h"

using namespace engine;
using enum Ledger::Entry;

namespace {

constexpr float kPatience = 15;
constexpr char kRevive[] = "ui_btn_gaming_dead_revival.png", kBuy[] = "ui_btn_relic_buy.png";
constexpr char kReviveVideo[] = "ui_btn_gaming_dead_free.png";
constexpr char kSelect[] = "ui_btn_relic_select.png";
constexpr std::size_t kMostPicks = 3;
/// The first revival of a save is free; the next is paid.
constexpr int kMostFalls = 2;
constexpr int kBagPages = 3;
constexpr char kStairsPanel[] = "DownstairsChoiceLayer", kGoDown[] = "ui_btn_godownstairs.png";
constexpr char kVideo[] = "ui_btn_godownstairs1.png";

GameController& game() { return *GameController::getInstance(); }

}  // namespace

void Victim::runDungeonErrand() {
    const Errand& errand = *errandInTurn();
    ++turnsTried_;
    settle();
    // The player leaves the game a moment, which saves the run: the errand starts from what the save holds.
    driver_.enterBackground();
    ledger_.note(Saved, runHoldings());
    driver_.enterForeground();
    noteRunErrandBegins();
    ledger_.note(MayLast, spendsAndLasting());
    enter(Fuse::Phase::Errand, errand.name);
    try {
        (this->*errand.play)();
    } catch (const PutOff& reason) {
        tally(fmt::format("errands put off: {}", reason.what()));
    }
    settle();
    checkRelicGoodsInRun();
    checkCouponOrders();
    ledger_.note(MayLast, spendsAndLasting());
    tally(fmt::format("errands: {}", errand.name));
    if (fuse_) fuse_->finishErrand();
    // The process lives on: what the run does from here on is held to its ledger alone.
    if (!ledger_.paidChest.empty()) ledger_.note(PaidChest, "");
    if (!ledger_.merchantWare.empty()) ledger_.note(MerchantWare, "");
    ledger_.note(Lasting, lasting());
    enter(Fuse::Phase::Run, "a run");
}

void Victim::buyRelic() {
    // A run taken up after a kill may stand elsewhere.
    reach(isBossFloor(game().getCurrentFloor()), "no relic stands on the floor");
    reach(!setups::meetRelic(driver_) && driver_.until("RelicLayer", 3), "the relic does not open");
    driver_.wait(1);
    // The player picks what he likes of the offer, up to three, and pays for it.
    driver_.wait(1);
    // Those that the list shows; the last of the offer lies below its window.
    std::vector<RelicCell*> cells;
    for (Node* node : driver_.shownNodes()) {
        auto* cell = dynamic_cast<RelicCell*>(node);
        const ScrollView* list = nullptr;
        for (Node* above = cell; above && !list; above = above->getParent()) list = dynamic_cast<ScrollView*>(above);
        if (cell && list && list->getViewRect().contains(worldPositionOf(cell))) cells.push_back(cell);
    }
    const std::size_t picks = 1 + random_() % kMostPicks;
    for (std::size_t pick = 0; pick < std::min(picks, cells.size()); ++pick) {
        driver_.tap(cells[pick]);
        driver_.wait(0.5f);
        (void)driver_.tap(kSelect);
        driver_.wait(0.3f);
    }
    // The goods come to the bag at once: with no room for them they would be let go, which no ledger could tell from
    // goods lost, so the player buys only what fits.
    GoodsList chosen;
    for (const RelicCell* cell : cells)
        if (cell->isSelectRelic()) chosen.push_back(cell->goods);
    if (!inventory().judgeJoinBag(chosen)) {
        driver_.back();
        reach(false, "the bag has no room for the relic's goods");
    }
    const int coupons = serverCoupons();
    if (!driver_.tap(kBuy)) {
        driver_.back();
        reach(false, "the relic offers nothing to buy");
    }
    driver_.wait(0.5f);
    // A question on the picks left comes first, then the price.
    answerTips();
    require(driver_.until([this] { return couponSpendsSettled(); }, kPatience), "the relic's price is not answered");
    driver_.wait(1);
    // The goods come to the bag, or are let go when it is full.
    answerTips();
    for (int closes = 0; closes < 3 && driver_.sees("RelicLayer"); ++closes) {
        driver_.back();
        driver_.wait(0.5f);
        answerTips();
    }
    require(!driver_.sees("RelicLayer"), "the relic does not close");
    tally(serverCoupons() != coupons ? "relics bought with coupons" : "relics with too few coupons");
}

void Victim::reviveForCoupons() {
    // The hero can fall only as he really is.
    DataController::setHeroInvincible(false);
    DataController::setHeroATKMax(false);
    const auto risen = [] {
        DataController::setHeroInvincible(true);
        DataController::setHeroATKMax(true);
    };
    bool paid = false;
    for (int falls = 0; falls < kMostFalls && !paid; ++falls) {
        // A revival that the coupons cannot pay for would lead to the store, and the run would end: the player does
        // not fall then.
        if (serverCoupons() < game().calculationReviveDiamond()) {
            risen();
            reach(false, "too few coupons for a revival");
        }
        if (setups::fall(driver_) || !driver_.until(kRevive, kPatience)) {
            risen();
            reach(false, "the hero does not fall");
        }
        driver_.wait(0.5f);
        const int price = game().calculationReviveDiamond();
        require(driver_.tap(kRevive), "the death screen offers no revival");
        driver_.wait(0.5f);
        answerTips();
        require(driver_.until([this] { return couponSpendsSettled() && !driver_.sees("GameReviveLayer"); }, kPatience),
                "the death screen stays");
        require(driver_.until([] { return currentHero() && currentHero()->getHeroStatus() != HERO_STATUS::Dead; },
                              kPatience),
                "the hero does not rise");
        paid = price > 0;
        tally(paid ? "revivals bought with coupons" : "revivals for free");
    }
    risen();
}

void Victim::reviveForVideo() {
    reach(UPManager::getInstance()->isReady(AdEventType::Revive), "the revival's videos of the day are spent");
    // The hero can fall only as he really is.
    DataController::setHeroInvincible(false);
    DataController::setHeroATKMax(false);
    const auto risen = [] {
        DataController::setHeroInvincible(true);
        DataController::setHeroATKMax(true);
    };
    if (setups::fall(driver_) || !driver_.until(kReviveVideo, kPatience)) {
        risen();
        reach(false, "the hero does not fall");
    }
    driver_.wait(0.5f);
    const int watched = DataController::getADRebirtNum(), revivals = GameController::getRevivalTimes();
    require(driver_.tap(kReviveVideo), "the death screen offers no video");
    // The stand-in's video ends at once; the revival is kept a moment later, before he rises.
    driver_.wait(1);
    require(!driver_.sees(localText(kNotSavedText)), "the revival for a video is not saved");
    require(
        driver_.until([] { return currentHero() && currentHero()->getHeroStatus() != HERO_STATUS::Dead; }, kPatience),
        "the hero does not rise");
    risen();
    require(DataController::getADRebirtNum() == watched + 1 && GameController::getRevivalTimes() == revivals + 1,
            "the revival's video is not counted with the revival");
    tally("revivals for a video");
}

void Victim::drinkBoost() {
    // A boost whose buff the run holds already is not drunk: the player looks for one of another kind.
    const auto drinkable = [](const GoodsData* goods) {
        return goods && isBoost(goods->itemType) && goods->have_num > 0 && goods->judgeUse() &&
               !TolmBuffManager::getInstance()->getBuffDataByBuffId(boostBuffOf(goods->itemType));
    };
    reach(driver_.tap("ui_icon_package.png") && driver_.until("BagEquipLayer", 3), "the bag does not open");
    driver_.wait(0.5f);
    const GoodsView* boost = nullptr;
    for (int page = 1; page <= kBagPages && !boost; ++page) {
        (void)driver_.tap(fmt::format("ui_btn_equipment_page{}_0.png", page));
        driver_.wait(0.3f);
        for (const GoodsView* cell : driver_.find<BagBox>()->pageGoodsViews)
            if (!boost && drinkable(cell->getGoodsData())) boost = cell;
    }
    if (!boost) {
        (void)driver_.tap("ui_icon_package_back.png");
        reach(false, "the bag holds no boost to drink");
    }
    const int buffId = boostBuffOf(boost->getGoodsData()->itemType);
    // Used by a double tap.
    const Vec2 place = worldPositionOf(boost);
    driver_.tap(place);
    driver_.tap(place);
    driver_.wait(1);
    answerTips();
    require(driver_.tap("ui_icon_package_back.png") && driver_.until([this] { return !driver_.sees("BagEquipLayer"); }),
            "the bag does not close");
    tally(TolmBuffManager::getInstance()->getBuffDataByBuffId(buffId) ? "boosts drunk" : "boosts not drunk");
}

void Victim::openFirstWingsBox() {
    TreasureItemManager& loot = *TreasureItemManager::getInstance();
    // The wings are counted out in the normal mode alone, and the first box of a save holds them.
    reach(game().getChooseTolmMode() == TOLM_MODE_NORMAL, "the wings are counted out in the normal mode alone");
    GoodsData* wings = inventory().createEquipmentOrItem(TOLM_MODE_NORMAL, kWingsGoodsId);
    reach(wings && inventory().judgeJoinBag(GoodsList{wings}), "the bag has no room for the wings");
    if (!loot.getIsFirstPlayGetWings()) {
        // As a save that has not found them yet: the run's commit, when the game leaves for a moment, keeps it so.
        // That commit prepares the save, and is no moment of the errand: one kept before it would hold the wings found
        // without them, as the errand began.
        const FuseAside preparing(fuse_);
        loot.setIsFirstPlayGetWings(true);
        driver_.enterBackground();
        ledger_.note(Saved, runHoldings());
        driver_.enterForeground();
    }
    const int before = inventory().getUseItemNum(kWingsGoodsId);
    reach(!setups::meetWingsBox(driver_), "no cell for a wings box beside the hero");
    driver_.wait(1.5f);
    answerTips();
    require(inventory().getUseItemNum(kWingsGoodsId) == before + 1 && !loot.getIsFirstPlayGetWings(),
            "the first wings box does not give the wings");
    // The run keeps them, with the box's mark, when the game leaves for a moment.
    driver_.enterBackground();
    driver_.enterForeground();
    tally("first wings found in a box");
}

void Victim::takeStairsReward() {
    // A run taken up after a kill may stand where the cards were taken already.
    reach(!stairs_reward::taken(), "the floor's stairs' cards were taken");
    const TileDatas& tiles = MapManager::getInstance()->mapData->tileDatas;
    const auto stairs = std::ranges::find_if(tiles, [](const TileData* tile) { return tile->type == TileType::Exit; });
    reach(stairs != tiles.end(), "the floor has no stairs");
    const int floor = game().getCurrentFloor();
    reach(walkTo((*stairs)->coord(), false) && driver_.until(kStairsPanel, 3), "the stairs offer no cards");
    driver_.wait(0.5f);
    // The first card comes chosen: the player keeps it, takes the second instead, or both for a video.
    const auto toggle = [this](int card) {
        require(driver_.tap(fmt::format("ui_downstairs_card_01.png#{}", 2 - card)),
                "the stairs' card cannot be chosen");
        driver_.wait(0.2f);
    };
    const auto choice = random_() % 3;
    if (choice == 1) toggle(0);
    if (choice != 0) toggle(1);
    require(driver_.tap(choice == 2 ? kVideo : kGoDown), "the stairs' panel cannot be left with a reward");
    // The reward's notice, or the full bag's question, whose goods are let go.
    settle();
    require(driver_.until([&] { return game().getCurrentFloor() != floor && !driver_.sees(kStairsPanel); }, kPatience),
            "the stairs are not taken");
    tally(choice == 2 ? "stairs' rewards taken with both cards" : "stairs' rewards taken with one card");
}

namespace {

/// The kind of goods in the bag, and on the merchant's list, by their sums.
int countOf(const GoodsList& goods, int goodsId) {
    int count = 0;
    for (const GoodsData* held : goods)
        if (held->goods_id == goodsId) count += held->have_num;
    return count;
}

/// The pass's tasks of gold spent as the save holds them: what they count together, and how many of them a payment
/// still advances.
std::pair<int, int> passGoldTasks() {
    const AdventureLicenseManager& pass = *AdventureLicenseManager::getInstance();
    const sql::Rows rows = sql::query("select task from table_adventure_license where id = 1");
    int spent = 0, open = 0;
    for (const std::string& record : GameController::split(rows.empty() ? "" : rows.front().getString("task"), ",")) {
        const std::vector<std::string> parts = GameController::split(record, ";");
        if (parts.size() < 3 ||
            pass.battlePassTaskConfig[parts[0]]["type"].asInt() != static_cast<int>(PassTaskType::SpendGold))
            continue;
        spent += std::stoi(parts[1]);
        if (parts[2] != "1") ++open;
    }
    return {spent, open};
}

/// "gold count stock spent": the run's purse, the ware in the bag and on the merchant's list, and the gold that the
/// pass counts as spent.
std::string wareState(int gold, int count, int stock, int spent) {
    return fmt::format("{} {} {} {}", gold, count, stock, spent);
}
std::string wareState(int goodsId) {
    return wareState(game().getGold(TOLM_MODE_NORMAL), countOf(inventory().getGoodsVec(GOODS_TYPE::Bag), goodsId),
                     countOf(TolmShopManager::getInstance()->tolmShopGoods, goodsId), passGoldTasks().first);
}

}  // namespace

void Victim::buyFromMerchant() {
    static constexpr Vec2 kBesidePanels{150, 560};
    const auto leave = [this] {
        driver_.tap(kBesidePanels);
        driver_.wait(1);
        answerTips();
    };
    GoodsData* ware = nullptr;
    int price = 0;
    {
        // The trial's own preparation: the merchant beside the hero and gold enough, with which the run is saved while
        // his screen is open. The errand's moments are the purchase and the run's next save alone, so that a kill
        // finds the ware on his list with the gold or in the bag without it.
        const FuseAside preparing(fuse_);
        reach(!setups::meetMerchant(driver_) && driver_.until("ShopScrollLayer", 3), "the merchant does not open");
        driver_.wait(1);
        // A stack sold for gold, of which one is bought.
        for (const GoodsView* cell : driver_.find<ShopScrollLayer>()->getCells()) {
            GoodsData* offered = cell->getGoodsData();
            const ShopPrice asked = merchantPrice(*offered);
            if (!ware && asked.currency == ShopCurrency::Gold && !offered->wasEquipment() && offered->have_num > 0) {
                ware = offered;
                price = asked.amount;
            }
        }
        if (!ware || !inventory().judgeJoinBag(GoodsList{ware})) {
            leave();
            reach(false, ware ? "the bag has no room for the merchant's ware" : "the merchant sells no stack for gold");
        }
        if (game().getGold(TOLM_MODE_NORMAL) < price)
            require(game().addGold(TOLM_MODE_NORMAL, price), "the run takes no gold");
        driver_.enterBackground();
        ledger_.note(Saved, runHoldings());
        driver_.enterForeground();
    }
    const int goodsId = ware->goods_id, gold = game().getGold(TOLM_MODE_NORMAL);
    const int count = countOf(inventory().getGoodsVec(GOODS_TYPE::Bag), goodsId), stock = ware->have_num;
    const auto [spent, counting] = passGoldTasks();
    const std::string before = wareState(goodsId),
                      bought = wareState(gold - price, count + 1, stock - 1, spent + counting * price);
    {
        const FuseAside noting(fuse_);
        ledger_.note(MerchantWare, fmt::format("{} {}", goodsId, before));
    }
    const GoodsView* cell = nullptr;
    for (const GoodsView* offered : driver_.find<ShopScrollLayer>()->getCells())
        if (offered->getGoodsData() == ware) cell = offered;
    require(cell != nullptr, "the merchant's ware is not on his list");
    // Dragged into the bag; a stack asks how many, one at first.
    const Vec2 from = worldPositionOf(cell);
    driver_.drag(from, {from.x, 150});
    driver_.step(2);
    require(driver_.tap(TipsLayer::kOkPicture), "the merchant asks no quantity of his stack");
    driver_.wait(0.5f);
    require(wareState(goodsId) == bought,
            fmt::format("the purchase of {} leaves {} where it was {}", goodsId, wareState(goodsId), before));
    {
        const FuseAside noting(fuse_);
        ledger_.note(MerchantWare, fmt::format("{} {} {}", goodsId, before, bought));
    }
    // The player leaves the game a moment, which saves the run with the ware.
    driver_.enterBackground();
    driver_.enterForeground();
    leave();
    tally("wares bought from the merchant");
}

void Victim::checkMerchantWare() {
    if (ledger_.merchantWare.empty()) return;
    std::istringstream fields(ledger_.merchantWare);
    int goodsId = 0;
    std::vector<int> states;
    require(static_cast<bool>(fields >> goodsId), "the merchant's entry cannot be read");
    for (int value = 0; fields >> value;) states.push_back(value);
    require(states.size() == 4 || states.size() == 8, "the merchant's entry cannot be read");
    const std::string before = wareState(states[0], states[1], states[2], states[3]);
    std::set<std::string> allowed{before};
    // Known once the purchase has been seen in memory.
    if (states.size() == 8) allowed.insert(wareState(states[4], states[5], states[6], states[7]));
    // The run was saved with the merchant's list before the purchase began, which holds every moment of the errand;
    // the merchant standing on the floor has read it back.
    const std::string found = wareState(goodsId);
    requireOneOf(allowed, found,
                 "in the continued run, the gold, the ware in the bag and on the merchant's list, and the pass's count "
                 "of gold spent");
    tally(found == before ? "merchant's wares found unbought" : "merchant's wares found bought and paid once");
    ledger_.note(MerchantWare, "");
}
