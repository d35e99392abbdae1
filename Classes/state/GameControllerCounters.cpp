/*
 * Keeps the currencies and counters of a game, in fields of `GameController` and in the save, and
 * announces their new totals as events. A table ties nine counters to a field, a column and an
 * event, so one set of functions serves them all. Whether a value comes from the field or the save
 * depends on `isWriteToDb`, and `isWriteToTemp` picks the row. An addition reads the balance,
 * sums, stores and only then announces. Diamonds and the dream and endless scores have no such
 * field and go straight to their columns.
 */
#include <algorithm>

#include "engine/input/Events.h"
#include "state/Column.h"
#include "state/GameController.h"
#include "state/GameServices.h"

using namespace engine;
using namespace state;

namespace {

// The currencies and counters.
constexpr Declared COL_NAME_GOLD = number("_gold");
// Gold in a dream has a column of its own, seeded with 300, so a dream neither starts from nor
// touches the balance in `_gold`.
constexpr Declared COL_NAME_GOLD_DREAM = number("COL_NAME_GOLD_DREAM", "300");
constexpr Declared COL_NAME_GOLD_ENDLESS = number("COL_NAME_GOLD_ENDLESS", "500");
constexpr Declared COL_NAME_EQUIP_REPAIR_MATERIAL_NORMAL = number("_ermn");
constexpr Declared COL_NAME_EQUIP_REPAIR_MATERIAL_SPECIAL = number("_erms");
constexpr Declared COL_NAME_RUNES_SCORE = number("COL_NAME_RUNES_SCORE");
constexpr Declared COL_NAME_PET_BOOK = number("COL_NAME_PET_BOOK");
constexpr Declared COL_NAME_SLOT_MACHINE_MONEY = number("COL_NAME_SLOT_MACHINE_MONEY");
constexpr Declared COL_NAME_HUGE_GOLD_COIN = number("COL_NAME_HUGE_GOLD_COIN");
constexpr Declared COL_NAME_STRENGTHENING_STONE = number("COL_NAME_STRENGTHENING_STONE");
constexpr Declared COL_NAME_MODIFICATION_HAMMER = number("COL_NAME_MODIFICATION_HAMMER");
// The only value here in the root table, which a reset of the game leaves alone; the other
// currencies lie with the state.
constexpr Declared COL_NAME_GEMS = number("_gems", "0", Stored::Root);
constexpr Declared COL_NAME_PURCHASED_GEMS = number("COL_NAME_PURCHASED_GEMS");
constexpr Declared COL_NAME_DREAM_SCORE = number("COL_NAME_DREAM_SCORE");
constexpr Declared COL_NAME_MAX_DREAM_SCORE = number("COL_NAME_MAX_DREAM_SCORE");
constexpr Declared COL_NAME_ENDLESS_SCORE = number("COL_NAME_ENDLESS_SCORE");

using Counter = GameController::Counter;

// Describes one counter. The column names are plain pointers, into which the declarations convert,
// so seed and table are not known here; `counterColumns` takes those from the declarations
// themselves.
struct CounterRule {
    // A pointer to a member, not to an object: it names the field, and `this->*` applies it to the
    // controller at hand.
    int GameController::*cache;
    const char* column;
    const char* event;  ///< Null for a counter whose changes are not announced.
};

/// In the order of `Counter`.
constexpr CounterRule kCounterRules[] = {
    {&GameController::gold, COL_NAME_GOLD, SET_GOLD_EVENT},
    {&GameController::ermn, COL_NAME_EQUIP_REPAIR_MATERIAL_NORMAL, SET_ERMN_EVENT},
    {&GameController::erms, COL_NAME_EQUIP_REPAIR_MATERIAL_SPECIAL, SET_ERMS_EVENT},
    {&GameController::runesScore, COL_NAME_RUNES_SCORE, nullptr},
    {&GameController::petBook, COL_NAME_PET_BOOK, nullptr},
    {&GameController::slotMachine, COL_NAME_SLOT_MACHINE_MONEY, SET_SLOT_MACHINE},
    {&GameController::hugeGoldCoin, COL_NAME_HUGE_GOLD_COIN, SET_HUGE_GOLD_COIN},
    {&GameController::strengtheningStone, COL_NAME_STRENGTHENING_STONE, SET_STRENGTHENING_STONE},
    {&GameController::modificationHammer, COL_NAME_MODIFICATION_HAMMER, SET_MODIFICATION_HAMMER},
};

constexpr Column<int> kDiamonds{COL_NAME_GEMS, 0, Place::RootRow};
constexpr Column<int> kPurchasedDiamonds{COL_NAME_PURCHASED_GEMS, 0, Place::AnyStateRow};
constexpr Column<int> kDreamScore{COL_NAME_DREAM_SCORE, 0, Place::AnyStateRow};
// Despite the name of its column, this holds a running total and not a highest score; see
// `addMaxDreamScore`.
constexpr Column<int> kTotalDreamScore{COL_NAME_MAX_DREAM_SCORE, 0, Place::AnyStateRow};
constexpr Column<int> kEndlessScore{COL_NAME_ENDLESS_SCORE, 0, Place::AnyStateRow};

// The counter's number is used as the index without a check, so the table needs one row per
// counter, in the order of the enumeration.
const CounterRule& ruleOf(Counter counter) { return kCounterRules[static_cast<int>(counter)]; }

// Picks the column and the row for a counter. Only gold in dream mode leaves the table's column,
// so runes in a dream still use their usual one. The 0 is what `get` answers after a failed read.
Column<int> columnOf(Counter counter, TOLM_MODE mode, bool runTwin) {
    const bool dreamGold = counter == Counter::Gold && mode == TOLM_MODE_DREAM;
    return {dreamGold ? COL_NAME_GOLD_DREAM : ruleOf(counter).column, 0, stateRow(runTwin)};
}

}  // namespace

// The start decides the seed of `_gold`: with `start.gold` at 200 a new game begins with 200,
// while dream gold keeps its declared 300.
Declarations state::counterColumns(const NewGame& start) {
    return declare(
        {COL_NAME_GOLD, COL_NAME_GOLD_DREAM, COL_NAME_GOLD_ENDLESS, COL_NAME_EQUIP_REPAIR_MATERIAL_NORMAL,
         COL_NAME_EQUIP_REPAIR_MATERIAL_SPECIAL, COL_NAME_RUNES_SCORE, COL_NAME_PET_BOOK, COL_NAME_SLOT_MACHINE_MONEY,
         COL_NAME_HUGE_GOLD_COIN, COL_NAME_STRENGTHENING_STONE, COL_NAME_MODIFICATION_HAMMER, COL_NAME_GEMS,
         COL_NAME_PURCHASED_GEMS, COL_NAME_DREAM_SCORE, COL_NAME_MAX_DREAM_SCORE, COL_NAME_ENDLESS_SCORE},
        {{COL_NAME_GOLD, start.gold}});
}

// Gives out the field itself, so assigning to the result changes the cache and nothing in the
// save.
int& GameController::cachedCounter(Counter counter) { return this->*ruleOf(counter).cache; }

int GameController::readCounter(Counter counter, TOLM_MODE mode, bool runTwin) {
    return columnOf(counter, mode, runTwin).get();
}

// Empty after a failed read, where `readCounter` would answer 0 and look like an empty balance.
std::optional<int> GameController::tryReadCounter(Counter counter, TOLM_MODE mode, bool runTwin) {
    return columnOf(counter, mode, runTwin).read();
}

// The balance as far as it is certain. Without writing through, the field is the truth and the
// answer is never empty; otherwise the save is asked and may fail to answer.
std::optional<int> GameController::knownCounter(Counter counter, TOLM_MODE mode) const {
    if (!isWriteToDb) return this->*ruleOf(counter).cache;
    return tryReadCounter(counter, mode, isWriteToTemp);
}

std::optional<int> GameController::knownDiamond() { return kDiamonds.read(); }

// Overwrites the stored value without touching the cached field or posting an event. In dream mode
// a write outside the run's twin row is skipped and still reported as true, so callers do not take
// it for a failure.
bool GameController::writeCounter(Counter counter, TOLM_MODE mode, int value, bool runTwin) {
    // Nothing gained or spent in a dream outlasts it.
    if (mode == TOLM_MODE_DREAM && !runTwin) return true;
    return columnOf(counter, mode, runTwin).set(value);
}

int GameController::getCounter(Counter counter, TOLM_MODE mode) const {
    return cachedOrStored(this->*ruleOf(counter).cache,
                          [=](bool runTwin) { return readCounter(counter, mode, runTwin); });
}

// Adds `amount`, which may be negative. With 120 gold and an amount of -20, the field and the save
// get 100, and the event carries 100, the total and not the change. When the balance is unknown,
// nothing is changed and the answer is false.
bool GameController::addCounter(Counter counter, TOLM_MODE mode, int amount) {
    // A balance that could not be read is not taken for its fallback, to which the amount would be added.
    const std::optional<int> before = knownCounter(counter, mode);
    if (!before) return false;
    const int total = clampedSum(*before, amount);
    // Set before the write and not taken back if that fails. While writing through, the next
    // addition starts from the save, not from this field.
    cachedCounter(counter) = total;
    const bool stored =
        storeIfWritingThrough([=](bool runTwin) { return writeCounter(counter, mode, total, runTwin); });
    // A total that the save refused is never shown; one refused with its transaction's commit is shown until the
    // operation reads the town back from the save, which announces the totals again.
    if (const char* event = ruleOf(counter).event; event && stored) events::postValue(event, total);
    return stored;
}

// Sends the current totals again, for displays that have to catch up after the values were read
// anew. Counters without an event are skipped.
void GameController::announceCounters(TOLM_MODE mode) const {
    // The index doubles as the `Counter` value, which again relies on the order of the table.
    for (int counter = 0; counter < static_cast<int>(std::size(kCounterRules)); ++counter) {
        if (const char* event = kCounterRules[counter].event)
            events::postValue(event, getCounter(static_cast<Counter>(counter), mode));
    }
    // These three are not in the table, so the loop does not reach them.
    events::postValue(SET_DIAMOND_EVENT, kDiamonds.get());
    events::postValue(SET_DREAMSCORE_EVENT, kDreamScore.get());
    events::postValue(SET_ENDLESSSCORE_EVENT, kEndlessScore.get());
}

int GameController::DB_getGold(TOLM_MODE mode, bool runTwin) { return readCounter(Counter::Gold, mode, runTwin); }
// `goldChanged` is given the change, whereas the event from `addCounter` carries the total.
bool GameController::addGold(TOLM_MODE mode, int amount) {
    const bool stored = addCounter(Counter::Gold, mode, amount);
    gameServices().goldChanged(amount);
    return stored;
}

bool GameController::DB_setGold(TOLM_MODE mode, int value, bool runTwin) {
    return writeCounter(Counter::Gold, mode, value, runTwin);
}
int GameController::DB_getErmn(TOLM_MODE mode, bool runTwin) { return readCounter(Counter::Ermn, mode, runTwin); }
bool GameController::DB_setErmn(TOLM_MODE mode, int value, bool runTwin) {
    return writeCounter(Counter::Ermn, mode, value, runTwin);
}
int GameController::DB_getErms(TOLM_MODE mode, bool runTwin) { return readCounter(Counter::Erms, mode, runTwin); }
bool GameController::DB_setErms(TOLM_MODE mode, int value, bool runTwin) {
    return writeCounter(Counter::Erms, mode, value, runTwin);
}
int GameController::DB_getRunesScore(TOLM_MODE mode, bool runTwin) {
    return readCounter(Counter::RunesScore, mode, runTwin);
}
bool GameController::DB_setRunesScore(TOLM_MODE mode, int value, bool runTwin) {
    return writeCounter(Counter::RunesScore, mode, value, runTwin);
}
int GameController::DB_getPetBook(TOLM_MODE mode, bool runTwin) { return readCounter(Counter::PetBook, mode, runTwin); }
bool GameController::DB_setPetBook(TOLM_MODE mode, int value, bool runTwin) {
    return writeCounter(Counter::PetBook, mode, value, runTwin);
}
int GameController::DB_getSlotMachine(TOLM_MODE mode, bool runTwin) {
    return readCounter(Counter::SlotMachine, mode, runTwin);
}
bool GameController::DB_setSlotMachine(TOLM_MODE mode, int value, bool runTwin) {
    return writeCounter(Counter::SlotMachine, mode, value, runTwin);
}
int GameController::DB_getHugeGoldCoin(TOLM_MODE mode, bool runTwin) {
    return readCounter(Counter::HugeGoldCoin, mode, runTwin);
}
bool GameController::DB_setHugeGoldCoin(TOLM_MODE mode, int value, bool runTwin) {
    return writeCounter(Counter::HugeGoldCoin, mode, value, runTwin);
}
int GameController::DB_getStrengtheningStone(TOLM_MODE mode, bool runTwin) {
    return readCounter(Counter::StrengtheningStone, mode, runTwin);
}
bool GameController::DB_setStrengtheningStone(TOLM_MODE mode, int value, bool runTwin) {
    return writeCounter(Counter::StrengtheningStone, mode, value, runTwin);
}
int GameController::DB_getModificationHammer(TOLM_MODE mode, bool runTwin) {
    return readCounter(Counter::ModificationHammer, mode, runTwin);
}
bool GameController::DB_setModificationHammer(TOLM_MODE mode, int value, bool runTwin) {
    return writeCounter(Counter::ModificationHammer, mode, value, runTwin);
}

// Works on the column directly, whatever `isWriteToDb` says, and announces the total only once it
// is stored.
bool GameController::addDiamond(int amount) {
    const state::Added added = addTo(kDiamonds, amount);
    if (added.stored) events::postValue(SET_DIAMOND_EVENT, added.total);
    return added.stored;
}
int GameController::DB_getDiamond(const std::string& fileName) { return kDiamonds.get(fileName); }
// Sets the value as given and posts no event, so a display keeps its old number until the next
// announcement.
bool GameController::DB_setDiamond(int value) { return kDiamonds.set(value); }
int GameController::getPurchasedDiamond() { return kPurchasedDiamonds.get(); }
// Negative values are raised to 0: storing -5 stores 0.
bool GameController::setPurchasedDiamond(int value) { return kPurchasedDiamonds.set(std::max(value, 0)); }

int FeatureRecords::getDreamScore() { return kDreamScore.get(); }
std::optional<int> FeatureRecords::knownDreamScore() { return kDreamScore.read(); }
bool FeatureRecords::addDreamScore(int amount) {
    const state::Added added = addTo(kDreamScore, amount);
    if (added.stored) events::postValue(SET_DREAMSCORE_EVENT, added.total);
    return added.stored;
}
int FeatureRecords::getMaxDreamScore() { return kTotalDreamScore.get(); }
// Adds up: 30 and then 20 make 50, not 30. No event is posted for this total.
bool FeatureRecords::addMaxDreamScore(int amount) { return addTo(kTotalDreamScore, amount).stored; }
int FeatureRecords::getEndlessScore() { return kEndlessScore.get(); }
bool FeatureRecords::addEndlessScore(int amount) {
    const state::Added added = addTo(kEndlessScore, amount);
    if (added.stored) events::postValue(SET_ENDLESSSCORE_EVENT, added.total);
    return added.stored;
}
