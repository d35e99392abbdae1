#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "tests/support/ProcessEnd.h"
#include "tests/support/driver/DiskTap.h"

/// Runs `body` in a process of its own, which ends with its answer as status, and answers how it ended.
inline ProcessEnd inAnotherProcess(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    ProcessEnd end;
    waitpid(child, &end.status, 0);
    return end;
}

/// The status of a judge that found what was kept broken.
constexpr int kNotWhole = 3;
/// The status of a victim or a judge in which an expectation failed: the test's own process never hears of it else.
constexpr int kExpectationFailed = 4;

/// Runs `body` and answers whether an expectation of it failed, printing those that did.
inline bool failsAnExpectation(const std::function<void()>& body) {
    testing::TestPartResultArray reported;
    {
        const testing::ScopedFakeTestPartResultReporter held(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
        body();
    }
    bool failed = false;
    for (int part = 0; part < reported.size(); ++part) {
        const testing::TestPartResult& result = reported.GetTestPartResult(part);
        if (!result.failed()) continue;
        failed = true;
        std::fprintf(stderr, "%s:%d: Failure in another process\n%s\n", result.file_name() ? result.file_name() : "?",
                     result.line_number(), result.message());
    }
    return failed;
}

/// Plays `commit` in a process killed at its first moment of some kind, then in one killed at its second, and so on
/// until one lives to its end; after each, `isWhole` judges in yet another process what was kept, and `putBack` puts
/// back what the trial changed. `armAt(n)` readies a kill at the n-th moment, for as long as what it gives lives.
/// Answers the number of processes killed.
///
/// Only SIGKILL is a kill: a victim that ends in any other way (an abort, a sanitizer's stop, a crash) fails the trial
/// with its cause, and ends it, since the next moments would mostly end the same way.
inline int killAtEveryMoment(const std::function<std::shared_ptr<void>(int)>& armAt,
                             const std::function<void()>& putBack, const std::function<void()>& commit,
                             const std::function<bool()>& isWhole, const char* moment) {
    int killed = 0;
    for (int killAt = 1;; ++killAt) {
        putBack();
        const ProcessEnd victim = inAnotherProcess([&armAt, &commit, killAt] {
            const std::shared_ptr<void> armed = armAt(killAt);
            return failsAnExpectation(commit) ? kExpectationFailed : 0;
        });
        const ProcessEnd judge = inAnotherProcess([&isWhole] {
            bool whole = false;
            if (failsAnExpectation([&] { whole = isWhole(); })) return kExpectationFailed;
            return whole ? 0 : kNotWhole;
        });
        const std::string when = "armed to be killed at " + std::string(moment) + " " + std::to_string(killAt);
        const auto endOf = [](const ProcessEnd& end) {
            return end.exitedWith(kExpectationFailed) ? std::string("failed an expectation, as printed above")
                                                      : end.cause();
        };
        if (!judge.lived())
            ADD_FAILURE() << when << ": "
                          << (judge.exitedWith(kNotWhole) ? "what was kept is not whole" : "the judge " + endOf(judge));
        if (!victim.killed()) {
            if (!victim.lived()) ADD_FAILURE() << when << ", the victim " << endOf(victim);
            break;
        }
        ++killed;
    }
    putBack();
    return killed;
}

/// Readies a kill at the n-th write to the save, for as long as what it gives lives.
inline std::shared_ptr<void> killAtWrite(int killAt) {
    auto disk = std::make_shared<DiskTap>();
    disk->allowWrite = [writes = 0, killAt]() mutable {
        if (++writes == killAt) std::raise(SIGKILL);
        return true;
    };
    return disk;
}

/// Plays `commit` on the save as it stands, in a process killed at its first write to the save, then in one killed at
/// its second, and so on until one lives to its end; after each, `isWhole` judges in yet another process what the save
/// holds, and the save is put back. Answers the number of processes killed.
///
/// `isWhole` reads the save afresh: what the managers hold in memory is that of the test before `commit`.
///
/// Each process opens the save anew, so that its first commit writes every table whole. Where `commit` is one that the
/// game makes only after others, `warmUp` makes that first commit in each process before its writes are counted, so
/// that the kills fall at the writes of `commit` alone; it answers whether the save kept it.
inline int killAtEveryWrite(const std::function<void()>& commit, const std::function<bool()>& isWhole,
                            const std::function<bool()>& warmUp = {}) {
    const std::string save = DataController::databasePath();
    DBUtil::releaseFiles();
    const std::string bytes = engine::files::read(save).value_or("");
    if (bytes.empty()) {
        ADD_FAILURE() << "no save to start from";
        return 0;
    }
    const auto putBack = [&save, &bytes] {
        engine::files::write(save, bytes);
        engine::files::remove(save + "-journal");
    };
    const auto armAt = [&warmUp](int killAt) {
        if (warmUp && !warmUp()) {
            std::fprintf(stderr, "the save did not keep the warm-up's commit\n");
            _exit(kExpectationFailed);
        }
        return killAtWrite(killAt);
    };
    return killAtEveryMoment(armAt, putBack, commit, isWhole, "write");
}

/// Every file under some folders, to be put back as it was: changed files rewritten, new ones removed.
class FolderCopy {
public:
    explicit FolderCopy(std::vector<std::string> folders) : folders_(std::move(folders)) {
        for (const std::string& folder : folders_)
            for (const std::string& path : filesUnder(folder)) held_[path] = engine::files::read(path).value_or("");
    }

    void putBack() const {
        for (const std::string& folder : folders_)
            for (const std::string& path : filesUnder(folder))
                if (!held_.contains(path)) engine::files::remove(path);
        for (const auto& [path, bytes] : held_)
            if (engine::files::read(path) != bytes) engine::files::write(path, bytes, engine::files::Durability::Kill);
    }

private:
    static std::vector<std::string> filesUnder(const std::string& folder) {
        std::vector<std::string> paths;
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
            if (entry.is_regular_file()) paths.push_back(entry.path().string());
        return paths;
    }

    std::vector<std::string> folders_;
    std::map<std::string, std::string> held_;
};

/// Plays `change` as `killAtEveryWrite` does, in processes killed at each write to the save and at each step of a
/// replacement of another file, the writable folder put back after each. Answers the number of processes killed.
inline int killAtEveryFileChange(const std::function<void()>& change, const std::function<bool()>& isWhole) {
    DBUtil::releaseFiles();
    const FolderCopy before({engine::files::getWritablePath()});
    const auto armAt = [](int killAt) {
        const auto count = [changes = std::make_shared<int>(0), killAt] {
            if (++*changes == killAt) std::raise(SIGKILL);
            return true;
        };
        auto disk = std::make_shared<DiskTap>();
        disk->allowWrite = count;
        engine::files::watchWrites([count] { count(); });
        return std::shared_ptr<void>(disk.get(), [disk](void*) mutable {
            engine::files::watchWrites({});
            disk.reset();
        });
    };
    return killAtEveryMoment(
        armAt, [&before] { before.putBack(); }, change, isWhole, "change");
}
