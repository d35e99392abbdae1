#pragma once

#include <functional>
#include <string_view>

#include "foundation/GameModes.h"
#include "foundation/Sql.h"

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
/// be read just now is not read into memory, which would take every value for its fallback: the read-back is owed, and
/// made at the start of the first frame that finds the save readable again, under no caller; until then
/// `openedOrTold` refuses every operation as held.
void readBack();
/// `readBack`, then the player is told that it was not saved (`tellNotSaved`), or, when the save could not be read
/// back, that another program is using it just now (`tellSaveHeld`).
void readBackAndTell();
/// The same after a commit that answered `why`: held by another program, the player is told so (`tellRefused`).
void readBackAndTell(sql::Commit why);
/// Commits an operation's transaction and answers whether the save kept it, and why not. When it did not, memory
/// follows the save (`readBack`), unless an outer transaction answers for it; the screen that asked tells the player
/// (`tellRefused`, or `tellNotSaved` from the operation's outcome).
sql::Commit committed(sql::Transaction& operation);
/// For a write that is all an operation stores, as a changed record of the town: runs it in a transaction of its own
/// and answers whether the save kept it. When it did not and no outer transaction answers for it, the player is told
/// (`readBackAndTell`), or, during a catch-up (`CatchingUp`), told with the rest of it once the town stands.
[[nodiscard]] bool keptOrTold(const std::function<bool()>& write);
/// The same for a write that the player did not ask for and is not told of, as the start-up's and a load's own: when
/// the save did not keep it, `what` did not happen is logged. Answers whether the save kept it.
[[nodiscard]] bool keptOrLogged(const std::function<bool()>& write, std::string_view what);

/// The door of an operation that decides on the save, asked once as it opens, before it decides, asks or pays
/// anything: answers whether the save could be read, and, unless the operation only reads (`sql::Needs::Reading`),
/// whether another program held it against the operation's writes (`sql::Transaction::readable`, `writable`). When
/// not, the operation is abandoned, and the player is told once that another program is using the save just now
/// (`tellSaveHeld`); the operation then answers `Unreadable`, where its outcome has the word.
///
///     sql::Transaction together;
///     if (!saveCycle::openedOrTold(together)) return Outcome::Unreadable;
[[nodiscard]] bool openedOrTold(sql::Transaction& operation, sql::Needs needs = sql::Needs::Writing);
/// The same door for an operation that nobody asked for, or that is tried again on its own while the save is held (a
/// shop's stock asked each second, a quiet hand-over, a payment that waits, a first load): answers whether the save
/// could be read, and written unless it only reads, and abandons the operation when not, but tells nothing. While a
/// read-back is owed to the town it refuses as `openedOrTold` does, since what memory holds then is not what the save
/// holds.
///
///     sql::Transaction reading;
///     if (!saveCycle::opened(reading, sql::Needs::Reading)) return false;
[[nodiscard]] bool opened(sql::Transaction& operation, sql::Needs needs = sql::Needs::Writing);

}  // namespace saveCycle
