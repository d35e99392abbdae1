#include "foundation/Answers.h"
#include "foundation/Sql.h"
#include "state/StoredManager.h"

#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "foundation/DBUtil.h"
#include "foundation/Notices.h"
#include "foundation/SoleInstance.h"
#include "foundation/SqlTable.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/casino/SignDataManage.h"
#include "managers/casino/SpinnerRecord.h"
#include "managers/events/TolmEventManager.h"
#include "managers/fishing/FishManager.h"
#include "managers/home/HomeManager.h"
#include "managers/home/RecordManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "managers/shops/TolmShopManager.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/story/CartoonManager.h"
#include "managers/story/DramaManager.h"
#include "managers/tasks/LevelRewardManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/tasks/NotesTaskManager.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/town/TownsNPCManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterManager.h"
#include "roles/skills/SkillManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"

namespace {

struct Stored {
    StoredManager* (*instance)();
    /// Whether it brings its tables up to the configuration at every start. The start-up's walk of that step makes
    /// none of the others, which nothing before the title needs.
    bool upgradesTables;
};

/// A manager that does not declare a step of its own has the type of its address from the base.
template <class Manager>
constexpr Stored stored{[]() -> StoredManager* { return Manager::getInstance(); },
                        !std::is_same_v<decltype(&Manager::upgradeTables), void (StoredManager::*)()>};

/// Every walk takes them in this order. A manager whose loading reads another's state comes after it: the hero after
/// his equipment and the pet at war, whose share his attributes count, the skills after the hero, the story after the
/// achievements that a complete chapter may have to catch up on. The singletons are looked up on each walk, since
/// tests build some of them anew.
constexpr Stored kStoredManagers[] = {
    stored<GameController>,      stored<EquipmentManager>,  stored<PetManager>,
    stored<HeroManager>,         stored<SkillManager>,      stored<AchievementManager>,
    stored<DramaManager>,        stored<CartoonManager>,    stored<MonsterManager>,
    stored<TreasureItemManager>, stored<TolmShopManager>,   stored<TolmEventManager>,
    stored<TolmBuffManager>,     stored<NotesTaskManager>,  stored<AdventureLicenseManager>,
    stored<NewTaskManager>,      stored<PetExploreManager>, stored<ExploreSupplyManager>,
    stored<FashionManager>,      stored<MammoxBarManager>,  stored<OneArmBanditManager>,
    stored<HomeManager>,         stored<RecordManager>,     stored<MonsterCardManager>,
    stored<LevelRewardManager>,  stored<SignDataManage>,    stored<SpinnerRecord>,
    stored<FishManager>,         stored<TownsNPCManager>,
};

/// While the town is read back from the save. What a manager writes as it loads and the save refuses then is not
/// told again: the player hears once of the failure that started the read.
bool readingBack = false;

/// What the save cycle owes the save, made anew with the save's state of a new process.
struct Owed {
    /// A read-back that found the save unreadable: what the town holds in memory stands as it was left, rather than
    /// being replaced by the fallbacks of reads that failed, until the save can be read again.
    bool readBack = false;
};

Owed& owed() {
    return *soleInstance<Owed>([](void* at) { new (at) Owed; });
}

/// One read of the file, which fails while another program holds it locked, after the connection's wait for the lock.
bool saveReadable() { return sql::tryQuery("select count(*) from sqlite_master").has_value(); }

constexpr const char* kOwedReadBack = "the read-back owed to the town";

/// A read-back owed is made at the start of a frame, as soon as the save can be read again, asking it once a frame
/// without waiting for its lock: never under a caller, who may hold what it reads anew (the bag's goods, the pets).
/// Until then an operation that opens is refused (`openedOrTold`), rather than deciding on what memory kept of a
/// commit that the save refused.
void settleOwedReadBack() {
    if (owed().readBack && !inDungeon() && DBUtil::saveReadableNow()) saveCycle::readBack();
    if (!owed().readBack) engine::scheduler::global().cancel(kOwedReadBack);
}

void oweReadBack() {
    owed().readBack = true;
    engine::scheduler::global().addUpdate(kOwedReadBack, settleOwedReadBack);
}

template <class... Args>
void walk(void (StoredManager::*step)(Args...), Args... args) {
    for (const Stored& manager : kStoredManagers) (manager.instance()->*step)(args...);
}

/// For the steps of the start-up that make and upgrade the tables: each manager's in a transaction of its own, so that
/// a start cut off half way leaves each manager's tables as they were or as they became, and a manager whose statements
/// failed does not cost the others theirs.
void walkEachWhole(void (StoredManager::*step)(), bool onlyUpgrading = false) {
    for (const Stored& manager : kStoredManagers) {
        if (onlyUpgrading && !manager.upgradesTables) continue;
        sql::Transaction alone;
        (manager.instance()->*step)();
        if (!alone.commit())
            engine::logError("The tables of a part of the game could not be made or brought up to date");
    }
}

/// For the steps that write inside their caller's one transaction. A write that did not hold costs that transaction
/// everything, so the managers after it would write in vain.
template <class... Args>
bool walkWhileHeld(bool (StoredManager::*step)(Args...), Args... args) {
    for (const Stored& manager : kStoredManagers)
        if (!(manager.instance()->*step)(args...)) return false;
    return true;
}

}  // namespace

namespace saveCycle {

void createTables() { walkEachWhole(&StoredManager::createTables); }
void upgradeSchema() {
    // A column that failed to be added is counted by the upgrade, which is then tried again at the next start.
    notActedOn(keptOrLogged(
                   [] {
                       notActedOn(sql::upgradeDeclaredTables(), "retried");
                       return true;
                   },
                   "the declared tables brought up to date"),
               "retried");
    walkEachWhole(&StoredManager::upgradeSchema);
}

void upgradeTables() { walkEachWhole(&StoredManager::upgradeTables, true); }
void dropTables() { walk(&StoredManager::dropTables); }
void loadForTown(TOLM_MODE mode) { walk(&StoredManager::loadForTown, mode); }
void settleInTown() { walk(&StoredManager::settleInTown); }
void loadForRun(TOLM_MODE mode, bool fromRunCopy) { walk(&StoredManager::loadForRun, mode, fromRunCopy); }
void useRunTables(bool on) { walk(&StoredManager::useRunTables, on); }
void writeThrough(bool on) { walk(&StoredManager::writeThrough, on); }
void resumeRun(TOLM_MODE mode) { walk(&StoredManager::resumeRun, mode); }
bool enterRun(TOLM_MODE mode) { return walkWhileHeld(&StoredManager::enterRun, mode); }
bool commitToSave(TOLM_MODE mode) { return walkWhileHeld(&StoredManager::commitToSave, mode); }
void leaveRun(TOLM_MODE mode) { walk(&StoredManager::leaveRun, mode); }
void carryHome(TOLM_MODE mode) { walk(&StoredManager::carryHome, mode); }
void forgetCache() { walk(&StoredManager::forgetCache); }

void readBack() {
    if (inDungeon() || readingBack) return;
    if (!saveReadable()) {
        if (!owed().readBack) engine::logError("The town is read back from the save once the save can be read again");
        oweReadBack();
        return;
    }
    owed().readBack = false;
    struct Reading {
        Reading() { readingBack = true; }
        ~Reading() { readingBack = false; }
    } reading;
    loadForTown(TOLM_MODE_NORMAL);
}

void readBackAndTell() {
    readBack();
    if (owed().readBack) {
        ::tellSaveHeld();
    } else {
        ::tellNotSaved();
    }
}

void readBackAndTell(sql::Commit why) {
    readBack();
    if (owed().readBack && !why.held()) {
        ::tellSaveHeld();
    } else {
        ::tellRefused(why);
    }
}

sql::Commit committed(sql::Transaction& operation) {
    const sql::Commit kept = operation.commit();
    if (!kept && !operation.nested()) readBack();
    return kept;
}

bool keptOrLogged(const std::function<bool()>& write, std::string_view what) {
    sql::Transaction alone;
    if (!write()) alone.abandon();
    if (alone.commit()) return true;
    engine::logError("The save did not keep it: {}", what);
    return false;
}

bool opened(sql::Transaction& operation, sql::Needs needs) {
    const bool readBackWaits = owed().readBack && !inDungeon();
    if (!readBackWaits && operation.readable() && (needs == sql::Needs::Reading || operation.writable())) return true;
    operation.abandon();
    return false;
}

bool openedOrTold(sql::Transaction& operation, sql::Needs needs) {
    if (opened(operation, needs)) return true;
    ::tellRefused(sql::Commit::refusal(sql::Commit::Held));
    return false;
}

bool keptOrTold(const std::function<bool()>& write) {
    sql::Transaction alone;
    if (!write()) alone.abandon();
    const sql::Commit kept = alone.commit();
    if (kept) return true;
    if (!alone.nested() && !readingBack) readBackAndTell(kept);
    return false;
}

}  // namespace saveCycle
