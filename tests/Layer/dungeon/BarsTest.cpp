/*
 * Checks the status bars and the quick item bar of a dungeon room against the hero's stored state.
 * The tests write health, mana, experience or slot choices straight into shared managers, then
 * call a refresh or step a frame and read the outcome from the screen. Both fixtures enter the
 * room while being constructed; the one for items also stocks the bag, fills two slots and leaves
 * the hero with one health point, so that healing has something to do.
 */
#include <limits>
#include <utility>

#include "Layer/common/GameStatusLayer.h"
#include "Layer/dungeon/GameItemLayer.h"
#include "data/HeroData.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/skills/ItemGame.h"
#include "roles/skills/SkillManager.h"
#include "tests/support/DungeonTest.h"

using namespace engine;

namespace {

constexpr int kWings = 90010, kHealing = 90030, kMana = 90040, kMaterial = 90130;

class StatusBars : public DungeonTest {
protected:
    StatusBars() { enterRoom(); }
    static GameStatusLayer& bars() { return *GameStatusLayer::getInstance(); }
};

TEST_F(StatusBars, FollowTheHeroAndHisGold) {
    const int maximum = hero().getMaxHp();
    HeroManager::getInstance()->nowHp = maximum / 4;
    bars().refreshHp();
    // Integer arithmetic, evaluated from left to right: with a maximum of 150 it gives 37 * 208 /
    // 150 = 51.
    EXPECT_EQ(driver.find("ui_gaming_playerstate_hp_2.png")->getScaleX(), maximum / 4 * 208 / maximum);
    EXPECT_TRUE(driver.sees(fmt::format("{}/", maximum / 4)));

    // Adding the difference brings the balance to exactly 4321, whatever gold the hero began with.
    EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, 4321 - game().getGold(TOLM_MODE_NORMAL)));
    EXPECT_TRUE(driver.sees("4321"));

    ASSERT_TRUE(driver.tap("LV 1"));
    EXPECT_TRUE(driver.sees(fmt::format("0/{}", HeroManager::getInstance()->getBaseData()->exp)));
    // The tap on the level belongs to the bars; had it reached the floor too, the hero would have
    // left his cell.
    EXPECT_EQ(hero().getVec(), kRoomCentre);
}

TEST_F(StatusBars, RedrawWhatTheRulesChangedWithinAFrame) {
    ASSERT_TRUE(driver.tap("LV 1"));
    HeroManager& stored = *HeroManager::getInstance();
    // Experience is shown counted from the start of the level, so a stored levelStartExp + 2 has
    // to read as 2 out of this span.
    const int span = stored.getBaseData()->exp - stored.levelStartExp;
    stored.nowHp = hero().getMaxHp() / 3;
    stored.nowMp = 1;
    stored.nowExp = stored.levelStartExp + 2;
    // No refresh is called after the values are written: one frame must be enough for the bars to
    // notice them.
    driver.step();
    EXPECT_TRUE(driver.sees(fmt::format("{}/", hero().getMaxHp() / 3)));
    EXPECT_TRUE(driver.sees("1/"));
    EXPECT_TRUE(driver.sees(fmt::format("2/{}", span)));
}

TEST_F(StatusBars, APreviewRaisesTheCurrentValueOnlyInTown) {
    const int hp = hero().getHp();
    HeroData* candidate = HeroData::create();
    candidate->hp = hp + 50;
    // Mana equals the hero's own, which leaves health as the one of the two that the preview
    // raises.
    candidate->mp = hero().getMp();
    bars().tryRefresh(candidate, nullptr);
    ASSERT_TRUE(driver.sees(fmt::format("{}/", hp)));
    EXPECT_EQ(driver.find(std::to_string(hp + 50))->getColor(), (Color{84, 132, 0}));

    // Nothing but the scene differs from the first preview, so the scene decides whether the
    // current value rises along with the maximum.
    game().currentScene = GameScene::Town;
    bars().tryRefresh(candidate, nullptr);
    EXPECT_TRUE(driver.sees(fmt::format("{}/", hp + 50)));
}

TEST_F(StatusBars, APreviewInTownAtTheEndsOfTheRangeStopsThere) {
    game().currentScene = GameScene::Town;
    HeroData* candidate = HeroData::create();
    candidate->mp = hero().getMp();
    const std::pair<int, const char*> maximaAndShown[] = {{std::numeric_limits<int>::max(), "2147483647/"},
                                                          {std::numeric_limits<int>::min(), "-2147483648/"}};
    for (const auto [maximum, shown] : maximaAndShown) {
        // At either limit of int the current value must come out as the limit itself and not as a
        // number that wrapped round.
        candidate->hp = maximum;
        bars().tryRefresh(candidate, nullptr);
        EXPECT_TRUE(driver.sees(shown)) << maximum;
    }
}

class ItemBar : public DungeonTest {
protected:
    ItemBar() {
        enterRoom();
        // Healing comes up three times with one piece each, which gives the three that the
        // cool-down test draws on. The wings go in before the potions, so the panel cannot pass
        // its order test by listing things as they arrived.
        for (const int id : {kWings, kMana, kHealing, kHealing, kHealing, kMaterial}) {
            GoodsData* goods = inventory().createEquipmentOrItem(TOLM_MODE_NORMAL, id);
            goods->setHaveNum(1);
            EXPECT_TRUE(inventory().addEquipmenOrItem(TOLM_MODE_NORMAL, goods, true));
        }
        assign({kHealing, kMana, 0, 0});
        HeroManager::getInstance()->nowHp = 1;
        bar().refreshUseStatus();
    }

    static EquipmentManager& inventory() { return *EquipmentManager::getInstance(); }
    static GameItemLayer& bar() { return *screen().getItemLayer(); }
    // Slots count from 1 and lie 100 apart: slot 1 is centred at {153, 60}, slot 4 at {453, 60}.
    static Vec2 slot(int number) { return {number * 100 + 53, 60}; }

    // Index 0 of the list goes to slot 1. An id of 0 empties the slot and is stored with the type
    // None.
    static void assign(const std::vector<int>& ids) {
        for (int index = 0; index < std::ssize(ids); ++index)
            inventory().updateChoice(index + 1, ids[index], ids[index] ? HERO_USE_TYPE::Item : HERO_USE_TYPE::None);
        bar().refreshChoiceShow();
    }

    static std::vector<int> assigned() {
        std::vector<int> ids;
        for (const ItemChoiceData* choice : inventory().getItemChoices()) ids.push_back(choice->goods_id);
        return ids;
    }

    // Returns null for goods that the panel does not list, which is how the test shows that
    // material is left out. The pointer comes from the open panel, so look it up again after
    // closing it.
    static ItemGame* entry(int id) {
        for (ItemGame* candidate : bar().getPanelEntries()) {
            if (candidate->getId() == id) return candidate;
        }
        return nullptr;
    }

    void openPanel() {
        ASSERT_TRUE(driver.tap("ui_btn_gaming_itemlist_foldout.png"));
        driver.wait(0.3f);
    }
};

TEST_F(ItemBar, ATapNearASlotUsesItOncePerCoolDown) {
    const int held = inventory().getUseItemNum(kHealing);
    // 48 to the right of the slot's centre still counts as a tap on it.
    driver.tap(slot(1) + Vec2{48, 0});
    EXPECT_GT(hero().getHp(), 1);
    // Health goes back to 1 so that a second potion would be of use again; the cool-down is then
    // what stops the next tap, and two taps cost one potion.
    HeroManager::getInstance()->nowHp = 1;
    bar().refreshUseStatus();
    driver.tap(slot(1));
    EXPECT_EQ(inventory().getUseItemNum(kHealing), held - 1);
    driver.wait(1.1f);
    driver.tap(slot(1));
    EXPECT_EQ(inventory().getUseItemNum(kHealing), held - 2);
    EXPECT_EQ(hero().getVec(), kRoomCentre);
}

TEST_F(ItemBar, ThePanelListsPotionsFirstAndUsesOnADoubleTap) {
    openPanel();
    EXPECT_EQ(entry(kHealing)->getPosition(), Vec2(90, 385));
    EXPECT_GT(entry(kWings)->getPositionX(), entry(kMana)->getPositionX());
    EXPECT_EQ(entry(kMaterial), nullptr);

    driver.tap(entry(kHealing));
    EXPECT_TRUE(driver.sees(entry(kHealing)->getName()));
    driver.wait(0.6f);
    // This tap comes 0.6 seconds after the first, too late to pair with it, and so starts a new
    // pair that the following tap completes.
    driver.tap(entry(kHealing));
    EXPECT_EQ(hero().getHp(), 1) << "too late for a double tap";
    driver.tap(entry(kHealing));
    EXPECT_GT(hero().getHp(), 1);
    // Using the item from the panel must start the cool-down in both places that show it, the
    // panel entry and slot 1.
    EXPECT_FALSE(entry(kHealing)->isCoolDownEnd || bar().getQuickSlots()[0]->isCoolDownEnd);

    driver.back();
    EXPECT_TRUE(bar().getPanelEntries().empty());
    EXPECT_FALSE(driver.sees("TipsLayer"));
}

TEST_F(ItemBar, DraggingAssignsSwapsAndEmptiesSlots) {
    openPanel();
    driver.drag(entry(kMana)->getPosition(), slot(4));
    // Mana was in slot 2 already, so dropping it on slot 4 moves it there and leaves slot 2 empty,
    // not two slots with the same item.
    EXPECT_EQ(assigned(), (std::vector{kHealing, 0, 0, kMana}));
    driver.drag(slot(1), slot(4));
    EXPECT_EQ(assigned(), (std::vector{kMana, 0, 0, kHealing}));
    // Neither of these two drops changes a slot: one ends to the right of slot 4, the other
    // carries the wings to a point above the row.
    driver.drag(slot(4), {560, 80});
    driver.drag(entry(kWings)->getPosition(), {300, 200});
    EXPECT_EQ(assigned(), (std::vector{kMana, 0, 0, kHealing}));
    // Let go 100 straight above the centre of slot 4, the item is taken out of it.
    driver.drag(slot(4), {453, 160});
    EXPECT_EQ(assigned(), (std::vector{kMana, 0, 0, 0}));
}

TEST_F(ItemBar, AnAssistSkillCostsManaAndLeavesItsSlotWhenUnlearned) {
    constexpr int kRandomMove = 2024;
    SkillManager::getInstance()->addTestSkills("2024:1");
    SkillData* skill = SkillManager::getInstance()->getSkillData(kRandomMove);
    inventory().updateChoice(3, kRandomMove, HERO_USE_TYPE::Skill);
    bar().refreshChoiceShow();
    const int mp = hero().getMp();
    driver.tap(slot(3));
    EXPECT_EQ(hero().getMp(), mp - skill->skill_attr.now_mpcost);
    driver.wait(3);
    EXPECT_NE(hero().getVec(), kRoomCentre);
    // Unlike a move between slots, using the skill leaves it where it was; index 2 is slot 3.
    EXPECT_EQ(assigned()[2], kRandomMove);

    skill->setLevel(0);
    // Setting the level to 0 unlearns the skill, and this refresh is the point at which the slot
    // has to be cleared.
    bar().refreshUseStatus();
    EXPECT_EQ(assigned()[2], 0);
}

}  // namespace
