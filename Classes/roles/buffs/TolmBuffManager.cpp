/*
 * Holds the hero's buffs, grants and removes them, and saves them. Each change of the held buffs
 * through granting or expiry is followed by a new summing of the totals that combat reads. The
 * buffs timed in seconds stand in a second list that shares its objects with the first, so both
 * must change together. Saving rewrites the whole table from memory, and a snapshot of lists and
 * totals lets a caller undo what came after it.
 */
#include "roles/buffs/TolmBuffManager.h"

#include "foundation/SoleInstance.h"
#include "roles/RoleViews.h"

#include <algorithm>
#include <utility>

#include "data/HeroData.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "foundation/Sql.h"
#include "roles/buffs/BuffRules.h"

using namespace buffs;

namespace {

/// A buff counted in attacks is granted during one, which must not use it up. This one is granted between attacks.
constexpr int kBuffWithoutSpareAttack = 5080069;

/// The store's answers to the roles below it.
class BuffsForRoles : public RoleBuffs {
public:
    float hurtReturnRate() const override { return store().hurtReturnRate; }
    float atkSpeedAddition() const override { return store().atkSpeedAddition; }
    int getSplittingSuperpositionNumber() const override { return store().getSplittingSuperpositionNumber(); }
    void addBuff(int id, BuffPtr record) override { store().addBuff(id, std::move(record)); }
    void updateBuffAttribute(bool refillShields) override { store().updateBuffAttribute(refillShields); }
    void updateReverseData(bool clear) override { store().updateReverseData(clear); }

private:
    static TolmBuffManager& store() { return *TolmBuffManager::getInstance(); }
};

// Served before anyone asks, and kept to the end like the stores themselves.
[[maybe_unused]] const bool buffsServed = (serveRoleBuffs(new BuffsForRoles), true);

}  // namespace

// The constructor is private; the lambda may call it because it is written inside a member
// function.
TolmBuffManager* TolmBuffManager::getInstance() {
    return soleInstance<TolmBuffManager>([](void* at) { new (at) TolmBuffManager; });
}

void TolmBuffManager::addBuff(int id, BuffPtr record) {
    if (!record) record = BuffData::create(id);
    // A buff meant for 3 attacks is stored with 4, so the attack under way leaves 3. The caller's
    // record itself is changed.
    if (record->timerType == BuffData::kAttacks && record->timerValue >= 1 && record->id != kBuffWithoutSpareAttack) {
        ++record->timerValue;
    }

    const BuffPtr held = findById(heroBuffs, record->id);
    if (held && held->stackingTime != 0) {
        // With a limit of 3 the count goes from 2 to 3 and then stays there. The held buff lives
        // on and takes just the timer from the new record.
        held->haveStackingTime = std::min(held->haveStackingTime + 1, held->stackingTime);
        held->timerValue = record->timerValue;
        updateBuffLayerIcon(kRefreshIcon, held.get());
        updateBuffAttribute(true);
    } else {
        if (held) {
            updateBuffLayerIcon(kRemoveIcon, held.get());
            // Uses `drop` rather than `expire`, since the totals are summed below once the
            // replacement is held.
            drop({held});
        }
        hold(record);
        updateBuffAttribute(true);
        updateBuffLayerIcon(kAddIcon, record.get());
    }
    buffEffectShow(record.get(), false);
}

void TolmBuffManager::removeBuff(int id, int type) {
    // An id of 0 and a type of `kNoTarget` are ruled out first, so a caller can search by one of
    // them and leave the other out.
    const auto found = std::ranges::find_if(heroBuffs, [=](const BuffPtr& buff) {
        return (id != 0 && buff->id == id) || (type != BuffData::kNoTarget && buff->firstCode() == type);
    });
    if (found == heroBuffs.end()) return;

    for (const ShieldPool& shield : kShieldPools) {
        if (shield.buffId == id) this->*shield.pool = 0;
    }
    // The list made here has its own pointer to the buff, so erasing the element behind `found`
    // does not take the buff away while it is still in use.
    expire({*found});
}

// Gives a borrowed pointer, null when no such buff is held; don't keep it across calls that may
// drop the buff.
BuffData* TolmBuffManager::getBuffDataByBuffId(int id) const { return findById(heroBuffs, id).get(); }

void TolmBuffManager::hold(const BuffPtr& buff) {
    heroBuffs.push_back(buff);
    if (buff->timerType == BuffData::kSeconds) heroDurationBuffs.push_back(buff);
}

// The argument must not be one of the two member lists, because erasing from a list while looping
// over it would invalidate the loop.
void TolmBuffManager::drop(const BuffList& gone) {
    for (const BuffPtr& buff : gone) {
        std::erase(heroBuffs, buff);
        std::erase(heroDurationBuffs, buff);
    }
}

void TolmBuffManager::expire(const BuffList& gone) {
    for (const BuffPtr& buff : gone) {
        if (holds(heroBuffs, buff)) updateBuffLayerIcon(kRemoveIcon, buff.get());
        drop({buff});
    }
    // Sums once after the loop, however many buffs went.
    if (!gone.empty()) updateBuffAttribute(false);
}

// Returns a separate list, which can be handed to `expire` or `drop` while `heroBuffs` shrinks.
BuffList TolmBuffManager::heroBuffsWhere(const std::function<bool(BuffData&)>& test) const {
    BuffList chosen;
    for (const BuffPtr& buff : heroBuffs) {
        if (test(*buff)) chosen.push_back(buff);
    }
    return chosen;
}

// The cast limits the assignment to one base class; the buff lists and the other two groups of
// totals keep their contents.
void TolmBuffManager::initAttributes() { static_cast<HeroBuffTotals&>(*this) = {}; }

void TolmBuffManager::initMonsterAttributes() { static_cast<MonsterBuffTotals&>(*this) = {}; }

void TolmBuffManager::initSpecialAttributes() { static_cast<BattleCounters&>(*this) = {}; }

void TolmBuffManager::initDataAndBuffLayer() {
    initAttributes();
    if (buffLayer) buffLayer->removeFromParent();
    buffLayer.reset();
}

bool TolmBuffManager::commitDataToDB() {
    sql::Statements batch = makeDropTableSql();
    sql::append(batch, BuffData::makeInitSql());
    for (const BuffPtr& buff : heroBuffs) {
        if (!buff->isMonster) sql::append(batch, buff->makeSaveSql());
    }
    // Dropping the table recompiles every statement of the connection, so it is not done for buffs as they were.
    static sql::KeptBatch written;
    return written.run(batch);
}

// Goes through `hold` so that the list of buffs timed in seconds is rebuilt too. Nothing is summed
// here.
void TolmBuffManager::readOldData() {
    heroBuffs.clear();
    heroDurationBuffs.clear();
    for (const BuffPtr& buff : BuffData::readSaved()) hold(buff);
}

void TolmBuffManager::forget() {
    initAttributes();
    heroBuffs.clear();
    heroDurationBuffs.clear();
    initMonsterAttributes();
    monsterBuffs.clear();
}

bool TolmBuffManager::revertTempEventData() {
    forget();
    // Drawn in memory first, so that the lasting buffs take the place of the run's in one write.
    const bool writes = std::exchange(writesThrough, false);
    notActedOn(refreshFashionBuff(), "memory");
    notActedOn(refreshHomeBuff(), "memory");
    notActedOn(refreshRaceBuff(), "memory");
    notActedOn(refreshCardBuff(), "memory");
    // Restores the earlier value instead of setting true, because the caller may have switched
    // writing through off itself.
    writesThrough = writes;
    return commitDataToDB();
}

bool TolmBuffManager::savedAsHeld() const {
    const auto rowsOf = [](const BuffList& buffs) {
        sql::Statements rows;
        for (const BuffPtr& buff : buffs)
            if (!buff->isMonster) sql::append(rows, buff->makeSaveSql());
        // Sorting makes the order irrelevant, yet duplicates still count: two equal rows do not
        // match one.
        std::ranges::sort(rows);
        return rows;
    };
    return rowsOf(heroBuffs) == rowsOf(BuffData::readSaved());
}

TolmBuffManager::Held TolmBuffManager::held() const {
    // The order follows the fields of `Held`; each `*this` is cut down to the base class of its
    // field.
    return {heroBuffs, heroDurationBuffs, monsterBuffs, *this, *this, *this};
}

void TolmBuffManager::putBack(const Held& before) {
    // Must run before the lists are overwritten, since afterwards the buffs granted since the
    // snapshot could no longer be found to take their effects off.
    for (const BuffPtr& buff : heroBuffs)
        if (!holds(before.hero, buff)) removeBuffEffectShow(buff.get(), false);
    heroBuffs = before.hero;
    heroDurationBuffs = before.heroDuration;
    monsterBuffs = before.monster;
    static_cast<HeroBuffTotals&>(*this) = before.heroTotals;
    static_cast<BattleCounters&>(*this) = before.counters;
    static_cast<MonsterBuffTotals&>(*this) = before.monsterTotals;
    if (BuffRow* row = getBuffLayer()) row->initEventBuff();
}

bool TolmBuffManager::dropTable() { return sql::run(makeDropTableSql()); }

std::vector<std::string> TolmBuffManager::makeDropTableSql() { return {sql::dropTable(BuffData::kTable)}; }

std::vector<std::string> TolmBuffManager::makeDeleteDataSql() { return {sql::deleteFrom(BuffData::kTable)}; }

// Answers 0 while there is no hero record. A record of 500 HP with an addition of 120 gives 620.
int TolmBuffManager::heroMaxHp() {
    const HeroData* record = roleHero().getAttrData();
    return record ? record->hp + getInstance()->hpAddition : 0;
}

int TolmBuffManager::heroMaxMp() {
    const HeroData* record = roleHero().getAttrData();
    return record ? record->mp + getInstance()->mpAddition : 0;
}
