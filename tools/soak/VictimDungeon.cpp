// The errands of a run, on the floor where it starts: a relic's goods and a revival, each bought with coupons, a boost
// drunk from the bag, and the reward of the floor's stairs.
//
// The run's holdings are held to the run's ledger as on any floor; the errand writes down what it may leave of the
// rest, the coupons at the service, the spends credited and the goods still owed, before its spend and after it. A
// kill leaves a run to continue, and the next town must have settled the spend as the service took it.

#include <fmt/format.h>

#include "Layer/goods/BagBox.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/relic/RelicCell.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/inventory/Inventory.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/StairsReward.h"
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
