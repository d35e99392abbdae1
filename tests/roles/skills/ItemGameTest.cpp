#include "data/ItemData.h"
#include "engine/render/ProgressNode.h"
#include "roles/skills/ItemGame.h"
#include "tests/roles/ArenaTest.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

class ItemSlot : public ArenaTest {
protected:
    static constexpr int kDowsing = 2020;

    ItemSlot() { loadSheets({"game_ui_item.plist", "general_icon_item.plist", "general_icon_skill.plist"}); }

    ItemGame* quickSlot(BaseData* content, HERO_USE_TYPE type) {
        return place(stage, ItemGame::create(content, type, ITEM_GAME_SHOW_TYPE::QuickSlot, 1), {100, 100});
    }

    static const ItemChoiceData* assignment() {
        for (const auto& choice : bag().getItemChoices()) {
            if (choice->choice == 1) return choice.get();
        }
        return nullptr;
    }

    static int assignedId() { return assignment() ? assignment()->goods_id : -1; }
};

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
    EXPECT_NEAR(driver.find<ProgressNode>()->getPercentage(), 50, 2);

    record().nowMp = 9;
    driver.wait(1.1f);
    EXPECT_TRUE(slot->isCoolDownEnd);
    EXPECT_FALSE(slot->useStatus);
    EXPECT_FALSE(driver.find<ProgressNode>());
}

}  // namespace
