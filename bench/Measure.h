#pragma once

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <vector>

/// Milliseconds since it was made.
class Stopwatch {
public:
    double wall() const { return now(CLOCK_MONOTONIC) - wallStart_; }
    /// Of this thread, so neither waiting for the disk nor other programs count.
    double cpu() const { return now(CLOCK_THREAD_CPUTIME_ID) - cpuStart_; }

private:
    static double now(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }

    double wallStart_ = now(CLOCK_MONOTONIC);
    double cpuStart_ = now(CLOCK_THREAD_CPUTIME_ID);
};

class Samples {
public:
    void add(double value) { values_.insert(std::ranges::upper_bound(values_, value), value); }
    double median() const { return percentile(50); }
    double most() const { return percentile(100); }
    double percentile(int share) const { return values_.empty() ? 0 : values_[(values_.size() - 1) * share / 100]; }

private:
    std::vector<double> values_;
};

/// Lets a benchmark play on the stage of a test fixture.
template <class Fixture>
class Stage : public Fixture {
    void TestBody() override {}
};

/// Runs `measure` of a new stage. A figure from a game that did not go as planned is an error.
template <class Scenario>
void play(benchmark::State& state) {
    Scenario().measure(state);
    if (testing::Test::HasFailure()) state.SkipWithError("the game did not go as planned");
}
