#pragma once

#include <functional>
#include <string_view>

#include "foundation/GameModes.h"

namespace sql {
class Transaction;
}

/// A manager that keeps part of the player's state in the save, as seen by the save cycle (docs/architecture.md).
/// Each step does nothing unless the manager takes part in it, so a manager overrides only its own. A new stored
/// manager derives from this and adds itself to `kStoredManagers` in managers/run/SaveCycle.cpp, which stands above
/// all of them; the walks below then reach it.
///
///     class KennelManager : public StoredManager {
///         void createTables() override { initTable(); }
///         bool commitToSave(TOLM_MODE mode) override { return commitDataToDB(mode); }
///     };
class StoredManager {
public:
    virtual ~StoredManager() = default;

    // Its tables, at start-up.

    /// Creates its tables where missing, and seeds those of a new game.
    virtual void createTables() {}
    /// Makes the tables that an older save lacks and adds the columns that its tables lack. Skipped while the save
    /// carries the current schema mark (foundation/SchemaMark.h), so it must change nothing else.
    virtual void upgradeSchema() {}
    /// At every start, after the schema's upgrade: brings the tables up to the configuration tables, as the rows that
    /// new content adds, and reads what it needs of them.
    virtual void upgradeTables() {}
    /// Drops its tables when the player starts the game over; the next start makes them anew.
    virtual void dropTables() {}

    // The town.

    /// Reads what the town shows from the permanent tables.
    virtual void loadForTown(TOLM_MODE /*mode*/) {}
    /// Once the town has loaded and each change is written at once again: mends what the load found amiss.
    virtual void settleInTown() {}

    // A run, in the order the cycle takes the steps.

    /// Reads what a run needs from the permanent tables, or from the run copies to resume an interrupted run.
    virtual void loadForRun(TOLM_MODE /*mode*/, bool /*fromRunCopy*/) {}
    /// Points it at its run copies, or back at its permanent tables.
    virtual void useRunTables(bool /*on*/) {}
    /// With this on (out of a run), each change is written at once; with it off, changes wait for the next commit.
    virtual void writeThrough(bool /*on*/) {}
    /// At the start of a new run, once it uses its run copies: fills them from the permanent tables, and answers
    /// whether what it wrote held.
    [[nodiscard]] virtual bool enterRun(TOLM_MODE /*mode*/) { return true; }
    /// At the resume of an interrupted run, after `loadForRun` from the run copies.
    virtual void resumeRun(TOLM_MODE /*mode*/) {}
    /// Writes what waits in memory to the tables that its switches select, inside the commit's one transaction, and
    /// answers whether what it wrote held.
    [[nodiscard]] virtual bool commitToSave(TOLM_MODE /*mode*/) { return true; }
    /// On a return alive, after the last commit and while it still uses the run copies.
    virtual void leaveRun(TOLM_MODE /*mode*/) {}
    /// On a return alive, back on its permanent tables: moves what the run copies hold to them.
    virtual void carryHome(TOLM_MODE /*mode*/) {}
    /// Forgets what it holds in memory, as when another save has been put in place.
    virtual void forgetCache() {}
};

/// The steps for the whole list of stored managers, each manager in the same order every time.
namespace saveCycle {

void createTables();
void upgradeSchema();
void upgradeTables();
/// Callers hold the transaction, so that a reset drops all or nothing.
void dropTables();
void loadForTown(TOLM_MODE mode);
void settleInTown();
void loadForRun(TOLM_MODE mode, bool fromRunCopy);
void useRunTables(bool on);
void writeThrough(bool on);
/// Answers whether every manager's writes held, and stops at the first that did not, as `commitToSave` does.
[[nodiscard]] bool enterRun(TOLM_MODE mode);
void resumeRun(TOLM_MODE mode);
/// Callers hold the transaction, so that a commit is written whole or not at all. Answers whether every manager's
/// writes held; after the first that did not, the rest are not asked, since the transaction keeps nothing anyway.
[[nodiscard]] bool commitToSave(TOLM_MODE mode);
void leaveRun(TOLM_MODE mode);
void carryHome(TOLM_MODE mode);
void forgetCache();
/// After a commit that the save did not keep: out of a run, what the town holds in memory is read again from the save,
/// which stands where it was. In a run, memory goes on and the run's next commit writes it again. A save that cannot
/// be read just now is not read into memory, which would take every value for its fallback: the town is read back as
/// the next operation opens (`DBUtil::operationOpens`), or at the next `readableOrTold` that finds the save readable.
void readBack();
/// `readBack`, then the player is told that it was not saved (`tellNotSaved`), or, when the save could not be read
/// back or another program's lock refused the commit, that it cannot be read just now.
void readBackAndTell();
/// Commits an operation's transaction and answers whether the save kept it. When it did not, memory follows the save
/// (`readBack`), unless an outer transaction answers for it; the screen that asked tells the player.
[[nodiscard]] bool committed(sql::Transaction& operation);
/// For a write that is all an operation stores, as a changed record of the town: runs it in a transaction of its own
/// and answers whether the save kept it. When it did not and no outer transaction answers for it, the player is told
/// (`readBackAndTell`), or, during a catch-up (`CatchingUp`), told with the rest of it once the town stands.
[[nodiscard]] bool keptOrTold(const std::function<bool()>& write);
/// The same for a write that the player did not ask for and is not told of, as the start-up's and a load's own: when
/// the save did not keep it, `what` did not happen is logged. Answers whether the save kept it.
[[nodiscard]] bool keptOrLogged(const std::function<bool()>& write, std::string_view what);
/// Tells the player that the save cannot be read just now, so that nothing was done (`tellUnreadable`): a refusal of
/// its own, which the door of the save counts, so that the player hears of it once.
void tellUnreadable();
/// For an operation that decides on values of the save (`Column::read`, `GameController::knownGold`...): answers
/// whether every one of them was read, and when one was not, tells the player so once. The operation is then refused,
/// before it writes anything or asks anything of a service: it answers `Unreadable`, where its outcome has the word.
/// For an operation of the town whose price, reward, room or mark of what was given stands on the save as it is now,
/// before it changes anything: answers whether the save can be read, and when it cannot, as while another program holds
/// it locked, tells the player so once; the operation is then refused. A read-back owed since the save last could not
/// be read is made first, so that the operation decides on what the save holds.
[[nodiscard]] bool readableOrTold();
template <class... Read>
[[nodiscard]] bool readOrTold(const Read&... reads) {
    if ((reads.has_value() && ...)) return true;
    tellUnreadable();
    return false;
}

}  // namespace saveCycle
