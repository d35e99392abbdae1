#pragma once

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
    std::size_t size() const { return values_.size(); }

private:
    std::vector<double> values_;
};

/// A line of the kernel's account of this process, in megabytes: "VmRSS:" is what is resident now, "VmHWM:" the most.
inline double megabytesOf(std::string_view entry) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == entry && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

/// What is resident of this process, in megabytes, by the kind of mapping that holds it, the largest first, from
/// the kernel's account of each mapping. Memory that no file backs is told apart by where it lies: the main heap,
/// the heaps that the allocator gives other threads (each aligned to 64 MB), thread stacks, and the rest.
inline std::vector<std::pair<std::string, double>> residentByMapping() {
    constexpr unsigned long long kThreadHeapAlignment = 64ULL << 20;
    std::vector<std::pair<std::string, double>> kinds;
    const auto add = [&kinds](const std::string& kind, double kilobytes) {
        const auto found = std::ranges::find(kinds, kind, &std::pair<std::string, double>::first);
        if (found != kinds.end())
            found->second += kilobytes / 1024;
        else
            kinds.emplace_back(kind, kilobytes / 1024);
    };
    std::ifstream maps("/proc/self/smaps");
    std::string kind;
    for (std::string line; std::getline(maps, line);) {
        if (double kilobytes = 0; line.starts_with("Rss:")) {
            kilobytes = std::stod(line.substr(4));
            if (kilobytes > 0) add(kind, kilobytes);
            continue;
        }
        // A mapping's first line: "start-end perms offset device inode [name]".
        const std::size_t dash = line.find('-'), space = line.find(' ');
        if (dash == std::string::npos || space == std::string::npos || dash > space ||
            line.find_first_not_of("0123456789abcdef") != dash)
            continue;
        const unsigned long long start = std::stoull(line.substr(0, dash), nullptr, 16);
        const unsigned long long end = std::stoull(line.substr(dash + 1, space - dash - 1), nullptr, 16);
        std::size_t name = space;
        for (int field = 0; field < 4 && name != std::string::npos; ++field) name = line.find(' ', name + 1);
        name = name == std::string::npos ? std::string::npos : line.find_first_not_of(' ', name);
        if (name != std::string::npos) {
            const std::string path = line.substr(name);
            kind = path.starts_with("[") ? path : path.substr(path.rfind('/') + 1);
        } else if (start % kThreadHeapAlignment == 0) {
            kind = "heaps of other threads";
        } else if (end - start == (8ULL << 20) + (4ULL << 10) || end - start == 8ULL << 20) {
            kind = "thread stacks";
        } else {
            kind = "other memory of no file";
        }
    }
    std::ranges::sort(kinds, std::greater{}, &std::pair<std::string, double>::second);
    return kinds;
}

/// Prints the largest kinds of `residentByMapping`, and how much of the allocator's memory is in use.
inline void printResidentByMapping(std::size_t most) {
    const struct mallinfo2 heap = mallinfo2();
    fmt::print(
        "  the allocator holds {:.1f} MB in its heaps, {:.1f} MB of it in use, and {:.1f} MB in blocks of their own\n",
        heap.arena / 1048576.0, heap.uordblks / 1048576.0, heap.hblkhd / 1048576.0);
    fmt::print("  resident by mapping, MB:");
    const auto kinds = residentByMapping();
    for (std::size_t index = 0; index < kinds.size() && index < most; ++index)
        fmt::print("{} {} {:.1f}", index ? "," : "", kinds[index].first, kinds[index].second);
    fmt::print("\n");
}

// The figures that have aims are printed on lines of their own, which `bench/run` gathers at the end.

/// A figure with an aim that it must stay under.
inline void reportAgainstAim(std::string_view what, double measured, std::string_view unit, double aim) {
    fmt::print("figure | {} | {:.3g} {} | {:.2f} of the aim of {:.3g} {} | {}\n", what, measured, unit, measured / aim,
               aim, unit, measured <= aim ? "met" : "MISSED");
}

/// A figure measured in the same run as the bare cost of the same work, with the most times that it may take if
/// there is an aim.
inline void reportAgainstBare(std::string_view what, double measured, std::string_view unit, double bare,
                              std::optional<double> mostTimes) {
    const double times = measured / bare;
    const std::string aim = mostTimes ? fmt::format(", aim {:.3g} times", *mostTimes) : "";
    const char* verdict = !mostTimes ? "no aim yet" : times <= *mostTimes ? "met" : "MISSED";
    fmt::print("figure | {} | {:.3g} {} | {:.2f} times the bare {:.3g} {}{} | {}\n", what, measured, unit, times, bare,
               unit, aim, verdict);
}

/// How a cost grows with a size: the slope of log cost over log size by least squares, 1 when it is linear.
inline double growthExponent(const std::vector<std::pair<double, double>>& sizesAndCosts) {
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    const double count = static_cast<double>(sizesAndCosts.size());
    for (const auto& [size, cost] : sizesAndCosts) {
        const double x = std::log(size), y = std::log(cost);
        sumX += x, sumY += y, sumXX += x * x, sumXY += x * y;
    }
    return (count * sumXY - sumX * sumY) / (count * sumXX - sumX * sumX);
}

/// Prints each size with its cost and its cost for each unit of size, then the growth as a figure.
inline void reportGrowth(std::string_view what, std::string_view sizeUnit,
                         const std::vector<std::pair<double, double>>& sizesAndCosts, double mostExponent) {
    for (const auto& [size, cost] : sizesAndCosts)
        fmt::print("  {}: {:.0f} {} take {:.3f} ms, {:.2f} us a {}\n", what, size, sizeUnit, cost, cost * 1000 / size,
                   sizeUnit.substr(0, sizeUnit.size() - 1));
    const double exponent = growthExponent(sizesAndCosts);
    fmt::print("figure | {} against {} | grows as {}^{:.2f} | linear within {:.2f} | {}\n", what, sizeUnit, sizeUnit,
               exponent, mostExponent, exponent <= mostExponent ? "met" : "MISSED");
}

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
