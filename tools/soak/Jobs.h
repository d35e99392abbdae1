#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// One trial. The game's managers are singletons, so each runs in a process of its own.
struct Job {
    std::string name;
    /// Answers whether the trial passed; prints why not.
    std::function<bool()> run;
};

using Tallies = std::map<std::string, int>;

/// Runs the jobs, `parallel` at a time, and prints their verdicts and the sums of their tallies. True when all passed
/// and `judgeSums`, when given, found the sums good.
bool runJobs(const std::vector<Job>& jobs, int parallel, const std::function<bool(const Tallies&)>& judgeSums = {});

/// For a job: adds to a sum that is printed at the end.
void tally(std::string_view what, int count = 1);

/// Runs `body` in a child process, which ends with its answer as status; returns the child's id.
int startProcess(const std::function<bool()>& body);

/// From now on drops the game's chatter and prints its errors; `hasLoggedErrors` tells whether there were any.
void watchLog();
bool hasLoggedErrors();
