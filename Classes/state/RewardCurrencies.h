#pragma once

#include <span>

enum class TIPS_CURRENCY_TYPE;

/// A currency as a reward text names it. Every other reward id is a goods id.
struct RewardCurrency {
    int id;
    TIPS_CURRENCY_TYPE viewSlot;
    void (*grant)(int amount);  ///< to the normal mode, whatever mode is being played; negative to pay
    int (*held)();              ///< in the normal mode
};

/// In the order in which they are granted and shown.
std::span<const RewardCurrency> rewardCurrencies();
/// Null for a goods id.
const RewardCurrency* findRewardCurrency(int id);
