/*
 * Ties each reward id that names a currency to its view slot and to plain functions that add to
 * and read its balance in `GameController`. One constant table serves the lookup by id, the span
 * handed to callers and the granting of a whole set of amounts, so its row order decides the order
 * of grants.
 */
#include "state/RewardCurrencies.h"

#include <algorithm>
#include <cstddef>

#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "state/GameController.h"

namespace {

// The method is a template argument, not a captured value, so each instance is an ordinary
// function whose address fits `RewardCurrency::grant`.
template <bool (GameController::*Add)(TOLM_MODE, int)>
[[nodiscard]] bool inNormalMode(int amount) {
    return (GameController::getInstance()->*Add)(TOLM_MODE_NORMAL, amount);
}

template <int (GameController::*Get)(TOLM_MODE) const>
int heldInNormalMode() {
    return (GameController::getInstance()->*Get)(TOLM_MODE_NORMAL);
}

// `getDiamond` takes a database name instead of a mode, so `heldInNormalMode` cannot wrap it.
int diamondsHeld() { return GameController::getDiamond(DataController::DB_NAME); }

// Static storage keeps the spans and pointers given out below valid for the whole program. Ids
// must stay unique, since the lookup stops at the first match.
constexpr RewardCurrency kCurrencies[] = {
    {rewardId::kGold, TIPS_CURRENCY_TYPE::Gold, inNormalMode<&GameController::addGold>,
     heldInNormalMode<&GameController::getGold>},
    {rewardId::kDiamonds, TIPS_CURRENCY_TYPE::Diamond, GameController::addDiamond, diamondsHeld},
    {rewardId::kOrdinaryMaterial, TIPS_CURRENCY_TYPE::OrdinaryMaterial, inNormalMode<&GameController::addErmn>,
     heldInNormalMode<&GameController::getErmn>},
    {rewardId::kSeniorMaterial, TIPS_CURRENCY_TYPE::SeniorMaterial, inNormalMode<&GameController::addErms>,
     heldInNormalMode<&GameController::getErms>},
    {rewardId::kEndlessScore, TIPS_CURRENCY_TYPE::Daily, GameController::addEndlessScore,
     GameController::getEndlessScore},
    {rewardId::kRunesScore, TIPS_CURRENCY_TYPE::RuneScore, inNormalMode<&GameController::addRunesScore>,
     heldInNormalMode<&GameController::getRunesScore>},
    {rewardId::kPetBooks, TIPS_CURRENCY_TYPE::UpgradeStone, inNormalMode<&GameController::addPetBook>,
     heldInNormalMode<&GameController::getPetBook>},
    {rewardId::kSlotMachineTickets, TIPS_CURRENCY_TYPE::Voucher, inNormalMode<&GameController::addSlotMachine>,
     heldInNormalMode<&GameController::getSlotMachine>},
    {rewardId::kHugeGoldCoins, TIPS_CURRENCY_TYPE::GoldCoin, inNormalMode<&GameController::addHugeGoldCoin>,
     heldInNormalMode<&GameController::getHugeGoldCoin>},
    {rewardId::kStrengtheningStones, TIPS_CURRENCY_TYPE::Ore, inNormalMode<&GameController::addStrengtheningStone>,
     heldInNormalMode<&GameController::getStrengtheningStone>},
    {rewardId::kModificationHammers, TIPS_CURRENCY_TYPE::Hammer, inNormalMode<&GameController::addModificationHammer>,
     heldInNormalMode<&GameController::getModificationHammer>},
};

}  // namespace

std::span<const RewardCurrency> rewardCurrencies() { return kCurrencies; }

const RewardCurrency* findRewardCurrency(int id) {
    // For example, 93005 stops at the fourth row, while 90010 matches none and gives null.
    const auto* found = std::ranges::find(kCurrencies, id, &RewardCurrency::id);
    return found == std::end(kCurrencies) ? nullptr : found;
}

std::vector<TIPS_CURRENCY_TYPE> viewSlotsOf(std::span<const RewardCurrency> currencies) {
    std::vector<TIPS_CURRENCY_TYPE> slots;
    for (const RewardCurrency& currency : currencies) slots.push_back(currency.viewSlot);
    return slots;
}

void grantRewardCurrencies(std::span<const int> amounts) {
    for (const RewardCurrency& currency : kCurrencies) {
        // Amounts are indexed by the slot's enum value, not by the row's position in the table.
        const auto slot = static_cast<std::size_t>(currency.viewSlot);
        // The bound is tested before the read: slot 4 with four amounts is skipped. Negative
        // amounts are skipped too, so nothing can be paid this way.
        if (slot < amounts.size() && amounts[slot] >= 1) currency.grant(amounts[slot]);
    }
}
