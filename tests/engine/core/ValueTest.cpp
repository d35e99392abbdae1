/*
 * Fills a map far enough to make it grow repeatedly, then checks lookup, insertion order and the
 * independence of a copy.
 */
#include "engine/core/Value.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Value, AGrowingMapFindsEveryKeyAndKeepsTheirOrder) {
    constexpr int kCount = 300;
    Value map = Value::map();
    EXPECT_EQ(map.find("0"), nullptr);
    for (int number = kCount; number > 0; --number) {
        map.set(std::to_string(number), number);
        ASSERT_EQ(map.find("0"), nullptr);
    }
    const Value copy = map;
    map.set("7", "replaced");

    ASSERT_EQ(std::ssize(map.keys()), kCount);
    // Keys went in from 300 down to 1, so "7" sits at index 293 and must stay there when its value
    // is replaced.
    EXPECT_EQ(map.items()[kCount - 7].asString(), "replaced");
    for (int number = 1; number <= kCount; ++number) {
        EXPECT_EQ(copy.keys()[kCount - number], std::to_string(number));
        EXPECT_EQ(copy.find(std::to_string(number))->asInt(), number);
    }
}
