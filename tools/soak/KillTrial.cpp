#include <fmt/core.h>
#include <sys/wait.h>

#include <filesystem>

#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "tests/support/ProcessEnd.h"
#include "tests/support/TempFolder.h"
#include "tools/soak/Jobs.h"
#include "tools/soak/Trials.h"
#include "tools/soak/Victim.h"

namespace {

desktop::Options optionsFor(const TempFolder& folder) {
    desktop::Options options;
    options.dataFolder = folder.path();
    // Kept within the trial's folder, so that it goes with it.
    options.cloudFolder = folder.path() + "cloud";
    return options;
}

ProcessEnd runProcess(const std::function<bool()>& body) {
    ProcessEnd end;
    ::waitpid(startProcess(body), &end.status, 0);
    return end;
}

constexpr char kKillsDuring[] = "kills during ";

bool playVictim(const TempFolder& folder, const TempFolder& kept, std::uint32_t seed, Doom doom, bool fillsBag) {
    try {
        Victim(optionsFor(folder), folder.path() + "ledger", kept.path(), seed, doom, fillsBag).live();
        return true;
    } catch (const std::runtime_error& complaint) {
        fmt::print("{}\n", complaint.what());
        return false;
    }
}

/// Checks a copy, so that a journal left behind is still there for the game itself to recover from.
bool passesIntegrityCheck(const TempFolder& folder) {
    const TempFolder copy;
    std::filesystem::copy(folder.path(), copy.path());
    const desktop::Host keyHolder(optionsFor(copy));
    const sql::Rows findings = sql::query("pragma integrity_check");
    return findings.size() == 1 && findings.front().getString("integrity_check") == "ok";
}

}  // namespace

bool surviveKills(std::uint32_t seed, int kills, bool fillingBagToFetch) {
    watchLog();
    const TempFolder folder, kept;
    std::mt19937 seeds(seed);
    // The saves take the errands' turns one after another, so that the trial goes round the list of errands.
    int errandTurn = static_cast<int>(seed) * (kKillsPerSave / kKillsPerErrandKill);
    for (int kill = 1; kill <= kills; ++kill) {
        Doom doom{.killed = true};
        if ((kill + seed) % kKillsPerErrandKill == 0) doom.errandTurn = errandTurn++;
        const ProcessEnd victim =
            runProcess([&, life = seeds()] { return playVictim(folder, kept, life, doom, fillingBagToFetch); });
        if (putBackKeptFiles(folder.path(), kept.path())) tally("kills in an errand, its files put back");
        // Only its own kill ends a victim: an abort or a sanitizer's stop fails the trial.
        if (!victim.killed()) {
            fmt::print("process {} was not killed: it {}\n", kill, victim.cause());
            return false;
        }
        if (const ProcessEnd check = runProcess([&] { return passesIntegrityCheck(folder); }); !check.lived()) {
            fmt::print("process {} left a damaged file: the check {}\n", kill, check.cause());
            return false;
        }
        tally(kKillsDuring + Ledger(folder.path() + "ledger").phase);
        if (std::filesystem::exists(folder.path() + DataController::DB_NAME + "-journal")) tally("kills in mid-commit");
    }
    const bool lastLived = playVictim(folder, kept, seeds(), Doom{}, fillingBagToFetch);
    if (fillingBagToFetch && Ledger(folder.path() + "ledger").fullBagFetches == 0) {
        fmt::print("no expedition was fetched into a full bag\n");
        return false;
    }
    return lastLived;
}

bool killedInEveryErrand(const Tallies& tallies) {
    const auto killsDuring = [&tallies](const std::string& phase) {
        const auto found = tallies.find(kKillsDuring + phase);
        return found == tallies.end() ? 0 : found->second;
    };
    bool everyOne = true;
    for (const std::string& errand : Victim::errandNames()) {
        // With nothing in the cloud yet, the download's turn uploads the save first.
        const int kills = killsDuring(errand) + (errand == kCloudDownload ? killsDuring(kCloudUpload) : 0);
        if (kills > 0) continue;
        fmt::print("no kill during {}\n", errand);
        everyOne = false;
    }
    return everyOne;
}
