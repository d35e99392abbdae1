/*
 * Moves cards through the casting slots: a card is placed idle with end time 0, started for gold,
 * optionally shortened for diamonds, and then finished for one more level. Each slot change first
 * rewrites the stored text from the records, then writes the row and rebuilds the records from
 * that text, so a record fetched before a change shows the old state after it. The two paid steps
 * open their transaction before they read the price and the balance, and pass it to inOneCommit so
 * that payment and effect stand or fall together.
 */
#include <fmt/format.h>

#include <algorithm>

#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/RecordText.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/WholeRange.h"
#include "managers/cards/MonsterCardManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

constexpr int kFirstSlot = 1, kLastSlot = 5;
constexpr int kSecondsAMinute = 60;

/// The column of the price and time tables that a quality reads; quality 1 pays as quality 2.
int qualityColumn(int quality) { return quality >= 3 && quality <= 5 ? quality - 2 : 0; }

std::int64_t now() { return DataController::getNetworkTime(); }

std::string entryOf(int slot, int cardId, std::int64_t endTime) {
    return fmt::format("{};{};{}", slot, cardId, endTime);
}

}  // namespace

int MonsterCardManager::castingSlotsAt(int bookLevel) const { return bookConfig[bookLevel]["castingBar"].intOr(0); }

// The result shares ownership, so it stays readable after a rebuild, but it then no longer follows
// the slot; fetch it again after each change.
CastingPtr MonsterCardManager::getCastingData(int slot) const {
    const auto found = std::ranges::find(castingDatas, slot, &CastingData::slot);
    return found == castingDatas.end() ? nullptr : *found;
}

// The row is the card's present level, since it prices the step to the next one. A level 3 card of
// quality 4 reads row 3, column 2; a quality outside 3 to 5 reads column 0.
int MonsterCardManager::calculateCardUpgradeCost(const CardData* card) const {
    return consumeConfig[card->level]["consume"][qualityColumn(card->quality)].asInt();
}

int MonsterCardManager::calculateCardUpgradeTime(const CardData* card) const {
    return consumeConfig[card->level]["time"][qualityColumn(card->quality)].asInt();
}

// Changes the text only. The records keep their old values until the text is stored and the
// records are rebuilt, so callers must follow up with storeAndRebuild or inOneCommit.
void MonsterCardManager::rewriteCasting(int slot, int cardId, std::int64_t endTime, bool appendWhenMissing) {
    std::vector<std::string> entries;
    bool found = false;
    for (const CastingPtr& record : castingDatas) {
        const bool targeted = record->slot == slot;
        found = found || targeted;
        entries.push_back(targeted ? entryOf(slot, cardId, endTime)
                                   : entryOf(record->slot, record->cardId, record->endTime));
    }
    if (!found && appendWhenMissing) entries.push_back(entryOf(slot, cardId, endTime));
    castingText = records::writeList(entries, ',');
}

void MonsterCardManager::intoTheCardSlot(int slot, const CardData* card) {
    // End time 0 means placed but not started; castingCardCompleteUpgrade turns such a slot away.
    rewriteCasting(slot, card->cardId, 0, true);
    notActedOn(storeAndRebuild(), "told");
}

int MonsterCardManager::intoTheCardSlotUpgrade(const CastingData* slot) {
    const CardPtr card = getCardDataById(slot->cardId);
    if (!card) return 4;
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return kUnreadable;
    GameController* game = GameController::getInstance();
    const TOLM_MODE mode = game->getChooseTolmMode();
    const int price = calculateCardUpgradeCost(card.get());
    // A balance equal to the price is enough.
    if (game->getGold(mode) < price) {
        together.abandon();
        return 1;
    }
    // The table gives minutes and the clock seconds: 90 minutes end 5400 seconds from now.
    // Widening before the multiplication keeps a large table value from overflowing int.
    const std::int64_t end = now() + static_cast<std::int64_t>(calculateCardUpgradeTime(card.get())) * kSecondsAMinute;
    const int slotNumber = slot->slot, cardId = slot->cardId;
    const sql::Commit kept = inOneCommit(
        together,
        [&] {
            rewriteCasting(slotNumber, cardId, end, true);
            // The answer matters: when the gold could not be taken, inOneCommit abandons the new
            // slot entry as well.
            return game->addGold(mode, -whole::magnitude(price));
        },
        [&] { refundGold(mode, whole::magnitude(price)); });
    return kept ? 0 : refusedStep(kept);
}

int MonsterCardManager::secondsLeft(const CastingData* slot) const {
    return whole::difference(whole::narrowed(slot->endTime), whole::narrowed(now()));
}

int MonsterCardManager::calculateEraseCDCose(const CastingData* slot) const {
    const int remaining = secondsLeft(slot);
    if (remaining < 1) return 0;
    // Whole minutes and one more, so that exactly a minute left costs two units.
    const double unit = GameController::getInstance()->generalConfig["monstercardEraseCD"].asInt();
    // The division drops the part minute: 150 seconds left give 2 + 1, three units, and 59 seconds
    // give one.
    return whole::of(unit * (remaining / kSecondsAMinute + 1));
}

// Buys only the waiting time. The end time becomes the present, and the level rises when
// castingCardCompleteUpgrade is called afterwards, which accepts an end time equal to now.
int MonsterCardManager::accelerationCastingTime(const CastingData* slot) {
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return kUnreadable;
    const int price = calculateEraseCDCose(slot);
    if (GameController::getDiamond(DataController::DB_NAME) < price) {
        together.abandon();
        return 2;
    }
    const int slotNumber = slot->slot, cardId = slot->cardId;
    const sql::Commit kept = inOneCommit(
        together,
        [&] {
            rewriteCasting(slotNumber, cardId, now(), false);
            return GameController::addDiamond(-whole::magnitude(price));
        },
        [] {});
    return kept ? 0 : refusedStep(kept);
}

int MonsterCardManager::castingCardCompleteUpgrade(const CastingData* slot) {
    // The slot as it stands now, not as the caller last saw it: an idle slot has nothing to finish, so a repeated
    // finish raises nothing.
    sql::Transaction finishing;
    if (!saveCycle::openedOrTold(finishing)) return kUnreadable;
    const CastingPtr current = getCastingData(slot->slot);
    if (!current || current->cardId == 0 || current->endTime == 0 || !getHaveCardDataById(current->cardId) ||
        current->endTime > now()) {
        finishing.abandon();
        return 4;
    }
    const int cardId = current->cardId;
    // The card stays in its slot, idle again. Both texts have to be rewritten before the store
    // below, because the row is written whole and the rebuild reads them.
    rewriteCasting(current->slot, cardId, 0, false);
    rewriteOwned([cardId](CardData& card) {
        if (card.cardId == cardId) whole::add(card.level, 1);
    });
    // Inside the operation the store tells nothing of a refusal: the operation's commit reads the cards back and tells.
    if (!storeAndRebuild()) finishing.abandon();
    const sql::Commit kept = saveCycle::committed(finishing);
    if (kept) return 0;
    tellRefused(kept);
    return refusedStep(kept);
}

// Works on the text rather than on the records, which change with the rebuild at the end.
void MonsterCardManager::clearNewCardSlot() {
    std::vector<std::string> entries;
    bool lastWasNew = false;
    for (const std::string& entry : GameController::split(cardDataText, ",")) {
        std::vector<std::string> fields = GameController::split(entry, ";");
        if (fields.empty()) continue;
        // Short entries are filled up, so field 2 exists below: "12;3" becomes "12;3;0;0;0".
        fields.resize(5, "0");
        // Only the last card decides: new cards are appended, so it carries the mark while the newest is unseen.
        lastWasNew = toInt(fields[2]) != 0;
        fields[2] = "0";
        entries.push_back(records::writeList(fields, ';'));
    }
    // Without a mark on the last card nothing is assigned or stored, so repeated calls cost no
    // write.
    if (!lastWasNew || entries.empty()) return;
    cardDataText = records::writeList(entries, ',');
    notActedOn(storeAndRebuild(), "told");
}

// Drops the entries whose slot number lies outside 1 to 5, such as 0 or 6. A card in such an entry
// only leaves the slot; its own entry among the owned cards is untouched. When no entry is
// outside, nothing is written.
void MonsterCardManager::fixCastingDatas() {
    const auto outside = [](const CastingPtr& record) { return record->slot < kFirstSlot || record->slot > kLastSlot; };
    if (std::ranges::none_of(castingDatas, outside)) return;
    std::vector<std::string> entries;
    for (const CastingPtr& record : castingDatas) {
        if (!outside(record)) entries.push_back(entryOf(record->slot, record->cardId, record->endTime));
    }
    castingText = records::writeList(entries, ',');
    notActedOn(storeAndRebuild(), "told");
}
