#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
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

/// Plays `commit` on the save as it stands, in a process killed at its first write to the save, then in one killed at
/// its second, and so on until one lives to its end; after each, `isWhole` judges in yet another process what the save
/// holds, and the save is put back. Answers the number of processes killed.
///
/// `isWhole` reads the save afresh: what the managers hold in memory is that of the test before `commit`.
inline int killAtEveryWrite(const std::function<void()>& commit, const std::function<bool()>& isWhole) {
    const std::string save = DataController::databasePath();
    DBUtil::releaseFiles();
    const std::string bytes = engine::files::read(save).value_or("");
    if (bytes.empty()) ADD_FAILURE() << "no save to start from";

    int killed = 0;
    for (int killAt = 1; !bytes.empty(); ++killAt) {
        engine::files::write(save, bytes);
        engine::files::remove(save + "-journal");
        const int lived = inAnotherProcess([&commit, killAt] {
            DiskTap disk;
            int writes = 0;
            disk.allowWrite = [&writes, killAt] {
                if (++writes == killAt) std::raise(SIGKILL);
                return true;
            };
            commit();
            return 0;
        });
        const int judged = inAnotherProcess([&isWhole] { return isWhole() ? 0 : 1; });
        EXPECT_EQ(judged, 0) << "killed at write " << killAt;
        if (lived != -1) break;
        ++killed;
    }
    engine::files::write(save, bytes);
    engine::files::remove(save + "-journal");
    return killed;
}
