#include "managers/casino/DailyWheel.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "data/GoodsData.h"
#include "data/ItemData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "foundation/UMengUtil.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/casino/SignDataManage.h"
#include "managers/casino/SpinnerRecord.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

/// The lower end of each kind's share of a hundred.
constexpr int kThresholds[SpinnerRecord::kAreas] = {0, 2, 10, 13, 21, 29, 36, 46, 64, 82};
constexpr int kDiamonds = 300;
/// Bought spins that gold pays for; later ones cost diamonds or tickets.
constexpr int kGoldSpins = 4;

/// What the record owes for a kind: the amount of diamonds or stones, the goods of the area, or nothing.
int prizeOf(int kind, int area) {
    if (kind == REWARD_DIAMONDS) return kDiamonds;
    if (const int stones = DailyWheel::stoneAmount(kind)) return stones;
    return DailyWheel::isGoods(kind) ? SpinnerRecord::areaReward(area) : 0;
}

}  // namespace

int DailyWheel::kindForRoll(int roll) {
    int kind = 1;
    for (int index = 0; index < SpinnerRecord::kAreas && roll >= kThresholds[index]; ++index) kind = index + 1;
    return kind;
}

float DailyWheel::targetAngle(int direction, int area, int jitter) {
    return static_cast<float>((direction < 0 ? 20 : 380) + jitter - 36 * area);
}

int DailyWheel::progressStep() {
    const int difficulty = GameController::getInstance()->getUnlockDifficulty(TOLM_MODE_NORMAL);
    return difficulty >= 2 && difficulty <= 4 ? difficulty - 1 : 0;
}

int DailyWheel::stoneAmount(int kind) {
    const int step = 10 * progressStep();
    switch (kind) {
        case REWARD_STONES_SMALL: return 20 + step;
        case REWARD_STONES: return 30 + step;
        case REWARD_STONES_LARGE: return 40 + step;
        default: return 0;
    }
}

int DailyWheel::areaOf(const std::vector<int>& areaKinds, int kind) {
    const auto found = std::ranges::find(areaKinds, kind);
    return found == areaKinds.end() ? 1 : static_cast<int>(found - areaKinds.begin()) + 1;
}

SpinDraw DailyWheel::spin() {
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return {.outcome = SpinDraw::Unreadable};
    if (!SpinnerRecord::canRotate()) {
        together.abandon();
        return {.outcome = SpinDraw::NoSpin};
    }
    const std::vector<std::pair<int, int>> areas = recordedAreas();
    std::vector<int> areaKinds;
    for (const auto [kind, reward] : areas) areaKinds.push_back(kind);
    SpinDraw draw;
    draw.area = areaOf(areaKinds, kindForRoll(static_cast<int>(random::next() % 100)));
    draw.kind = areaKinds[draw.area - 1];

    // Goods that are not kept with the wheel, as an older game left them, are made anew from their id when handed
    // over, so only a kept one is owed by its serial.
    int serial = 0;
    if (isGoods(draw.kind)) {
        const GoodsList kept = EquipmentManager::getInstance()->getGoodsDataSave(SAVE_TYPE::Spinner);
        const WheelGoods shown = recordedPrizes(areas, kept);
        if (const auto prize = shown.find(draw.kind);
            prize != shown.end() &&
            std::ranges::any_of(kept, [&prize](const auto& each) { return each.get() == prize->second.get(); }))
            serial = prize->second->have_id;
    }

    if (!SpinnerRecord::setCanRotate(false) || !SpinnerRecord::owe(draw.kind, prizeOf(draw.kind, draw.area), serial) ||
        !SpinnerRecord::setUncounted(SpinnerRecord::uncounted() + 1))
        together.abandon();
    // The lamp of the ring, unless all are lit already.
    notActedOn(SignDataManage::getInstance()->lightForSpin(), "transaction");
    if (const sql::Commit kept = together.commit(); !kept) draw.outcome = sql::refusedAs<SpinDraw::Outcome>(kept);
    return draw;
}

namespace {

/// What a spin counts once the wheel has stopped: the achievement of a spin with a prize, the pass's task and the
/// tasks of spins. Within the hand-over's transaction; answers whether the tasks' count held.
[[nodiscard]] bool countSpin(bool withPrize) {
    if (withPrize) AchievementManager::getInstance()->doAchieveLoginTimes();
    AdventureLicenseManager::getInstance()->addTaskDegreeOfCompletion(PassTaskType::SpinWheel, 1);
    return NewTaskManager::getInstance()->updateTaskDegreeOfCompletion(
        NewTaskManager::NewTaskDegreeOfCompletionType::SpinWheel);
}

}  // namespace

SpinPrize DailyWheel::handOver(bool quietly) {
    // What is owed, and the room for it, are read in the operation that hands it over. A hand-over tried again
    // quietly, each second while the save is held, tells nothing: the first one told.
    sql::Transaction together;
    if (quietly ? !saveCycle::opened(together) : !saveCycle::openedOrTold(together))
        return SpinPrize{.outcome = SpinPrize::Unreadable};
    SpinPrize prize{.kind = SpinnerRecord::owedKind()};
    const int uncounted = SpinnerRecord::uncounted();
    if (prize.kind == 0 && uncounted == 0) {
        notActedOn(together.commit(), "unchanged");
        return prize;
    }
    const int owed = SpinnerRecord::owedReward();
    bool needsRoom = false;
    if (isGoods(prize.kind)) {
        EquipmentManager* inventory = EquipmentManager::getInstance();
        prize.goods = owedGoods(inventory->getGoodsDataSave(SAVE_TYPE::Spinner));
        if (prize.goods) needsRoom = !inventory->judgeJoinBag(GoodsList{prize.goods});
    }
    for (int spin = 0; spin < uncounted; ++spin)
        if (!countSpin(prize.kind != 0)) together.abandon();
    if (!SpinnerRecord::setUncounted(0)) together.abandon();
    if (!needsRoom) {
        switch (prize.kind) {
            case REWARD_DIAMONDS:
                if (!GameController::addDiamond(owed)) together.abandon();
                break;
            case REWARD_AGAIN:
                if (!SpinnerRecord::setCanRotate(true)) together.abandon();
                break;
            case REWARD_STONES_SMALL:
            case REWARD_STONES:
            case REWARD_STONES_LARGE:
                if (!GameController::getInstance()->addStrengtheningStone(TOLM_MODE_NORMAL, owed)) together.abandon();
                break;
            default:
                if (prize.goods &&
                    !EquipmentManager::getInstance()->addEquipmenOrItem(TOLM_MODE_NORMAL, prize.goods.get(), true))
                    together.abandon();
                break;
        }
        if (!SpinnerRecord::settle()) together.abandon();
    }
    if (const sql::Commit kept = saveCycle::committed(together); !kept) {
        prize.outcome = sql::refusedAs<SpinPrize::Outcome>(kept);
        return prize;
    }
    prize.counted = uncounted > 0;
    prize.outcome = needsRoom ? SpinPrize::NeedsRoom : prize.kind != 0 ? SpinPrize::Granted : SpinPrize::None;
    return prize;
}

sql::Commit DailyWheel::letGo() {
    sql::Transaction together;
    if (!SpinnerRecord::settle()) together.abandon();
    return saveCycle::committed(together);
}

SpinPrice DailyWheel::spinPrice(int boughtToday, int tickets) {
    if (boughtToday <= kGoldSpins) return {SpinPrice::Gold, 500 * boughtToday + 2000};
    const int diamonds = std::min(50 * boughtToday - 200, 250);
    const int ticketPrice = diamonds / 50;
    return tickets >= ticketPrice ? SpinPrice{SpinPrice::Tickets, ticketPrice}
                                  : SpinPrice{SpinPrice::Diamonds, diamonds};
}

namespace {

/// Makes a spin ready in the commit of `together`, in which it was decided, with its price, paid by `pay`, and the
/// day's count of bought spins.
sql::Commit openSpin(sql::Transaction& together, int boughtToday, const std::function<bool()>& pay) {
    if (!SpinnerRecord::setCanRotate(true) || !pay() || !SpinnerRecord::setSpins(boughtToday)) together.abandon();
    return saveCycle::committed(together);
}

}  // namespace

SpinPurchase DailyWheel::buySpin() {
    // The spins bought today set the price.
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return {SpinPurchase::Unreadable};
    const int bought = SpinnerRecord::spins();
    EquipmentManager* inventory = EquipmentManager::getInstance();
    ItemData* stack = inventory->getItem(chosenMode(), kTicketId, false);
    SpinPurchase purchase{.price = spinPrice(bought, stack ? stack->have_num : 0)};
    const int amount = purchase.price.amount;
    GameController* game = GameController::getInstance();
    if (purchase.price.currency != SpinPrice::Tickets) {
        const bool inGold = purchase.price.currency == SpinPrice::Gold;
        const int balance = inGold ? game->getGold(chosenMode()) : GameController::getDiamond(DataController::DB_NAME);
        if (balance < amount) {
            together.abandon();
            return {inGold ? SpinPurchase::TooLittleGold : SpinPurchase::TooFewDiamonds, purchase.price};
        }
    }

    const sql::Commit kept = openSpin(together, bought + 1, [&] {
        switch (purchase.price.currency) {
            case SpinPrice::Tickets: return inventory->useItem(stack, amount);
            case SpinPrice::Diamonds: return GameController::addDiamond(-amount);
            case SpinPrice::Gold: return game->addGold(chosenMode(), -amount);
        }
        return false;
    });
    if (!kept) {
        purchase.outcome = sql::refusedAs<SpinPurchase::Outcome>(kept);
    } else if (purchase.price.currency == SpinPrice::Diamonds) {
        UMengUtil::useCrystal(COST_CRYSTAL::Spin, 1, amount);
    }
    return purchase;
}

bool DailyWheel::grantVideoSpin() {
    // Part of the video's reward, whose operation answers whether the save could take it.
    sql::Transaction together;
    const int bought = SpinnerRecord::spins();
    return openSpin(together, bought, [] { return true; }).kept();
}

GoodsData* DailyWheel::makePrize(int goodsId, bool golden) {
    GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId, true, false);
    if (!goods) {
        logError("turntableAttribute: goods {} makes no record", goodsId);
        return nullptr;
    }
    if (golden) goods->gild();
    return goods;
}

bool DailyWheel::isGolden(int kind) { return kind == REWARD_GOLDEN_GOODS || kind == REWARD_SECOND_GOLDEN_GOODS; }
bool DailyWheel::isKept(int kind) { return kind == REWARD_ZONE3_GOODS || kind == REWARD_ZONE2_GOODS; }
bool DailyWheel::isGoods(int kind) { return isKept(kind) || kind == REWARD_ZONE4_GOODS || isGolden(kind); }

int DailyWheel::recordedId(int kind, const GoodsData& goods) { return isKept(kind) ? goods.have_id : goods.goods_id; }

namespace {

GoodsData* withSerial(const GoodsList& goods, int serial) {
    const auto found = std::ranges::find_if(goods, [serial](const auto& each) { return each->have_id == serial; });
    return found == goods.end() ? nullptr : found->get();
}

}  // namespace

WheelGoods DailyWheel::recordedPrizes(const std::vector<std::pair<int, int>>& areas, const GoodsList& kept) {
    WheelGoods prizes;
    std::set<int> claimed;
    for (const auto [kind, id] : areas) {
        if (GoodsData* goods = isKept(kind) ? withSerial(kept, id) : nullptr) {
            prizes[kind] = goods;
            claimed.insert(goods->have_id);
        }
    }
    // The others are named by their goods id alone. Each takes the goods of that id drawn last that no other area
    // took, the kinds in the reverse order of the draw, so that goods still owed from an earlier day, or a second
    // golden prize of the same id, are not taken for the day's.
    for (const int kind : {REWARD_ZONE4_GOODS, REWARD_SECOND_GOLDEN_GOODS, REWARD_GOLDEN_GOODS}) {
        for (const auto [areaKind, id] : areas) {
            if (areaKind != kind || prizes.contains(kind)) continue;
            GoodsData* latest = nullptr;
            for (GoodsData* goods : kept) {
                if (goods->goods_id == id && !claimed.contains(goods->have_id) &&
                    (!latest || goods->have_id > latest->have_id))
                    latest = goods;
            }
            if (GoodsData* goods = latest ? latest : makePrize(id, isGolden(kind))) {
                prizes[kind] = goods;
                claimed.insert(goods->have_id);
            }
        }
    }
    return prizes;
}

GoodsData* DailyWheel::owedGoods(const GoodsList& kept) {
    const int kind = SpinnerRecord::owedKind();
    if (!isGoods(kind)) return nullptr;
    const int reward = SpinnerRecord::owedReward();
    if (isKept(kind)) return withSerial(kept, reward);
    if (const int serial = SpinnerRecord::owedSerial()) return withSerial(kept, serial);
    return makePrize(reward, isGolden(kind));
}
