#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "foundation/DBUtil.h"
#include "tests/support/TempFolder.h"

namespace engine {
class Node;
}

/// The sample's tables and texts, a fresh data folder, a virtual clock and seeded randomness, without the game, its
/// host or its screens: for the rules that only read tables. An asset or text id that was needed and missing fails the
/// test, as in the game's own fixtures.
class TableTest : public testing::Test {
protected:
    /// The moment at which the game's fixtures start too.
    static constexpr std::int64_t kStartTime = 1'714'996'800;

    TableTest();
    ~TableTest() override;

    /// The fixture's preparation ends here: what the test's body then calls writes to the save as the game does, inside
    /// its own operation, unless the test names a `DBUtil::PreparingSave` around the lines that prepare the save.
    void SetUp() final;
    /// A fixture's own preparation that needs the test's checks (`ASSERT_*`): runs after the constructors, still as
    /// part of the set-up.
    virtual void prepare() {}

    /// What the fixture writes to the save as it prepares it is its own (see `DBUtil::PreparingSave`).
    std::optional<DBUtil::PreparingSave> preparingSave{std::in_place};
    TempFolder dataFolder;
};

/// Plays the running scene's frames on the virtual clock, as the game's driver does without a window, for rules that
/// act over time on a bare stage: no screen, no host, no touches.
class FrameDriver {
public:
    static constexpr float kPatience = 20;

    FrameDriver() = default;
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;
    ~FrameDriver();

    /// Runs a new scene that holds just this node, in place of the current one.
    void show(engine::Node* stage);
    void step(int frames = 1);
    void wait(float seconds);
    /// Puts the clock on by a span without playing the time between, then plays a frame.
    void passTime(std::int64_t seconds);
    /// False when `seconds` pass first.
    [[nodiscard]] bool until(const std::function<bool()>& condition, float seconds = kPatience);
};

/// The same for rules that keep a save: it is locked with a key of its own, as a device's host locks it, and the rules
/// reach the run, the features and the platform part through their services, as they do once the game has launched.
/// Its `driver` plays the frames, under the name that the game's fixtures give theirs, so that a fixture of the rules
/// can stand on either.
class SavingTableTest : public TableTest {
protected:
    SavingTableTest();

    FrameDriver driver;
};
