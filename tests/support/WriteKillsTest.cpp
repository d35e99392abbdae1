/*
 * Tries the kill trials themselves, on victims that pass numbered moments and raise the signal on
 * their own, with no save involved. `trial` runs `killAtEveryMoment` on such a victim and counts
 * the victims played. `failuresOf` holds back the failures that a trial is expected to report, so
 * that a test can check their number and wording instead of failing by them.
 */
#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "tests/support/WriteKills.h"

namespace {

constexpr int kMoments = 3;

/// A kill trial of a victim that passes three moments, and does `atSecond` once it has passed the second.
/// Answers the kills, and counts the victims in `played`.
int trial(const std::function<void()>& atSecond, const std::function<bool()>& isWhole, int& played) {
    // Set and read in the victim's process, which has its own copy after the fork; here it stays
    // 0.
    int armedAt = 0;
    // The save is put back before each victim and once more at the end, so counting starts at -1:
    // three kills and a survivor make five calls, and `played` ends at 4.
    played = -1;
    return killAtEveryMoment(
        [&armedAt](int killAt) {
            armedAt = killAt;
            return std::shared_ptr<void>();
        },
        [&played] { ++played; },
        [&armedAt, &atSecond] {
            for (int moment = 1; moment <= kMoments; ++moment) {
                // The kill comes before `atSecond`, so the victims armed at 1 and 2 never run it;
                // the one armed at 3 is the first that does. Armed at 4, no moment matches and the
                // victim lives.
                if (moment == armedAt) std::raise(SIGKILL);
                if (moment == 2 && atSecond) atSecond();
            }
        },
        isWhole, "moment");
}

bool whole() { return true; }

/// The failures that `body` reports, held back from the test.
std::vector<std::string> failuresOf(const std::function<void()>& body) {
    testing::TestPartResultArray reported;
    {
        // Taken down at the end of the block, so later expectations report to the test again.
        // Holding this thread's failures is enough, as the trial adds them here, after each
        // process has ended.
        const testing::ScopedFakeTestPartResultReporter held(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
        body();
    }
    std::vector<std::string> messages;
    for (int part = 0; part < reported.size(); ++part)
        messages.emplace_back(reported.GetTestPartResult(part).message());
    return messages;
}

/// Freed memory read again, which the address sanitizer stops at. Its report is the victim's own, and not printed.
[[maybe_unused]] void readFreed() {
    // Only the victim's own stderr is turned away; the test's process keeps its own.
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    // Volatile, so that the compiler may not drop the read whose result nobody uses.
    auto* held = new volatile int(1);
    delete held;
    [[maybe_unused]] const int read = *held;
}

}  // namespace

TEST(KillTrials, AVictimKilledAtEveryMomentAndThenLivingPassesWithItsKills) {
    int played = 0;
    EXPECT_EQ(trial({}, whole, played), kMoments);
    EXPECT_EQ(played, kMoments + 1);
}

TEST(KillTrials, AVictimThatEndsInAnyOtherWayFailsTheTrialWithItsCauseAndEndsIt) {
    const struct {
        const char* what;
        std::function<void()> end;
        const char* cause;
    } cases[] = {
        {"an abort", [] { std::abort(); }, "was ended by signal 6"},
        {"an exception that nothing catches", [] { std::terminate(); }, "was ended by signal 6"},
        {"another signal",
         [] {
             // Whatever an earlier test of the process made of it.
             std::signal(SIGTERM, SIG_DFL);
             std::raise(SIGTERM);
         },
         "was ended by signal 15"},
        {"an exit with a failing status", [] { _exit(1); }, "exited with status 1"},
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
        {"a sanitizer's stop", readFreed, "exited with status 1"},
#endif
#endif
    };
    for (const auto& [what, end, cause] : cases) {
        int played = 0, kills = 0;
        const std::vector<std::string> failures = failuresOf([&] { kills = trial(end, whole, played); });
        // Two are killed at moments 1 and 2, before they reach `end`; the third passes moment 2
        // and ends by it.
        EXPECT_EQ(kills, 2) << what;
        EXPECT_EQ(played, 3) << what << ": the trial goes no further than the victim that was not killed";
        // The judge finds everything whole, so the one failure is the victim's.
        ASSERT_EQ(failures.size(), 1u) << what;
        EXPECT_NE(failures[0].find(std::string("armed to be killed at moment 3, the victim ") + cause),
                  std::string::npos)
            << what << ": " << failures[0];
    }
}

TEST(KillTrials, AJudgeThatFindsWhatWasKeptBrokenOrDoesNotLiveFailsTheTrial) {
    const struct {
        const char* what;
        std::function<bool()> judge;
        const char* found;
    } cases[] = {
        {"a broken save", [] { return false; }, "what was kept is not whole"},
        {"an abort", []() -> bool { std::abort(); }, "the judge was ended by signal 6"},
    };
    for (const auto& [what, judge, found] : cases) {
        int played = 0;
        const std::vector<std::string> failures = failuresOf([&] { trial({}, judge, played); });
        EXPECT_EQ(played, kMoments + 1) << what;
        // A failing judge does not end the trial: each of the four victims is judged, the survivor
        // too, and each judgement adds a failure.
        ASSERT_EQ(failures.size(), static_cast<std::size_t>(kMoments + 1)) << what;
        EXPECT_NE(failures[0].find(std::string("armed to be killed at moment 1: ") + found), std::string::npos)
            << what << ": " << failures[0];
    }
}

// Each runs in a process of its own, whose failures the test would never hear of.
TEST(KillTrials, AnExpectationThatFailsInTheVictimThatLivesOrInAJudgeFailsTheTrial) {
    int played = 0, kills = 0;
    std::vector<std::string> failures =
        failuresOf([&] { kills = trial([] { ADD_FAILURE() << "victim"; }, whole, played); });
    // The victim armed at 3 fails its expectation as well, but is killed before it can exit with a
    // status that says so. Only the fourth lives to report.
    EXPECT_EQ(kills, kMoments);
    ASSERT_EQ(failures.size(), 1u) << "those that were killed tell nothing";
    EXPECT_NE(failures[0].find("armed to be killed at moment 4, the victim failed an expectation"), std::string::npos)
        << failures[0];

    const auto failingJudge = [] {
        ADD_FAILURE() << "judge";
        // Answers that all is whole, so that nothing but the failed expectation can fail the
        // trial.
        return true;
    };
    failures = failuresOf([&] { trial({}, failingJudge, played); });
    ASSERT_EQ(failures.size(), static_cast<std::size_t>(kMoments + 1));
    EXPECT_NE(failures[0].find("armed to be killed at moment 1: the judge failed an expectation"), std::string::npos)
        << failures[0];
}
