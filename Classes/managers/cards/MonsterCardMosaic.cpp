/*
 * Puts owned cards into the slots of the mosaic pages and works out which decks that completes.
 * The place is kept on the card itself, with page and slot 0 for none, so a move rewrites the
 * owned cards and stores the row. The deck questions are answered from the current records at each
 * call, so they need no update after a move.
 */
#include <algorithm>

#include "foundation/Answers.h"
#include "foundation/Text.h"
#include "managers/cards/MonsterCardManager.h"
#include "state/GameController.h"

using namespace engine;

namespace {

std::vector<int> deckCards(const Table& deck) {
    std::vector<int> cards;
    for (const std::string& piece : GameController::split(deck["cardID"].stringOr(""), ";"))
        cards.push_back(toInt(piece));
    return cards;
}

}  // namespace

bool MonsterCardManager::checkPasgeSlotAnyoneOpen(int page) const {
    for (const Table slot : mosaicConfig) {
        if (slot["bookmark"].intOr(0) == page && slot["cardbookLevel"].intOr(0) <= cardBookLevel) return true;
    }
    return false;
}

// Whoever holds the place is cleared before the chosen card is set. If card 4 sits at page 2, slot
// 3 and card 7 is put there, card 4 gets 0 and 0 and card 7 gets 2 and 3. The old place of card 7
// becomes free by itself, as a card records one place only.
void MonsterCardManager::mosaicCardForSlot(const CardData* card, int page, int slot) {
    const int chosen = card->cardId;
    const bool changed = rewriteOwned([=](CardData& owned) {
        if (owned.mosaicPage == page && owned.slotNumber == slot) owned.mosaicPage = owned.slotNumber = 0;
        if (owned.cardId == chosen) {
            owned.mosaicPage = page;
            owned.slotNumber = slot;
        }
    });
    // False here means that no card is owned, so there is nothing to store.
    if (changed) notActedOn(storeAndRebuild(), "told");
}

bool MonsterCardManager::cardDeckIsActivation(const std::string& deckId) const {
    const std::vector<int> cards = deckCards(deckConfig[deckId]);
    // The test for an empty list is needed because all_of holds for one, which would make a deck
    // without cards active.
    return !cards.empty() && std::ranges::all_of(cards, [this](int cardId) {
        const CardPtr card = getHaveCardDataById(cardId);
        return card && card->isInMosaic();
    });
}

std::vector<std::string> MonsterCardManager::getAllCardDeckActivation() const {
    std::vector<std::string> decks;
    for (const Table deck : deckConfig) {
        if (cardDeckIsActivation(deck.key())) decks.push_back(deck.key());
    }
    return decks;
}

// True when this card is the one piece that a deck still lacks. With a deck of 3, 5 and 8 where 3
// and 8 are set, only 5 qualifies; with two pieces missing, neither does.
bool MonsterCardManager::checkCardIsActivationTag(int cardId) const {
    for (const Table deck : deckConfig) {
        int missing = 0, lastMissing = 0;
        for (const int member : deckCards(deck)) {
            const CardPtr card = getHaveCardDataById(member);
            if (card && card->isInMosaic()) continue;
            ++missing;
            lastMissing = member;
        }
        if (missing == 1 && lastMissing == cardId) return true;
    }
    return false;
}

CardList MonsterCardManager::getAllSlotCardDatas() const {
    CardList slotted;
    for (const CardPtr& card : haveCardDatas) {
        if (card->isInMosaic()) slotted.push_back(card);
    }
    return slotted;
}

CardList MonsterCardManager::getSelectViewCardDatas(MONSTER_CARD_MOSAIC_SELECT_TYPE type) const {
    CardList offered;
    for (const CardPtr& card : haveCardDatas) {
        const bool free = card->mosaicPage == 0 && card->slotNumber == 0;
        bool keep = false;
        switch (type) {
            case MONSTER_CARD_MOSAIC_SELECT_TYPE::Casting:
                // Cards in the mosaic are offered too; only those already in a casting slot are
                // left out.
                keep = std::ranges::none_of(castingDatas,
                                            [&](const CastingPtr& slot) { return slot->cardId == card->cardId; });
                break;
            case MONSTER_CARD_MOSAIC_SELECT_TYPE::SpecialSlot: keep = free; break;
            case MONSTER_CARD_MOSAIC_SELECT_TYPE::OrdinarySlot:
                keep = free && basisConfig[card->cardId]["type"].intOr(0) == 1;
                break;
        }
        if (keep) offered.push_back(card);
    }
    return offered;
}
