#include "managers/run/StairsReward.h"

#include <algorithm>
#include <map>
#include <span>
#include <utility>

#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/CountsBefore.h"
#include "map/model/MapData.h"
#include "map/model/MapManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/GameServices.h"
#include "state/RewardCurrencies.h"
#include "state/StoredManager.h"

namespace stairs_reward {

namespace {

/// From gold to pet books: the currencies that a card can name.
std::span<const RewardCurrency> currencies() { return rewardCurrencies().first(7); }

bool isCurrency(int id) { return std::ranges::count(currencies(), id, &RewardCurrency::id) > 0; }

bool isBuff(int id) { return static_cast<bool>(game().tolmEventBuffConfig[id]); }

/// What the chosen cards give besides buffs, goods and currencies by id. It goes to the normal mode, whatever mode
/// the run is in.
class Prize {
public:
    void add(int id, int count) { counts_[id] += count; }
    bool empty() const { return counts_.empty(); }

    /// Goods made from an id that makes none are left out; equipment comes piece by piece.
    GoodsList makeGoods() const {
        EquipmentManager& bag = *EquipmentManager::getInstance();
        GoodsList list;
        for (const auto [id, count] : counts_) {
            GoodsData* goods = isCurrency(id) ? nullptr : bag.createEquipmentOrItem(TOLM_MODE_NORMAL, id);
            if (!goods) continue;
            if (goods->wasEquipment()) {
                for (int piece = 0; piece < count; ++piece)
                    list.emplace_back(piece == 0 ? goods : bag.createEquipmentOrItem(TOLM_MODE_NORMAL, id));
            } else {
                goods->setHaveNum(count);
                list.emplace_back(goods);
            }
        }
        // Goods won in the dungeon are not golden.
        for (GoodsData* goods : list) goods->setGoldPoint(!inDungeon());
        return list;
    }

    std::vector<int> amounts() const {
        std::vector<int> amounts;
        for (const RewardCurrency& currency : currencies())
            amounts.push_back(counts_.contains(currency.id) ? counts_.at(currency.id) : 0);
        return amounts;
    }

private:
    std::map<int, int> counts_;
};

/// The hero's buffs as they were: a run keeps them in memory until its commit.
class BuffsBefore {
public:
    BuffsBefore() : heroBuffs_(buffs().heroBuffs), timed_(buffs().heroDurationBuffs) {
        for (const BuffPtr& buff : heroBuffs_) values_.emplace_back(buff, *buff);
    }

    void putBack(const std::vector<int>& granted) const {
        for (const int id : granted) buffs().removeBuff(id);
        buffs().heroBuffs = heroBuffs_;
        buffs().heroDurationBuffs = timed_;
        for (const auto& [buff, value] : values_) *buff = value;
        buffs().updateBuffAttribute(true);
        for (const int id : granted) {
            if (BuffData* old = buffs().getBuffDataByBuffId(id))
                buffs().updateBuffLayerIcon(TolmBuffManager::kAddIcon, old);
        }
    }

private:
    static TolmBuffManager& buffs() { return *TolmBuffManager::getInstance(); }

    BuffList heroBuffs_;
    BuffList timed_;
    std::vector<std::pair<BuffPtr, BuffData>> values_;
};

/// The currencies as they were, to take back what a refused commit credited to memory.
class CurrenciesBefore {
public:
    CurrenciesBefore() {
        for (const RewardCurrency& currency : currencies()) held_.push_back(currency.held());
    }

    void putBack() const {
        for (std::size_t i = 0; i < held_.size(); ++i) {
            const RewardCurrency& currency = currencies()[i];
            const int gained = currency.held() - held_[i];
            if (gained == 0) continue;
            // Credited gold counts for the achievements and spent gold for the pass.
            currency.id == rewardId::kGold ? game().takeBackGold(TOLM_MODE_NORMAL, gained) : currency.grant(-gained);
        }
    }

private:
    std::vector<int> held_;
};

void markTaken(bool taken) {
    if (MapData* floor = MapManager::getInstance()->mapData.get()) floor->stairsRewardTaken = taken;
}

}  // namespace

bool taken() {
    const MapData* floor = MapManager::getInstance()->mapData.get();
    return floor && floor->stairsRewardTaken;
}

std::string cardsToOffer() {
    if (taken()) {
        DataController::setNextTolmRewardIDs("");
        return {};
    }
    std::string cards = DataController::getNextTolmRewardIDs();
    if (cards.empty()) cards = game().getDownstairsChoiceReward();
    if (!cards.empty()) DataController::setNextTolmRewardIDs(cards);
    return cards;
}

Reward take(const std::vector<Card>& chosen, bool forfeitGoods) {
    Reward reward;
    // What the run holds before anything is decided, to be put back when the save does not keep it.
    EquipmentManager& bag = *EquipmentManager::getInstance();
    const EquipmentManager::Held bagBefore = bag.held();
    const BuffsBefore buffsBefore;
    const CurrenciesBefore currenciesBefore;
    const CountsBefore counts;
    sql::Transaction whole;
    if (!saveCycle::openedOrTold(whole)) {
        reward.outcome = Outcome::Unreadable;
        return reward;
    }
    Prize prize;
    for (const Card& card : chosen) {
        if (isBuff(card.id)) {
            reward.buffs.push_back(card.id);
        } else {
            prize.add(card.id, card.count);
            reward.shown = true;
        }
    }
    if (!forfeitGoods) {
        reward.goods = prize.makeGoods();
        reward.amounts = prize.amounts();
    }
    if (!reward.goods.empty() && !bag.judgeJoinBag(reward.goods)) {
        whole.abandon();
        reward.outcome = Outcome::BagFull;
        return reward;
    }
    if (forfeitGoods) reward.amounts = std::vector<int>(currencies().size(), 0);

    for (const int buff : reward.buffs) TolmBuffManager::getInstance()->addBuff(buff);
    if (!reward.goods.empty() && !bag.addEquipmentOrItemVec(TOLM_MODE_NORMAL, reward.goods, true)) whole.abandon();
    grantRewardCurrencies(reward.amounts);
    markTaken(true);
    if (!gameServices().commitAllDataToDb()) whole.abandon();
    const sql::Commit kept = whole.commit();
    if (kept) {
        DataController::setNextTolmRewardIDs("");
        return reward;
    }

    markTaken(false);
    bag.putBack(bagBefore);
    buffsBefore.putBack(reward.buffs);
    currenciesBefore.putBack();
    counts.putBack();
    reward.outcome = sql::refusedAs<Outcome>(kept);
    return reward;
}

std::vector<TIPS_CURRENCY_TYPE> currencyKinds() { return viewSlotsOf(currencies()); }

}  // namespace stairs_reward
