/*
 * Adds monster cards to the collection and raises the card book, either by a paid refine or by a
 * plain gain. Both ways meet in `gainBookExp`, which changes memory only; its callers save, and
 * play the sound or post the event only once the save has kept the change.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/input/Events.h"
#include "foundation/DataController.h"
#include "foundation/SoundController.h"
#include "foundation/Sql.h"
#include "foundation/WholeRange.h"
#include "managers/cards/MonsterCardManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

constexpr int kExperienceSound = 56, kBookLevelSound = 110;

}  // namespace

bool MonsterCardManager::cardModuleIsActivated() const { return DataController::getCardSwitch(); }
std::optional<bool> MonsterCardManager::knownCardModuleIsActivated() const { return DataController::knownCardSwitch(); }

// 0 stands for a monster whose configuration names no card.
int MonsterCardManager::getCardIdByMonsterId(int monsterId) const { return dropConfig[monsterId]["cardId"].intOr(0); }

bool MonsterCardManager::cardIdIsMeetsTheRule(int cardId) const {
    const CardPtr card = getCardDataById(cardId);
    return card && !card->isOwned;
}

// A card that is unknown or already owned is refused before the text changes. Adding card 12 at
// level 1 to "7;2;1;0;0" gives "7;2;1;0;0,12;1;1;0;0".
bool MonsterCardManager::addCardDataByCardId(int cardId) {
    const CardPtr card = getCardDataById(cardId);
    if (!card || card->isOwned) return false;
    const std::string entry = fmt::format("{};{};1;0;0", cardId, card->level);
    cardDataText = cardDataText.empty() ? entry : cardDataText + "," + entry;
    return storeAndRebuild();
}

int MonsterCardManager::refinesLeftToday(MONSTER_CARD_UPGRADE_TYPE kind) const {
    const int done = kind == MONSTER_CARD_UPGRADE_TYPE::Ordinary ? ordinaryNumber : specialNumber;
    // A count beyond the daily limit still answers 0 rather than a negative number.
    return std::clamp(kRefinesADay - done, 0, kRefinesADay);
}

// Answers 0 when done, 1 when gold is short, 2 when diamonds are short, 3 when the day's refines
// are used up, and 4 for an unknown kind or a refine without a configuration row. A save that
// cannot be opened gives `kUnreadable`, and a refused commit gives what `refusedStep` makes of it.
int MonsterCardManager::addCardBookExp(MONSTER_CARD_UPGRADE_TYPE kind) {
    const bool ordinary = kind == MONSTER_CARD_UPGRADE_TYPE::Ordinary;
    if (!ordinary && kind != MONSTER_CARD_UPGRADE_TYPE::Special) return 4;
    int& count = ordinary ? ordinaryNumber : specialNumber;
    // Price and gain come from the row of the refine about to be made: after two today, row 3.
    const engine::Table refine = refineConfig[whole::sum(count, 1)];
    if (!refine) return 4;
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return kUnreadable;

    GameController* game = GameController::getInstance();
    const TOLM_MODE mode = game->getChooseTolmMode();
    const int held = ordinary ? game->getGold(mode) : GameController::getDiamond(DataController::DB_NAME);
    const int price = refine[ordinary ? "goldconsume" : "diamondconsume"].asInt();
    if (count >= kRefinesADay || held < price) {
        together.abandon();
        // The daily limit is reported ahead of a shortage when both apply.
        return count >= kRefinesADay ? 3 : ordinary ? 1 : 2;
    }

    const int gain = refine[ordinary ? "goldexp" : "diamondexp"].asInt();
    // Read before the gain, so the refine that reaches the top level is still announced, while one
    // made at the top stays silent.
    const bool belowTop = cardBookLevel < kTopBookLevel;
    bool levelRose = false;
    const sql::Commit kept = inOneCommit(
        together,
        [&] {
            const bool paid = ordinary ? game->addGold(mode, -whole::magnitude(price))
                                       : GameController::addDiamond(-whole::magnitude(price));
            ++count;
            levelRose = gainBookExp(gain);
            return paid;
        },
        [&] {
            if (ordinary) refundGold(mode, whole::magnitude(price));
        });
    if (!kept) return refusedStep(kept);
    if (belowTop) announceBookExp(levelRose);
    return 0;
}

void MonsterCardManager::updateCardBookExp(int gain) {
    if (cardBookLevel >= kTopBookLevel) return;
    const bool levelRose = gainBookExp(gain);
    // A gain that the save refused is not announced.
    if (!saveCycle::keptOrTold([this] { return commitDataToDB(); })) return;
    announceBookExp(levelRose);
}

bool MonsterCardManager::gainBookExp(int gain) {
    if (cardBookLevel >= kTopBookLevel) return false;
    const int need = bookConfig[cardBookLevel]["exp"].asInt();
    // Summed in 64 bits, since two ints may exceed the range of one.
    const std::int64_t total = std::int64_t{cardBookExp} + gain;
    if (total < need) {
        cardBookExp = whole::narrowed(total);
        return false;
    }
    // One level at most: what is left over waits for the next gain.
    ++cardBookLevel;
    // With 80 held, 100 needed and a gain of 250, the level rises by one and 230 stays. Meeting
    // the need exactly also raises the level and leaves 0.
    cardBookExp = whole::difference(total, need);
    return true;
}

void MonsterCardManager::announceBookExp(bool levelRose) {
    SoundController::PlaySoundWithType(levelRose ? kBookLevelSound : kExperienceSound);
    if (levelRose) engine::events::post(MONSTER_CASTING_CARD_LAYER);
}
