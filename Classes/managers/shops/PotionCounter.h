#pragma once

#include "data/GoodsData.h"

/// The camp shop's counter of potions drunk on the spot for diamonds: three boosts that last a while, and two books
/// that give back the points of the skills or the runes.
namespace potion_counter {

struct Potion {
    int goodsId;
    int diamonds;
};
inline constexpr Potion kPotions[] = {{110040, 300}, {110050, 300}, {110010, 100}, {110020, 100}, {110030, 100}};

/// 0 for goods that the counter does not serve.
int priceOf(int goodsId);
/// The potion's boost is on the hero already, or his bag's boost of that kind is.
bool isInEffect(const GoodsData& potion);
bool canDrink(const GoodsData& potion);

/// `Held`: another program held the save against the commit, `NotSaved`: the device refused it; nothing changed.
/// `Unreadable`: the diamonds could not be read from the save just now; the player has been told.
enum class [[nodiscard]] Outcome{Drunk, InEffect, TooFewDiamonds, NotSaved, Held, Unreadable};

struct [[nodiscard]] Drink {
    Outcome outcome = Outcome::InEffect;
    /// The boost put on the hero, or 0.
    int buffId = 0;
    /// The rune score given back by the rune book.
    int runeRefund = 0;
};

/// Takes its diamonds and puts its effect on the hero in one commit.
[[nodiscard]] Drink drink(const GoodsData& potion);

}  // namespace potion_counter
