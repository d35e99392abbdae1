#pragma once

#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <string>

/// How a child process ended, as `waitpid` tells it.
struct ProcessEnd {
    int status = 0;

    /// By SIGKILL, which is what a kill trial sends and nothing else does: a sanitizer's stop, an abort or a crash
    /// ends a process otherwise.
    bool killed() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
    bool exitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
    /// It returned, answering success.
    bool lived() const { return exitedWith(0); }
    /// What ended it, for a trial's report.
    std::string cause() const {
        if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
        if (WIFSIGNALED(status)) {
            const int signal = WTERMSIG(status);
            return "was ended by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
        }
        return "ended with the status " + std::to_string(status);
    }
};
