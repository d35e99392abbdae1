/*
 * Checks that a quick slot stores its content in the bag's item choices and that a cool-down runs
 * out by itself.
 */
#include "tests/roles/skills/ItemGameTest.h"

using namespace engine;

namespace {

TEST_F(ItemSlot, AQuickSlotStoresWhatIsPutIntoIt) {
    ItemGame* slot = quickSlot(nullptr, HERO_USE_TYPE::None);
    slot->setItemData(skills().getSkillData(kDowsing), HERO_USE_TYPE::Skill);
    EXPECT_EQ(assignedId(), kDowsing);
    EXPECT_EQ(slot->getName(), "Dowsing");
    EXPECT_TRUE(driver.sees("10"));

    // Emptied, the slot keeps its kind, and so does what it stores.
    slot->setItemData(nullptr, HERO_USE_TYPE::None);
    EXPECT_EQ(assignedId(), 0);
    EXPECT_EQ(assignment()->type, HERO_USE_TYPE::Skill);
    EXPECT_FALSE(driver.sees("10") || slot->iconSprite);
}

TEST_F(ItemSlot, ACoolDownShrinksAwayAndEndsByAskingForTheMpAgain) {
    ItemGame* slot = quickSlot(skills().getSkillData(kDowsing), HERO_USE_TYPE::Skill);
    slot->startCoolDown(2);
    driver.wait(1);
    EXPECT_FALSE(slot->isCoolDownEnd);
    // One of two seconds has passed, so about half remains.
    EXPECT_NEAR(driver.find<ProgressNode>()->getPercentage(), 50, 2);

    // Dowsing costs 10, so 9 is one short: the cool-down ends, but the slot stays unusable.
    record().nowMp = 9;
    driver.wait(1.1f);
    EXPECT_TRUE(slot->isCoolDownEnd);
    EXPECT_FALSE(slot->useStatus);
    EXPECT_FALSE(driver.find<ProgressNode>());
}

}  // namespace
