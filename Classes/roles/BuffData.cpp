/*
 * Turns rows of the buff tables into shared records and moves the hero's lasting buffs to and from
 * the database. A record is filled from its row first and changed by overrides afterwards, because
 * overrides only replace values that the row has already put there. Saving keeps just what differs
 * between two buffs of the same id, and loading reads the rest from the table again. The value
 * lists run parallel to the target types, and lookups by code go through the targets joined from
 * them.
 */
#include "roles/BuffData.h"

#include "foundation/SqlTable.h"
#include "foundation/XqUtils.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr char kIdColumn[] = "tolm_buff_id";
constexpr char kValuesColumn[] = "tolm_buff_taget_value";
constexpr char kTimerColumn[] = "tolm_buff_timer_value";
constexpr char kStacksColumn[] = "tolm_buff_have_stacking_time";

/// Made when the hero first gains a lasting buff.
const sql::Table kBuffs{
    BuffData::kTable,
    {{kIdColumn, "integer"}, {kValuesColumn, "text"}, {kTimerColumn, "integer"}, {kStacksColumn, "integer"}}};

// An id that the chosen table lacks gives a row that tests false, on which both the presence check
// and the filling rely.
Table rowOf(int id, bool monster) {
    const GameController* game = GameController::getInstance();
    return (monster ? game->monsterBuffConfig : game->tolmEventBuffConfig)[id];
}

// Never returns null: for an unknown id the record keeps id 0 and has no targets, though timer and
// stacking overrides still land on it.
BuffPtr makeBuff(int id, bool monster, const BuffOverrides& overrides) {
    auto buff = std::make_shared<BuffData>();
    buff->setBuffData(id, monster);
    buff->apply(overrides);
    return buff;
}

// Adds to what the list already holds, so a record has to be filled only once; a second row would
// line up behind the first one's targets.
void appendAll(std::vector<int>& list, const Table& entries) {
    for (const int entry : entries.asInts()) list.push_back(entry);
}

// An empty list stays empty, so an override can't give a target a value for which the row has no
// entry.
void replaceFirst(std::vector<int>& list, std::optional<int> value) {
    if (value && !list.empty()) list.front() = *value;
}

int entryOrZero(const std::vector<int>& list, std::size_t index) { return index < list.size() ? list[index] : 0; }

sql::Fields savedFields(const BuffData& buff) {
    return {{kIdColumn, buff.id},
            {kValuesColumn, XqUtils::intVecToString(buff.targetValues)},
            {kTimerColumn, buff.timerValue},
            {kStacksColumn, buff.haveStackingTime}};
}

}  // namespace

BuffOverrides BuffOverrides::nonZero(int value, int value2, int value3) {
    // For example, (30, 0, 5) overrides the first and third values and leaves the second empty,
    // which `apply` takes as "keep the row's".
    const auto unlessZero = [](int number) { return number != 0 ? std::optional(number) : std::nullopt; };
    return {.value = unlessZero(value), .value2 = unlessZero(value2), .value3 = unlessZero(value3)};
}

BuffPtr BuffData::create(int id, const BuffOverrides& overrides) { return makeBuff(id, false, overrides); }

BuffPtr BuffData::createForMonster(int id, const BuffOverrides& overrides) { return makeBuff(id, true, overrides); }

bool BuffData::isInTable(int id, bool monster) { return static_cast<bool>(rowOf(id, monster)); }

void BuffData::setBuffData(int buffId, bool monster) {
    isMonster = monster;
    const Table row = rowOf(buffId, monster);
    if (!row) return;

    id = buffId;
    timerType = row["timer_type"].asInt();
    timerValue = row["timer_value"].asInt();
    stackingTime = row["stacking_time"].asInt();
    // A filled record counts as one stack; loading puts the saved number over this.
    haveStackingTime = 1;
    source = row["source"].asInt();
    icon = row["icon"].stringOr(icon);
    isIcon = row["is_icon"].boolOr(isIcon);
    updown = row["updown"].intOr(updown);
    effect = row["effect"].stringOr(effect);
    appendAll(targetTypes, row["target_type"]);
    appendAll(targetValues, row["target_value"]);
    appendAll(targetValues2, row["target_value2"]);
    appendAll(targetValues3, row["target_value3"]);
    isCd = row["cd"].asInt() > 0;
}

void BuffData::apply(const BuffOverrides& overrides) {
    replaceFirst(targetValues, overrides.value);
    replaceFirst(targetValues2, overrides.value2);
    replaceFirst(targetValues3, overrides.value3);
    timerValue = overrides.timerValue.value_or(timerValue);
    stackingTime = overrides.stackingTime.value_or(stackingTime);
}

std::vector<BuffData::Target> BuffData::targets() const {
    std::vector<Target> all;
    // The types decide how many targets there are: types 51 and 52 with the single value 10 give
    // {51, 10, 0, 0} and {52, 0, 0, 0}.
    for (std::size_t i = 0; i < targetTypes.size(); ++i) {
        all.push_back({targetTypes[i], entryOrZero(targetValues, i), entryOrZero(targetValues2, i),
                       entryOrZero(targetValues3, i)});
    }
    return all;
}

std::vector<std::string> BuffData::makeInitSql() { return {kBuffs.createSql()}; }

std::vector<std::string> BuffData::makeSaveSql() const { return {sql::insert(kTable, savedFields(*this))}; }

std::vector<std::string> BuffData::makeUpdateSql() const {
    return {sql::update(kTable, savedFields(*this), sql::equals(kIdColumn, id))};
}

std::vector<std::string> BuffData::makeDeleteSql() const {
    return {sql::deleteFrom(kTable, sql::equals(kIdColumn, id))};
}

BuffList BuffData::readSaved() {
    // A new game reads before it has ever saved; without the table it reads no buffs.
    if (!sql::run(makeInitSql())) return {};
    BuffList buffs;
    for (const sql::Row& row : sql::query(sql::select(kTable))) {
        const BuffPtr buff = create(row.getInt(kIdColumn), {.timerValue = row.getInt(kTimerColumn)});
        // The saved list replaces the whole list from the row, and must do so after `create`,
        // which fills it.
        buff->targetValues = XqUtils::stringToIntVec(row.getString(kValuesColumn));
        buff->haveStackingTime = row.getInt(kStacksColumn);
        buffs.push_back(buff);
    }
    return buffs;
}

std::vector<HeldTarget> targetsOf(const BuffList& buffs, BuffData::TolmBuffType code) {
    std::vector<HeldTarget> found;
    for (const BuffPtr& buff : buffs) {
        for (const BuffData::Target& target : buff->targets()) {
            // A buff that lists the code twice is found twice, and each find shares ownership, so
            // the buff outlives its removal from the list.
            if (target.code == code) found.push_back({target, buff});
        }
    }
    return found;
}
