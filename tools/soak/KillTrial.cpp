#include <fmt/core.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "tests/support/TempFolder.h"
#include "tools/soak/Jobs.h"
#include "tools/soak/Trials.h"
#include "tools/soak/Victim.h"

namespace {

/// Answers the process's status as `wait` gives it.
int runVictim(const TempFolder& folder, std::uint32_t seed, bool doomed) {
    const pid_t victim = startProcess([&] {
        desktop::Options options;
        options.dataFolder = folder.path();
        try {
            Victim(options, folder.path() + "ledger", seed, doomed).live();
            return true;
        } catch (const std::runtime_error& complaint) {
            fmt::print("{}\n", complaint.what());
            return false;
        }
    });
    int status = 0;
    ::waitpid(victim, &status, 0);
    return status;
}

/// Checks a copy, so that a journal left behind is still there for the game itself to recover from.
bool passesIntegrityCheck(const TempFolder& folder) {
    const TempFolder copy;
    std::filesystem::copy(folder.path(), copy.path());
    DBUtil::initDB(copy.path() + DataController::DB_NAME);
    const sql::Rows findings = DBUtil::searchData("pragma integrity_check");
    DBUtil::closeDB();
    DBUtil::releaseFiles();
    return findings.size() == 1 && findings.front().getString("integrity_check") == "ok";
}

}  // namespace

bool surviveKills(std::uint32_t seed, int kills) {
    watchLog();
    const TempFolder folder;
    std::mt19937 seeds(seed);
    for (int kill = 1; kill <= kills; ++kill) {
        const int status = runVictim(folder, seeds(), true);
        const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!wasKilled || !passesIntegrityCheck(folder)) {
            fmt::print("process {} {}\n", kill, wasKilled ? "left a damaged file" : "ended before it was killed");
            return false;
        }
        tally("kills during " + Ledger(folder.path() + "ledger").phase);
        if (std::filesystem::exists(folder.path() + DataController::DB_NAME + "-journal")) tally("kills in mid-commit");
    }
    return runVictim(folder, seeds(), false) == 0;
}
