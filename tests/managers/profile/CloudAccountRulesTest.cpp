/*
 * Checks that an account id loses its last part and the underscore before it; an id of one part,
 * even with a trailing underscore, leaves nothing.
 */
#include <gtest/gtest.h>

#include "managers/profile/ZkCloudManagerC.h"

namespace {

TEST(CloudAccountIds, TheLastPartOfAnAccountIdIsLeftOut) {
    const std::pair<const char*, const char*> cases[] = {{"guest", ""}, {"a_b", "a"},   {"a_b_c", "a_b"},
                                                         {"abc_", ""},  {"a__b", "a_"}, {"", ""}};
    for (const auto& [id, parsed] : cases) EXPECT_EQ(ZkCloudManagerC::parseAccountId(id), parsed) << id;
}

}  // namespace
