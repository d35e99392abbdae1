#pragma once

#include <span>
#include <vector>

enum class TIPS_CURRENCY_TYPE;

/// The reward ids that name a currency or a counter.
namespace rewardId {
inline constexpr int kGold = 93001, kDiamonds = 93002, kEndlessScore = 93003, kOrdinaryMaterial = 93004,
                     kSeniorMaterial = 93005, kRunesScore = 93006, kPetBooks = 93007, kSlotMachineTickets = 93008,
                     kHugeGoldCoins = 93009, kStrengtheningStones = 93010, kModificationHammers = 93011;
}  // namespace rewardId

/// A currency as a reward text names it. Every other reward id is a goods id.
struct RewardCurrency {
    int id;
    TIPS_CURRENCY_TYPE viewSlot;
    /// To the normal mode, whatever mode is being played; negative to pay. Answers whether the save kept it, when the
    /// balance is written through.
    bool (*grant)(int amount);
    int (*held)();  ///< in the normal mode
};

/// In the order in which they are granted and shown.
std::span<const RewardCurrency> rewardCurrencies();
/// Null for a goods id.
const RewardCurrency* findRewardCurrency(int id);
/// The view slot of each of `currencies`, in their order: the kinds that a reward view lists its amounts by.
std::vector<TIPS_CURRENCY_TYPE> viewSlotsOf(std::span<const RewardCurrency> currencies = rewardCurrencies());
/// Grants each currency whose amount, by its view slot, is at least 1, in the order of `rewardCurrencies`; the slots
/// that `amounts` does not reach grant nothing. Within the caller's transaction, whose commit answers for them.
void grantRewardCurrencies(std::span<const int> amounts);
