#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "managers/store/StorePack.h"

namespace engine {
class Node;
class Label;
}  // namespace engine

/// What the store's cards and the pack popups share: the time text, the price row, the tap window and the buy action.
namespace store {

/// Where the store's cards take touches: the part of the list that its frame leaves open, in the design space.
inline constexpr engine::Rect kListWindow{58, 153, 524, 834};
/// The store's colours.
inline constexpr engine::Color kCardInk{12, 12, 10};
inline constexpr engine::Color kCardCream{255, 248, 218};
inline constexpr engine::Color kMoneyPrice{246, 209, 190};
inline constexpr engine::Color kWarningRed{242, 10, 10};
inline constexpr engine::Color kSoldOutRed{244, 12, 10};

/// Hours, minutes and seconds, each of two digits or more ("01:02:05", "168:00:00"); a time past shows 00:00:00.
std::string clockText(int seconds);

/// A card's count-down: "Ends in 01:02:05".
std::string cardCountdownText(int secondsLeft);
/// A card's tick: one second less on its label, or, once the time has run out, a redraw of the store.
void tickCardCountdown(int& secondsLeft, engine::Label* label);

/// Fills a price holder with the price of the pack, or with the sold-out label when it is not on sale, and centres the
/// row on it. A money price whose level the price table lacks shows nothing.
void fillPriceRow(engine::Node* holder, const StorePack& pack, bool onSale);
/// The sold-out label, at x = 3 in a price holder.
engine::Label* placeSoldOut(engine::Node* holder);

/// "%d left", or none when the pack's limit is below 2 or the save has not told its purchases.
engine::Label* purchasesLeftLabel(const StorePack& pack);

/// The two steps of a purchase that belong to the card selling the pack: telling the store that the pack's goods are
/// due, and asking the platform to buy a money pack.
struct CardSteps {
    std::function<void()> sentReward;
    std::function<void()> switchIapKey;
};

/// The steps for a pack whose card has gone: the store is told by the pack's id, and a money pack is bought with its id
/// as the product type.
CardSteps cardlessSteps(const StorePack& pack);

/// A card's own steps while it lives; a purchase that the card began and that ends after it has gone ends as it would
/// have with it.
template <class Card>
CardSteps stepsOf(Card* card, const StorePack& pack) {
    const engine::WeakRef<Card> alive(card);
    const CardSteps without = cardlessSteps(pack);
    return {[alive, without] {
                if (Card* living = alive)
                    living->sentReward();
                else
                    without.sentReward();
            },
            [alive, without] {
                if (Card* living = alive)
                    living->switchIapKey();
                else
                    without.switchIapKey();
            }};
}

/// Asks the platform to buy a product and shows the overlay that follows the purchase over the running scene.
void payFor(int productType);

/// Buys the pack in the way its price says, once the player has pressed a buy button. What the buy costs and the goods
/// owed go into the save together, and the goods are given by the one place that outlives the screens, so a screen
/// that is gone meanwhile loses nothing. The card's steps announce the goods, or start a money purchase once
/// `onCredited` has been handed over to run when it is credited.
void buyPack(const StorePack& pack, std::function<void()> onCredited, const CardSteps& card);

}  // namespace store
