/*
 * Checks how a quick slot looks when its item has run out and when highlights and effects come and
 * go.
 */
#include "tests/roles/skills/ItemGameTest.h"

using namespace engine;

namespace {

TEST_F(ItemSlot, AnItemThatHasRunOutIsGreyed) {
    ItemGame* slot = quickSlot(ItemData::create(kNormal, kPotion), HERO_USE_TYPE::Item);
    slot->refreshShow();
    EXPECT_EQ(slot->numLabel->getText(), "0");
    EXPECT_EQ(slot->iconSprite->getDisplayedColor(), Color(150, 150, 150));
    slot->setUseStatus(true);
    EXPECT_EQ(slot->iconSprite->getDisplayedColor(), Color(150, 150, 150, 178));
}

TEST_F(ItemSlot, HighlightsLeaveNothingBehind) {
    ItemGame* slot = quickSlot(skills().getSkillData(kDowsing), HERO_USE_TYPE::Skill);
    const std::size_t parts = slot->getChildren().size();
    // Switching on twice must not stack a second highlight, because switching off once has to
    // bring the child count back to where it started.
    for (const bool on : {true, true, false}) {
        slot->setClickStatus(on);
        slot->setMovintStatus(on);
        slot->setChangeStatus(on);
        EXPECT_EQ(slot->iconSprite->isVisible(), !on);
        EXPECT_EQ(slot->bgSprite->isVisible(), !on);
    }
    slot->showClickEffect();
    slot->showUseEffect();
    driver.wait(1);
    EXPECT_EQ(slot->getChildren().size(), parts);
}

}  // namespace
