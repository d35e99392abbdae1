/*
 * Forks a process for each job, sends its output to a file named after the job, and prints
 * verdicts as the children end. Parent and child share no memory after the fork, so a job's
 * tallies travel as marked lines of that output; the parent sums those and passes the other lines
 * on.
 */
#include "tools/soak/Jobs.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr std::string_view kTallyMark = "tally ";

bool loggedErrors = false;

void sendOutputTo(const std::string& path) {
    // Appends without a buffer, so that what was printed is in the file even if SIGKILL ends the
    // process, and processes that the job starts add to the same file.
    if (!std::freopen(path.c_str(), "a", stdout)) std::abort();
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    ::dup2(::fileno(stdout), STDERR_FILENO);
}

void relayOutput(const std::string& path, Tallies& sums) {
    std::ifstream output(path);
    for (std::string line; std::getline(output, line);) {
        if (line.starts_with(kTallyMark)) {
            // For "tally 3 stairs taken", stoi reads 3 and the key begins after the next space:
            // "stairs taken".
            sums[line.substr(line.find(' ', kTallyMark.size()) + 1)] += std::stoi(line.substr(kTallyMark.size()));
        } else {
            fmt::print("    {}\n", line);
        }
    }
}

}  // namespace

int startProcess(const std::function<bool()>& body) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) std::exit(body() ? EXIT_SUCCESS : EXIT_FAILURE);
    return child;
}

bool runJobs(const std::vector<Job>& jobs, int parallel, const std::function<bool(const Tallies&)>& judgeSums) {
    const TempFolder outputs;
    std::map<pid_t, const Job*> running;
    Tallies sums;
    int failures = 0;
    for (auto next = jobs.begin(); next != jobs.end() || !running.empty();) {
        if (next != jobs.end() && std::ssize(running) < parallel) {
            const Job& job = *next++;
            const pid_t child = startProcess([&] {
                sendOutputTo(outputs.path() + job.name);
                return job.run();
            });
            running[child] = &job;
            continue;
        }
        int status = 0;
        const Job& job = *running.extract(::wait(&status)).mapped();
        // Counts a failing exit status and a death by signal alike.
        failures += status != 0;
        fmt::print("{}: {}\n", job.name, status == 0 ? "passed" : "FAILED");
        relayOutput(outputs.path() + job.name, sums);
    }
    for (const auto& [what, count] : sums) fmt::print("{:7} {}\n", count, what);
    fmt::print("{} of {} passed\n", std::ssize(jobs) - failures, jobs.size());
    // Judged before the failures are looked at, so that its complaints are printed even when a job
    // failed.
    const bool sumsHold = !judgeSums || judgeSums(sums);
    return failures == 0 && sumsHold;
}

void tally(std::string_view what, int count) { fmt::print("{}{} {}\n", kTallyMark, count, what); }

void watchLog() {
    engine::setLogSink([](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Error) return;
        loggedErrors = true;
        fmt::print("logged: {}\n", line);
    });
}

bool hasLoggedErrors() { return loggedErrors; }
