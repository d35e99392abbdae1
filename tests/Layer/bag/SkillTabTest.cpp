/*
 * Plays the skill tab by touch: points are spent on attributes, skills learned from the tree, and
 * runes bought, raised, used and put away, with the outcome read from both the screen and the
 * skill manager. The helpers build on one another, from gaining levels through spending points to
 * learning one skill, which is where the rune tests begin. Waits between the taps matter, because
 * the tab ignores touches while a lock opens. The rune tests also turn on the runes switch before
 * they enter a town or dungeon.
 */
#include "Layer/bag/AttributeEntry.h"
#include "Layer/bag/RunesEntry.h"
#include "foundation/DBUtil.h"
#include "roles/skills/SkillManager.h"
#include "tests/Layer/bag/BagTest.h"

using namespace engine;

namespace {

constexpr int kMight = 1001, kBloodSword = 2001, kMend = 2002, kKeenEdge = 3001;
constexpr const char* kBloodSwordIcon = "icon_2001_bloodsword.png";

class SkillTab : public BagTest {
protected:
    static SkillManager& skills() { return *SkillManager::getInstance(); }
    static int levelOf(int skillId) { return skills().getSkillData(skillId)->skill_level; }
    static RunesData& keenEdge() { return *skills().getRunesData(kKeenEdge); }

    // Adds experience in steps of 20 until the level is reached or passed; a hero already there
    // gets none.
    static void reachLevel(int level) {
        const DBUtil::PreparingSave preparing;
        while (HeroManager::getInstance()->nowLevel < level) hero().addExp(20);
    }
    void addPoints(int points) {
        for (int point = 0; point < points; ++point) {
            driver.wait(0.3f);
            driver.tap(plus());
        }
    }
    /// The button in the selected attribute's cell, as opposed to the picture on the banner.
    Node* plus() const {
        for (Button* button : all<Button>()) {
            if (dynamic_cast<AttributeEntry*>(button->getParent())) return button;
        }
        // Tests read this null as a sign that no point can be spent.
        return nullptr;
    }
    /// In the tree, as opposed to the info panel.
    void tapSkill(std::string_view icon) {
        for (Node* node : driver.shownNodes()) {
            if (node->describe() == icon && worldPositionOf(node).x < windowCentre().x) return driver.tap(node);
        }
        ADD_FAILURE() << icon << " is not in the tree";
    }
    // Needs a town or dungeon entered before. Three points open the tier, the wait lets its lock
    // finish opening, the first tap selects the skill and the second learns it.
    void learnBloodSword() {
        reachLevel(3);
        openBag("skill");
        addPoints(3);
        driver.wait(1);
        tapSkill(kBloodSwordIcon);
        tapSkill(kBloodSwordIcon);
    }
    void openRunes() {
        press("ui_btn_replace_1.png");
        driver.wait(0.3f);
    }
    void tapRune(const RunesData& rune) {
        for (RunesEntry* cell : all<RunesEntry>()) {
            // Compared by address, so the rune must be the manager's own object and not a copy; a
            // rune without a cell is passed over in silence.
            if (cell->getData() == &rune) driver.tap(cell);
        }
    }
};

TEST_F(SkillTab, ThreePointsOpenATierInWhichOneSkillIsLearnedForGood) {
    enterTown();
    reachLevel(3);
    openBag("skill");

    addPoints(2);
    tapSkill(kBloodSwordIcon);
    tapSkill(kBloodSwordIcon);
    EXPECT_EQ(levelOf(kBloodSword), 0) << "the tier is still locked";

    // Taps on a skill move the selection off the attribute, and the plus button sits in the
    // selected attribute's cell.
    press("Might");
    addPoints(1);
    tapSkill(kBloodSwordIcon);
    EXPECT_FALSE(driver.sees("Blood Sword")) << "deaf while the lock opens";
    driver.wait(1);
    EXPECT_FALSE(plus()) << "no point is left";

    tapSkill(kBloodSwordIcon);
    EXPECT_EQ(levelOf(kBloodSword), 0) << "the first tap only selects";
    tapSkill(kBloodSwordIcon);
    // A second skill of the same tier gets both taps, but the tier already has its one skill: Mend
    // must stay at level 0.
    tapSkill("icon_2002.png");
    tapSkill("icon_2002.png");
    EXPECT_EQ(count("ui_skill_banner_skill_red_enable.png"), 1);

    enterTown();
    EXPECT_EQ(levelOf(kMight), 3);
    EXPECT_EQ(levelOf(kBloodSword), 1);
    EXPECT_EQ(levelOf(kMend), 0);
}

TEST_F(SkillTab, TheLineGrowsWithThePointsAndEndsAtTheLastTier) {
    enterDungeon();
    struct Case {
        const char* levels;
        const char* dot;
        float height;
    };
    // Levels are given as id:level pairs joined by semicolons. The second case puts 10 + 10 + 9 =
    // 29 points into red and expects its dot at 925; in the fourth, 10 + 7 = 17 blue points bring
    // the dot to 25.
    const Case cases[] = {{"1001:7", "ui_skill_line_red_1_dot.png", 425},
                          {"1001:10;1002:10;1003:9", "ui_skill_line_red_1_dot.png", 925},
                          {"1006:6", "ui_skill_line_blue_1_dot.png", 160},
                          {"1006:10;1007:7", "ui_skill_line_blue_1_dot.png", 25}};
    for (const auto& [levels, dot, height] : cases) {
        skills().addTestSkills(levels);
        openBag("skill");
        EXPECT_NEAR(driver.find(dot)->getPositionY(), height, 0.01f) << levels;
        // Tiers that were open before the bag was must not play their unlocking again.
        for (const Skeleton* effect : all<Skeleton>()) EXPECT_NE(effect->getCurrentAnimation(1), "unlock");
        closeBag();
    }
}

TEST_F(SkillTab, TheFirstLevelsGuideNamesASkillThatItsPointsLearnThere) {
    constexpr int kLevelUpGuide = 1000012, kPointsGuide = 1000013;
    for (const int step : {kLevelUpGuide, kPointsGuide}) DataController::setIsFinishGuide(step, false);
    enterRoom();
    makeHeroMighty();
    // The kill's experience comes on top of these 29 and must leave the hero at level 2.
    hero().addExp(29);
    putMonster(besideHero());
    step(Direction::Right);
    ASSERT_TRUE(driver.until("NoviceGuideLayer", 10)) << "the level-up guide";
    EXPECT_EQ(HeroManager::getInstance()->nowLevel, 2);
    driver.wait(0.5f);
    press("ui_guide_btn_iknow.png");
    driver.wait(0.5f);
    openBag("skill");
    ASSERT_TRUE(driver.until("NoviceGuideLayer", 3)) << "the points guide";
    const std::string& might = skills().getSkillData(kMight)->getSkillName();
    // The guide's text has to contain the skill's name as the data gives it, since the tap below
    // raises that very skill.
    EXPECT_NE(localText(kPointsGuide).find(might), std::string::npos) << localText(kPointsGuide);
    driver.wait(0.5f);
    press("ui_guide_btn_iknow.png");
    driver.wait(0.5f);
    ASSERT_TRUE(plus());
    driver.tap(plus());
    driver.wait(0.3f);
    EXPECT_EQ(levelOf(kMight), 1);
}

TEST_F(SkillTab, ALockedSkillSaysHowManyPointsOpenIt) {
    enterRoom();
    openBag("skill");
    for (const int skillId : {kBloodSword, 2017, 2019, 2024}) {
        const SkillData& skill = *skills().getSkillData(skillId);
        const std::string points = std::to_string(skill.requirepoint);
        EXPECT_NE(skill.getDis().find(points), std::string::npos) << skillId << ": " << skill.getDis();
    }
    tapSkill(kBloodSwordIcon);
    EXPECT_TRUE(driver.sees("3 red points"));
}

TEST_F(SkillTab, NothingIsLearnedInAFight) {
    enterRoom();
    reachLevel(5);
    // Puts three points into Might directly, the number that opens the tier elsewhere, so that the
    // fight is what keeps Blood Sword from being learned.
    skills().addTestSkills("1001:3");
    putMonster(besideHero());
    step(Direction::Right);
    ASSERT_TRUE(untilStatus(HERO_STATUS::Fighting));
    openBag("skill");
    driver.wait(0.3f);
    EXPECT_FALSE(plus());

    tapSkill(kBloodSwordIcon);
    tapSkill(kBloodSwordIcon);
    EXPECT_EQ(levelOf(kBloodSword), 0);
    EXPECT_TRUE(driver.sees("symbol_gaming_mp.png"));
    tapSkill("icon_2003.png");
    EXPECT_TRUE(says(513044));
    EXPECT_FALSE(driver.sees("symbol_gaming_mp.png"));
}

TEST_F(SkillTab, ARuneIsBoughtAtItsExactPriceUsedAndPutAway) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setRunesSwitch(true));
    }
    enterTown();
    learnBloodSword();
    openRunes();
    EXPECT_TRUE(driver.sees("ui_btn_use_2.png"));

    tapRune(keenEdge());
    {
        const DBUtil::PreparingSave preparing;
        // One short of the price, so the purchase must fail; the single point added later makes it
        // exact and leaves 0.
        EXPECT_TRUE(game().addRunesScore(TOLM_MODE_NORMAL, keenEdge().unlock_price - 1));
    }
    press("ui_btn_unlock_1.png");
    ASSERT_TRUE(says(513067));
    confirm();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addRunesScore(TOLM_MODE_NORMAL, 1));
    }
    press("ui_btn_unlock_1.png");
    EXPECT_EQ(game().getRunesScore(TOLM_MODE_NORMAL), 0);
    press("ui_btn_use_1.png");

    driver.tap(Vec2{20, 1100});
    driver.wait(0.3f);
    EXPECT_FALSE(driver.sees("BagRunesLayer"));
    EXPECT_TRUE(driver.sees(keenEdge().getIconName() + ".png"));

    enterTown();
    EXPECT_EQ(skills().getSelectRunesDataBySkillId(kBloodSword), &keenEdge());
    openBag("skill");
    tapSkill(kBloodSwordIcon);
    openRunes();
    // The last cell is the one that takes the rune away: using it leaves the skill with none.
    driver.tap(all<RunesEntry>().back());
    press("ui_btn_use_1.png");
    EXPECT_FALSE(skills().getSelectRunesDataBySkillId(kBloodSword));
}

TEST_F(SkillTab, ARuneRisesToLevelElevenAndOnlyForALearnedSkill) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setRunesSwitch(true));
    }
    enterDungeon();
    EXPECT_TRUE(game().addRunesScore(TOLM_MODE_NORMAL, 1000));
    learnBloodSword();
    openRunes();
    tapRune(keenEdge());
    press("ui_btn_unlock_1.png");
    while (driver.tap("ui_rune_btn_arrow.png") && keenEdge().runes_level < 20) continue;
    // At the top level the arrow bears another picture. Pressing it must bring a message and spend
    // nothing: unlocking and rising to 11 cost 330 together, so 670 remain.
    press("ui_rune_btn_arrow1.png");
    EXPECT_EQ(keenEdge().runes_level, 11);
    EXPECT_EQ(game().getRunesScore(TOLM_MODE_NORMAL), 1000 - 330);
    EXPECT_TRUE(says(513076));
    EXPECT_FALSE(says(513075));

    driver.tap(Vec2{20, 1100});
    driver.wait(0.3f);
    tapSkill("icon_2002.png");
    openRunes();
    driver.tap(all<RunesEntry>().front());
    EXPECT_TRUE(driver.sees("ui_btn_unlock_2.png"));
}

TEST_F(SkillTab, BackClosesTheRunesAsATapBesideThemDoesAndLeavesTheBagOpen) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setRunesSwitch(true));
    }
    enterDungeon();
    learnBloodSword();
    openRunes();
    ASSERT_TRUE(driver.sees("BagRunesLayer"));
    driver.back();
    // Short enough that the runes are still closing when the second Back comes.
    driver.wait(0.05f);
    driver.back();
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("BagRunesLayer"));
    EXPECT_TRUE(driver.sees("BagSkillLayer")) << "a second Back while the runes shrink goes no further";
    driver.back();
    driver.step(2);
    EXPECT_FALSE(driver.sees("BagRootLayer")) << "the next Back is the bag's";
}

}  // namespace
