#pragma once

#include "engine/core/Table.h"
#include "tests/support/Values.h"

/// A pass of four levels and three tasks. Level 4 pays nothing for free, level 2 nothing on the paid track, and task 13
/// is of a kind that nothing counts.
inline void providePassConfiguration() {
    const auto level = [](int exp, std::initializer_list<const char*> free, std::initializer_list<const char*> paid) {
        return mapOf({{"battlePassExp", exp}, {"ordinaryReward", listOf(free)}, {"advancedRewards", listOf(paid)}});
    };
    const auto task = [](int type, int num, int exp) {
        return mapOf({{"type", type}, {"num", num}, {"battlePassExp", exp}, {"des", "5214001"}});
    };
    engine::Table::provide("battlePass.plist", mapOf({{"1", level(100, {"93001;10", ""}, {"93001;5", "93002;2"})},
                                                      {"2", level(200, {"93002;1"}, {})},
                                                      {"3", level(300, {"93001;20", "93002;3"}, {"93001;7"})},
                                                      {"4", level(400, {""}, {"93002;9"})}}));
    engine::Table::provide("battlePassTask.plist",
                           mapOf({{"11", task(2, 300, 150)}, {"12", task(3, 2, 100)}, {"13", task(7, 1, 50)}}));
}
