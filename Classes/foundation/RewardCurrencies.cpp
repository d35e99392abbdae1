/*
 * Maps a currency id to its tip type and to a function that credits an amount, through one
 * constant table that callers can walk or search by id.
 */
#include "foundation/RewardCurrencies.h"

#include <algorithm>

#include "foundation/Notices.h"
#include "state/GameController.h"

namespace {

// Turns a member function that also takes a mode into a plain function of the amount, so that it
// fits the table beside the static ones.
template <void (GameController::*Add)(TOLM_MODE, int)>
void inNormalMode(int amount) {
    (GameController::getInstance()->*Add)(TOLM_MODE_NORMAL, amount);
}

// Callers walking the table see this order, which is not by id: 93003 is at index 4, so never
// compute an index from an id.
constexpr RewardCurrency kCurrencies[] = {
    {93001, TIPS_CURRENCY_TYPE::Gold, inNormalMode<&GameController::addGold>},
    {93002, TIPS_CURRENCY_TYPE::Diamond, GameController::addDiamond},
    {93004, TIPS_CURRENCY_TYPE::OrdinaryMaterial, inNormalMode<&GameController::addErmn>},
    {93005, TIPS_CURRENCY_TYPE::SeniorMaterial, inNormalMode<&GameController::addErms>},
    {93003, TIPS_CURRENCY_TYPE::Daily, GameController::addEndlessScore},
    {93006, TIPS_CURRENCY_TYPE::RuneScore, inNormalMode<&GameController::addRunesScore>},
    {93007, TIPS_CURRENCY_TYPE::UpgradeStone, inNormalMode<&GameController::addPetBook>},
    {93008, TIPS_CURRENCY_TYPE::Voucher, inNormalMode<&GameController::addSlotMachine>},
    {93009, TIPS_CURRENCY_TYPE::GoldCoin, inNormalMode<&GameController::addHugeGoldCoin>},
    {93010, TIPS_CURRENCY_TYPE::Ore, inNormalMode<&GameController::addStrengtheningStone>},
    {93011, TIPS_CURRENCY_TYPE::Hammer, inNormalMode<&GameController::addModificationHammer>},
};

}  // namespace

std::span<const RewardCurrency> rewardCurrencies() { return kCurrencies; }

const RewardCurrency* findRewardCurrency(int id) {
    // An id outside the table, such as 93012, gives null.
    const auto* found = std::ranges::find(kCurrencies, id, &RewardCurrency::id);
    return found == std::end(kCurrencies) ? nullptr : found;
}
