/*
 * Shows goods cards and monster cards on a bare stage and reads back the texts and pictures that
 * the driver finds there. The common fixture puts up a coloured layer that counts the touches
 * ending on it, which tells whether a card let a touch through. The two derived fixtures clear
 * that stage before they place a new card, so one test can show several in turn and count the
 * nodes of the latest alone.
 */
#include "Layer/bag/DocumentMonstersLayer.h"
#include "Layer/goods/GoodsDescription.h"
#include "Layer/goods/UnknownItemPanelLayer.h"
#include "foundation/DBUtil.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"
#include "tests/Layer/bag/BagTest.h"

using namespace engine;

namespace {

class OnAStage : public BagTest {
protected:
    OnAStage() {
        swallowTouches(stage)->ended = [this](const Touch&) { ++stageTaps; };
        driver.show(stage);
    }

    // Initialised before the constructor body runs, which already hangs the touch listener on it.
    Node* stage = ColorLayer::create({40, 44, 60});
    int stageTaps = 0;
};

class GoodsCard : public OnAStage {
protected:
    static constexpr int kScaledSword = 210001, kSuitSword = 210101;

    static GoodsData* fresh(int goodsId) { return bag().createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId); }
    void show(GoodsData* goods, bool real) {
        stage->removeAllChildren();
        place(stage, UnknownItemPanelLayer::create(goods, real), {100, 300})->addViewTouchListener();
    }
};

TEST_F(GoodsCard, APreviewHidesAsManyAttributesAsTheRarityGrants) {
    GoodsData* sword = fresh(kSword);
    // Each pair is a rarity and the number of hidden lines it must give. The number does not
    // simply rise: rarity 4 hides 3 lines, rarity 5 only 2.
    for (const auto [rarity, lines] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 2}}) {
        sword->rare = rarity;
        show(sword, false);
        EXPECT_EQ(count("???"), lines) << rarity;
    }
    GoodsData* potion = fresh(kPotion);
    potion->rare = 3;
    show(potion, false);
    EXPECT_EQ(count("???"), 0);
    EXPECT_TRUE(driver.sees(potion->getDesAttr().at(0).text));
}

TEST_F(GoodsCard, ADrawnWeaponIsPreviewedWithItsWholeSpanAndOwnedWithItsOwnValues) {
    GoodsData* sword = fresh(kScaledSword);
    const Table zone = bag().getZoneDict()[sword->level];
    // A value set by hand tells the item's own attack from the zone's span: the preview must leave
    // it out, the owned card must show it.
    sword->atk_max = 987;

    show(sword, false);
    EXPECT_EQ(count(zone["base_atk_min"]["min"].asString()), 1);
    EXPECT_EQ(count(zone["base_atk_max"]["max"].asString()), 1);
    EXPECT_FALSE(driver.sees("987"));

    show(sword, true);
    ASSERT_TRUE(driver.sees("987"));
    EXPECT_EQ(driver.find("987")->getColor(), Color(27, 127, 0));
}

TEST_F(GoodsCard, LongContentScrollsAndOnlyATouchOutsideGetsThrough) {
    show(fresh(kSuitSword), true);
    EXPECT_TRUE(driver.sees("moreBelow"));
    EXPECT_FALSE(driver.sees("moreAbove"));

    // Starts on the card and moves 550 up, far enough to reach the end of the content; the stage
    // must not count it.
    driver.drag({260, 450}, {260, 1000});
    EXPECT_FALSE(driver.sees("moreBelow"));
    EXPECT_TRUE(driver.sees("moreAbove"));
    EXPECT_EQ(stageTaps, 0);

    // The same tap closes the card and goes on to the stage, so the count rises from 0 to 1.
    driver.tap(Vec2{600, 100});
    EXPECT_FALSE(driver.sees("UnknownItemPanelLayer"));
    EXPECT_EQ(stageTaps, 1);
}

class MonsterCard : public OnAStage {
protected:
    static MonsterManager& monsters() { return *MonsterManager::getInstance(); }
    const MonsterBase* show(int id, TOLM_DIFFICULTY difficulty) {
        MonsterBase* monster = monsters().createMonster(TOLM_MODE_NORMAL, id, difficulty, 0);
        stage->removeAllChildren();
        place(stage, DocumentMonstersLayer::create(monster, difficulty), windowCentre());
        return monster;
    }
};

TEST_F(MonsterCard, ValuesShowOnlyForTheDifficultyOnWhichTheMonsterWasMet) {
    monsters().addNewMonster(TOLM_MODE_NORMAL, kWeakMonster, TOLM_DIFFICULTY_NORMAL);
    const MonsterBase* monster = show(kWeakMonster, TOLM_DIFFICULTY_NORMAL);
    EXPECT_TRUE(driver.sees(fmt::format("{} {}", localText(goods_description::kLifeText), monster->maxHp)));
    // With nightmare still locked the button bears picture 0, and pressing it must leave the known
    // values in place.
    press("ui_monster_icon_monsterinfo_hard_0.png");
    EXPECT_FALSE(driver.sees("???"));

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setUnlockDifficulty(TOLM_MODE_NORMAL, TOLM_DIFFICULTY_NIGHTMARE));
    }
    show(kWeakMonster, TOLM_DIFFICULTY_NORMAL);
    press("ui_monster_icon_monsterinfo_hard_1.png");
    EXPECT_EQ(count("???"), 12);
    EXPECT_TRUE(driver.sees(localText(511004) + "???"));
}

TEST_F(MonsterCard, ThePortraitShowsTheMonstersArea) {
    // Monster id, the difficulty it is made for, and the area whose number must stand in the
    // background picture's name.
    const std::tuple<int, TOLM_DIFFICULTY, int> cases[] = {{1012, TOLM_DIFFICULTY_NORMAL, 1},
                                                           {1013, TOLM_DIFFICULTY_NORMAL, 2},
                                                           {5003, TOLM_DIFFICULTY_NIGHTMARE, 3},
                                                           {1101, TOLM_DIFFICULTY_HELL, 6},
                                                           {5105, TOLM_DIFFICULTY_PURGATORY, 10}};
    for (const auto& [id, difficulty, area] : cases) {
        show(id, difficulty);
        EXPECT_EQ(count(fmt::format("ui_monster_banner_monsterbg_map{}.png", area)), 1) << id;
    }
}

TEST_F(MonsterCard, TheDifficultyCanBeSwitchedInAModeThatLacksTheMonster) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setUnlockDifficulty(TOLM_MODE_NORMAL, TOLM_DIFFICULTY_NIGHTMARE));
        // show() still makes the monster for the normal mode, so the chosen mode and the monster's
        // differ here.
        EXPECT_TRUE(game().setChooseTolmMode(TOLM_MODE_ENDLESS));
    }
    show(kWeakMonster, TOLM_DIFFICULTY_NORMAL);
    press("ui_monster_icon_monsterinfo_hard_1.png");
    EXPECT_TRUE(driver.sees("ui_monster_icon_monsterinfo_hard_2.png"));
    EXPECT_TRUE(driver.sees("MonsterBase"));
}

}  // namespace
