#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>
#include <string>

#include "engine/io/Files.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "tests/support/driver/DiskTap.h"

/// Runs `body` in a process of its own and answers how it ended: its exit status, or -1 when it was killed.
inline int inAnotherProcess(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Plays `commit` in a process killed at its first moment of some kind, then in one killed at its second, and so on
/// until one lives to its end; after each, `isWhole` judges in yet another process what was kept, and `putBack` puts
/// back what the trial changed. `armAt(n)` readies a kill at the n-th moment, for as long as what it gives lives.
/// Answers the number of processes killed.
inline int killAtEveryMoment(const std::function<std::shared_ptr<void>(int)>& armAt,
                             const std::function<void()>& putBack, const std::function<void()>& commit,
                             const std::function<bool()>& isWhole, const char* moment) {
    int killed = 0;
    for (int killAt = 1;; ++killAt) {
        putBack();
        const int lived = inAnotherProcess([&armAt, &commit, killAt] {
            const std::shared_ptr<void> armed = armAt(killAt);
            commit();
            return 0;
        });
        const int judged = inAnotherProcess([&isWhole] { return isWhole() ? 0 : 1; });
        EXPECT_EQ(judged, 0) << "killed at " << moment << " " << killAt;
        if (lived != -1) break;
        ++killed;
    }
    putBack();
    return killed;
}

/// Plays `commit` on the save as it stands, in a process killed at its first write to the save, then in one killed at
/// its second, and so on until one lives to its end; after each, `isWhole` judges in yet another process what the save
/// holds, and the save is put back. Answers the number of processes killed.
///
/// `isWhole` reads the save afresh: what the managers hold in memory is that of the test before `commit`.
inline int killAtEveryWrite(const std::function<void()>& commit, const std::function<bool()>& isWhole) {
    const std::string save = DataController::databasePath();
    DBUtil::releaseFiles();
    const std::string bytes = engine::files::read(save).value_or("");
    if (bytes.empty()) {
        ADD_FAILURE() << "no save to start from";
        return 0;
    }
    const auto armAt = [](int killAt) {
        auto disk = std::make_shared<DiskTap>();
        disk->allowWrite = [writes = 0, killAt]() mutable {
            if (++writes == killAt) std::raise(SIGKILL);
            return true;
        };
        return std::shared_ptr<void>(disk);
    };
    const auto putBack = [&save, &bytes] {
        engine::files::write(save, bytes);
        engine::files::remove(save + "-journal");
    };
    return killAtEveryMoment(armAt, putBack, commit, isWhole, "write");
}
