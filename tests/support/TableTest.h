#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/TempFolder.h"

/// The sample's tables and texts, a fresh data folder, a virtual clock and seeded randomness, without the game, its
/// host or its screens: for the rules that only read tables. An asset or text id that was needed and missing fails the
/// test, as in the game's own fixtures.
class TableTest : public testing::Test {
protected:
    /// The moment at which the game's fixtures start too.
    static constexpr std::int64_t kStartTime = 1'714'996'800;

    TableTest();
    ~TableTest() override;

    TempFolder dataFolder;
};

/// The same for rules that keep a save: it is locked with a key of its own, as a device's host locks it, and the rules
/// reach the run, the features and the platform part through their services, as they do once the game has launched.
class SavingTableTest : public TableTest {
protected:
    SavingTableTest();
};
