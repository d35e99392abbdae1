#include "data/ItemData.h"
#include "engine/render/ProgressNode.h"
#include "roles/skills/ItemGame.h"
#include "tests/roles/ArenaTest.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

class ItemSlot : public ArenaTest {
protected:
    static constexpr int kPotion = 90030, kDowsing = 2020;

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
};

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
