/*
 * Keeps the recruited races in step with their table, switches the race in use, recruits new ones
 * and seats the rest in the tavern. `raceList` is the shared state: lookups, name lines and
 * figures work from it, so it has to be current before `refreshDrinkHero` runs. Both ways of
 * adding a race write the record first and then go through `showRecruit`, which reloads the list
 * and draws. `setOffRace` instead changes the listed records in place, and puts them back by hand
 * when the commit fails.
 */
#include "managers/tavern/MammoxBarManager.h"

#include <algorithm>

#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/home/HomeManager.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/FloorObjects.h"
#include "managers/tavern/RaceData.h"
#include "map/model/MapManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

/// The title of a race is this text plus its kind.
constexpr int kRaceTitleTexts = 530000;
constexpr int kCannotAffordText = 540007;
constexpr float kDrinkerScale = 0.87f;

struct Seat {
    int raceId;
    Vec2 table;
    Vec2 offset;
    Direction facing;
};

// Two tables with two seats each: a pair shares a table's cell and sits on either side of it, face
// to face. The offset is added after the cell is turned into a position, so it is in position
// units, not cells. An entry's index goes into its figure's node name, from "drinkhero_0" to
// "drinkhero_3".
constexpr Seat kSeats[] = {
    {100, {4, 3}, {-32.5, 20}, Direction::Right},
    {200, {4, 3}, {111.5, 20}, Direction::Left},
    {300, {8, 5}, {-32.5, 20}, Direction::Right},
    {400, {8, 5}, {111.5, 20}, Direction::Left},
};

/// The nth value fills the nth of these. "|value5" stands twice, and the talent texts are written for that.
constexpr std::string_view kPlaceholders[] = {"|value1", "|value2", "|value3", "|value4", "|value5", "|value5",
                                              "|value6", "|value7", "|value8", "|value9", "|value10"};

// The update deletes the race's row and inserts it anew, so this also stores a race that has no
// row yet.
[[nodiscard]] bool save(const RaceData& race) { return sql::run(race.makeUpdateSql(TOLM_MODE_NORMAL, false)); }

/// Within the recruit's commit; the price is known to be at hand.
[[nodiscard]] bool payFor(const RaceData& race) {
    // A value of "12;300" takes 300 of the goods with id 12. A value that does not give two
    // numbers counts as a payment that failed.
    const auto price = MammoxBarManager::unlockNumbers(race);
    return price && HomeManager::getInstance()->useDeliverGoods(price->first, price->second);
}

Hero* drinker(RaceData* race, const Seat& seat) {
    Hero* figure = Hero::create(kDrinkerScale, race->race == RaceData::kOwnLooks ? nullptr : race);
    figure->initSide(true, true);
    figure->refreshModelForCreate(kStandardFace.eye, kStandardFace.mouth, kStandardFace.helm);
    figure->drinkIdle();
    figure->setPosition(MapManager::getInstance()->convertCoordToPosition(seat.table) + seat.offset);
    figure->changeDirection(seat.facing);
    return figure;
}

}  // namespace

MammoxBarManager* MammoxBarManager::getInstance() {
    return soleInstance<MammoxBarManager>([](void* at) { new (at) MammoxBarManager; });
}

MammoxBarManager::MammoxBarManager()
    : raceHeroMap(Table::load(RaceData::kDefinitions)), raceTalentMap(Table::load("raceTalent.plist")) {}

void MammoxBarManager::initData() {
    raceList.clear();
    isInBar = false;
}

// Assigning a new instance resets every member, so both definition tables are loaded again and
// `isInBar` is false afterwards. The race records themselves are not freed, only dropped from the
// list.
void MammoxBarManager::revertData() { *this = MammoxBarManager(); }

// The table, which is no part of a run: every change is written at once

bool MammoxBarManager::initTable() { return sql::run(RaceData::makeInitSql(TOLM_MODE_NORMAL, false)); }

bool MammoxBarManager::updateTable() { return initTable(); }

// Other modes get an empty list, since the races are dropped with these two alone.
std::vector<std::string> MammoxBarManager::makeDropTableSql(TOLM_MODE mode, bool temp) {
    if (mode != TOLM_MODE_NORMAL && mode != TOLM_MODE_ENDLESS) return {};
    return {sql::dropTable(DataController::makeTableName(RaceData::kTable, temp))};
}

bool MammoxBarManager::dropTable() {
    revertData();
    return sql::run(makeDropTableSql(TOLM_MODE_NORMAL, false));
}

bool MammoxBarManager::loadAllRaceFromSql(bool temp) {
    // The read only appends, so without this a second load would list every race twice. Each load
    // makes new records: a pointer taken earlier still points to a live record, but no longer to
    // the one in `raceList` that `setOffRace` changes.
    raceList.clear();
    return RaceData::readSqlAllData(TOLM_MODE_NORMAL, temp, raceList);
}

// Looking up

RaceData* MammoxBarManager::getSetOffRace() const {
    // Any value but 0 counts as in use, and the first such race wins.
    const auto found = std::ranges::find_if(raceList, &RaceData::setOff);
    return found == raceList.end() ? nullptr : *found;
}

// Searches the stored races only, so null means that the race is not in the list, not that its id
// has no definition.
RaceData* MammoxBarManager::getRaceDataById(int id) const {
    const auto found = std::ranges::find(raceList, id, &RaceData::id);
    return found == raceList.end() ? nullptr : *found;
}

std::string MammoxBarManager::getRaceNameByData(const RaceData* race) const {
    if (!race || race->race < RaceData::kOwnLooks || race->race > RaceData::kWerewolf) return {};
    if (race->race == RaceData::kOwnLooks) return DataController::getKTPlayUserNickName();
    // The kind picks the title, so kind 3 takes text 530003. The race's `name` is itself a text
    // id, not the text shown.
    return fmt::format("[{}]{}", localText(kRaceTitleTexts + race->race), localText(race->name));
}

std::string MammoxBarManager::getRaceDes(const std::string& talentId) const {
    const Table talent = raceTalentMap[talentId];
    if (!talent) return {};
    std::string text = localText(talent["des"].asString());
    std::vector<std::string> values = GameController::split(talent["value"].asString(), ";");
    // Brings the list to one value per placeholder, which keeps the index below in range: surplus
    // values are cut, and missing ones become empty and so blank out their placeholder. With
    // "10;20", "|value1" becomes 10, "|value2" becomes 20 and the later ones vanish.
    values.resize(std::size(kPlaceholders));
    // Each pass replaces one occurrence only. That is how the fifth value lands in the first
    // "|value5" and the sixth in the one that remains.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (const auto at = text.find(kPlaceholders[i]); at != std::string::npos)
            text.replace(at, kPlaceholders[i].size(), values[i]);
    return text;
}

// Choosing and recruiting

bool MammoxBarManager::setOffRace(int id) {
    // An id that is not in the list counts as the player's own looks: the loop below then clears
    // every flag and no race is in use.
    const RaceData* chosen = getRaceDataById(id);
    const int kind = chosen ? chosen->race : RaceData::kOwnLooks;
    Hero* hero = currentHero();
    TolmBuffManager& buffs = *TolmBuffManager::getInstance();
    {
        // The race, its talents and the hero's face, which a new race starts with its standard one, in one commit.
        std::vector<int> before;
        // Taken before anything changes, because a failed commit undoes the database but not the
        // buffs held in memory.
        const TolmBuffManager::Held buffsBefore = buffs.held();
        sql::Transaction together;
        for (RaceData* race : raceList) {
            before.push_back(race->setOff);
            race->setOff = race->id == id ? 1 : 0;
            // A failed save only marks the transaction; the loop goes on, which keeps `before`
            // parallel to `raceList` for the way back.
            if (!save(*race)) together.abandon();
        }
        // A werewolf's talent comes with the night.
        const bool talentsKept =
            kind == RaceData::kWerewolf && !floorObjects().isNight() ? buffs.removeRaceBuff() : buffs.refreshRaceBuff();
        const bool faceKept =
            !hero || HeroManager::getInstance()->setModel(kStandardFace.eye, kStandardFace.helm, kStandardFace.mouth);
        if (!talentsKept || !faceKept) together.abandon();
        if (!together.commit()) {
            // Memory follows the database back: the flags by index, the buffs from the copy, and
            // the face by reading it from the save again.
            for (std::size_t i = 0; i < before.size(); ++i) raceList[i]->setOff = before[i];
            buffs.putBack(buffsBefore);
            HeroManager::getInstance()->readModelData();
            return false;
        }
    }
    // Figures change only after the commit, so a refused choice is never seen. Own looks go in as
    // 0, any other race by its id.
    if (hero) hero->changeRace(kind == RaceData::kOwnLooks ? 0 : id);
    refreshDrinkHero();
    return true;
}

// "2;40" gives 2 and 40. Fewer than two parts give nothing, and parts after the second are
// ignored.
std::optional<std::pair<int, int>> MammoxBarManager::unlockNumbers(const RaceData& race) {
    const std::vector<std::string> parts = GameController::split(race.value, ";");
    if (parts.size() < 2) return std::nullopt;
    return std::pair(toInt(parts[0]), toInt(parts[1]));
}

bool MammoxBarManager::canRecruit(const RaceData& race) const {
    if (race.unlockType == RaceData::kByProgress) return hasReachedUnlockFloor(race);
    if (race.unlockType != RaceData::kByPayment) return false;
    const auto price = unlockNumbers(race);
    return price && HomeManager::getInstance()->getItemOrCurrencyNumberByGoodsId(price->first) >= price->second;
}

// Does not look at the unlock type, so callers test for progress first; a paid race's goods id
// would be read here as a difficulty.
bool MammoxBarManager::hasReachedUnlockFloor(const RaceData& race) const {
    const auto goal = unlockNumbers(race);
    if (!goal) return false;
    const auto [difficulty, floor] = *goal;
    const GameController* game = GameController::getInstance();
    int unlocked = game->getUnlockDifficulty(TOLM_MODE_NORMAL);
    if (unlocked < TOLM_DIFFICULTY_NORMAL || unlocked > TOLM_DIFFICULTY_PURGATORY) unlocked = TOLM_DIFFICULTY_NORMAL;
    // The floor is compared at the goal's own difficulty, not at the highest one unlocked. With a
    // goal of "2;40" and difficulty 3 unlocked, the best floor of difficulty 2 must be at least
    // 40.
    return unlocked >= difficulty && game->getMaxFloor(TOLM_MODE_NORMAL, difficulty) >= floor;
}

void MammoxBarManager::recruitRace(RaceData* race, const std::function<void()>& recruited) {
    if (!race) return;
    // The floor reached and the price at hand are the save's own: while another program holds the save no race is
    // recruited. The price leaves with the race's record, in one commit.
    sql::Transaction recruiting;
    if (!saveCycle::openedOrTold(recruiting)) return;
    const bool earned = race->unlockType == RaceData::kByProgress && hasReachedUnlockFloor(*race);
    // Tests only that the race has a readable price. Whether the player can pay is asked
    // separately below, so that too little money is told while a race that cannot be recruited at
    // all ends silently.
    const bool bought = !earned && race->unlockType == RaceData::kByPayment && unlockNumbers(*race);
    if (!earned && !bought) {
        recruiting.abandon();
        return;
    }
    if (bought && !canRecruit(*race)) {
        recruiting.abandon();
        notActedOn(recruiting.commit(), "unchanged");
        notices().tell(localText(kCannotAffordText));
        return;
    }
    // A new record with level 1, no experience and `setOff` 0, so a recruit is stored as not in
    // use whatever the caller's record holds.
    RaceData* recruit = RaceData::analysisRaceID(race->id);
    // When the payment fails the save is not tried, and either failure takes both back.
    if ((bought && !payFor(*race)) || !save(*recruit)) recruiting.abandon();
    if (const sql::Commit kept = saveCycle::committed(recruiting); !kept) {
        tellRefused(kept);
        return;
    }
    showRecruit(recruit);
    if (recruited) recruited();
}

// Stores the race without asking for a floor or a price; callers decide whether it is due.
void MammoxBarManager::addRaceAndView(int id) {
    RaceData* race = RaceData::analysisRaceID(id);
    if (saveCycle::keptOrTold([race] { return save(*race); })) showRecruit(race);
}

void MammoxBarManager::showRecruit(RaceData* race) {
    // Reloading first lets the new race be found when the seats are filled. The list then holds a
    // record of its own for it, apart from the one that the banner gets.
    loadAllRaceFromSql(false);
    refreshDrinkHero();
    screens().openHeroUnlock(race);
}

void MammoxBarManager::refreshDrinkHero() {
    Node* room = floorObjects().mapNode();
    if (!room) return;
    const RaceData* inUse = getSetOffRace();
    // Own looks may have no stored row, so while another race is in use their record is made from
    // the definition. With race 300 in use, 100 takes its seat, 200 and 400 sit if recruited, and
    // the seat of 300 stays empty.
    const bool ownLooksRest = inUse && inUse->race != RaceData::kOwnLooks;

    for (std::size_t number = 0; number < std::size(kSeats); ++number) {
        const Seat& seat = kSeats[number];
        const std::string name = fmt::format("drinkhero_{}", number);
        // Comes before the checks below, so that a repeated refresh does not double a figure and
        // the race just chosen leaves its seat.
        room->removeChildByName(name);
        RaceData* race = seat.raceId == RaceData::kOwnLooksId && ownLooksRest ? RaceData::analysisRaceID(seat.raceId)
                                                                              : getRaceDataById(seat.raceId);
        if (!race || race->setOff) continue;
        Hero* figure = drinker(race, seat);
        room->addChild(figure, static_cast<int>(figure->getPositionY()) + depthOnMap(0) + 100, name);
    }
}
