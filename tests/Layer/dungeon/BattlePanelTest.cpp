/*
 * Exercises what a fight puts on screen: the monster's information, the row of skill buttons, the
 * escape button, the guide, buffs and flying damage numbers. Most tests start a real fight with a
 * sturdy sparring partner, change the monster or a skill directly, let time pass and look at the
 * result. Many waits are chosen to fall just before and just after a time limit, so changing a
 * duration in the game means working out these sums again. The last two tests show a layer on its
 * own, without a dungeon.
 */
#include "Layer/dungeon/BattleLayer.h"
#include "Layer/dungeon/BattleSkillRow.h"
#include "Layer/dungeon/BuffLayer.h"
#include "Layer/dungeon/DamageLayer.h"
#include "Layer/guide/NoviceGuideLayer.h"
#include "foundation/Text.h"
#include "roles/HeroSkills.h"
#include "tests/support/FightTest.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kFlee = "ui_btn_gaming_battle_escape.png";
constexpr const char* kHpBar = "ui_gaming_battle_monsterhp_3.png";
constexpr const char* kPlate = "ui_banner_gaming_battle_monsterinfo_back.png";

class BattlePanel : public FightTest {
protected:
    BattlePanel() {
        enterRoom();
        monster = putSparringPartner(5000);
    }

    /// Whether tapping the skill's button made the hero pay for it.
    bool casts(const SkillData* skill) {
        // Judged by mana alone, so a spell that costs nothing would read as not cast; the test for
        // free spells looks for ProgressNode instead.
        const int before = hero().getMp();
        EXPECT_TRUE(driver.tap(skill->getIconName()));
        return hero().getMp() < before;
    }

    // White is the untinted colour of a usable button. The button must be on screen, since the
    // result of find is used unchecked.
    bool isLit(const SkillData* skill) const { return driver.find(skill->getIconName())->getColor() == colors::kWhite; }

    int count(const std::string& picture) const {
        return static_cast<int>(std::ranges::count(driver.shownNodes(), picture, &Node::describe));
    }

    // A counted reference keeps the monster readable after the fight layer is gone, as the fleeing
    // test needs.
    RefPtr<MonsterBase> monster;
};

TEST_F(BattlePanel, FollowsTheMonstersHealthAndListsOnlyTheElementsItHas) {
    // Both calls return references, so this clears the attack and defence of each element in
    // kElements; the water defence set next is then the one element left to list.
    for (const MAGIC_ATTR_TYPE element : kElements)
        monster->elementAttack(element) = monster->elementDefence(element) = 0;
    monster->defWater = 37;
    monster->weakpoint = 0;
    startFight();
    EXPECT_TRUE(driver.sees("Attack 1-1"));
    EXPECT_TRUE(driver.sees("symbol_monsterattribute_water_2.png"));
    EXPECT_TRUE(driver.sees("Weak to --"));
    EXPECT_EQ(count(kPlate), 3) << "the empty row of attack elements has no plate";
    EXPECT_FALSE(driver.sees("ui_gaming_battle_monsterhp_4.png"));

    monster->hp = 15000;  // as when a boss enters its second phase
    monster->currentHp = 3750;
    driver.step();
    EXPECT_TRUE(driver.sees(fmt::format("{}/15000", monster->currentHp)));
    // 3750 of 15000 is a quarter, so the filled part must be a quarter as wide as the whole bar,
    // give or take one unit.
    EXPECT_NEAR(driver.find("ui_gaming_battle_monsterhp_2.png")->getBoundingBox().size.width,
                widthOf(driver.find("ui_gaming_battle_monsterhp_1.png")) / 4, 1);
}

TEST_F(BattlePanel, FoldedInformationStaysFoldedInTheNextFightAndOpensWhereItWas) {
    startFight();
    const RefPtr<Node> plate = driver.find(kPlate);
    // Noted while the plate is visible, because the next fight begins with the information folded
    // and the test must still know where to tap.
    const Vec2 place = worldPositionOf(plate);
    ASSERT_TRUE(driver.tap(kHpBar));
    driver.wait(0.3f);
    EXPECT_EQ(plate->getDisplayedColor().a, 0);

    screen().showBattleLayerWithMonster(monster);
    // Relies on the information being the first child of the battle layer; adding something before
    // it would make this look at the wrong node.
    const Node* information = screen().getBattleLayer()->getChildren().front();
    EXPECT_EQ(information->getOpacity(), 0);
    driver.tap(place);
    driver.wait(0.3f);
    EXPECT_EQ(information->getOpacity(), 255);
    EXPECT_TRUE(DataController::getShowBattleInfo());
}

TEST_F(BattlePanel, TheSkillGuideWaitsForTheFirstFightWithASkill) {
    constexpr int kSkillStep = 1000016;
    // The guide is marked as still to come, so its absence in the first fight can be put down to
    // the hero having no skill.
    DataController::setIsFinishGuide(kSkillStep, false);
    startFight();
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("NoviceGuideLayer"));

    learn(kSkillDrain);
    screen().showBattleLayerWithMonster(monster);
    ASSERT_TRUE(driver.until("NoviceGuideLayer", 1));
    driver.wait(1);
    ASSERT_TRUE(driver.tap("ui_guide_btn_iknow.png"));
    // Read after the guide is dismissed, so a later drop in health shows that the fight has
    // resumed.
    const int hp = monster->currentHp;
    EXPECT_TRUE(driver.until([&] { return monster->currentHp < hp; }, 5)) << "the fight goes on";
}

TEST_F(BattlePanel, OneSkillLocksTheWholeRowForTwoSeconds) {
    const SkillData* drain = learn(kSkillDrain);
    const SkillData* rage = learn(kSkillRage);
    startFight();
    ASSERT_TRUE(casts(drain));
    // 1.8 seconds fall inside the lock, and 0.3 more make 2.1, just past it. The other skill is
    // the one watched, since the lock covers the whole row and not just the button used.
    driver.wait(1.8f);
    EXPECT_FALSE(isLit(rage));
    EXPECT_FALSE(casts(rage));
    driver.wait(0.3f);
    EXPECT_TRUE(isLit(rage));
    EXPECT_TRUE(casts(rage));
}

TEST_F(BattlePanel, AFreeSpellOpensASkillThatIsTooDearUntilOneIsUsed) {
    SkillData* drain = learn(kSkillDrain);
    startFight();
    // One more than the hero's full mana can never be paid, so from here on a lit button can come
    // from nothing but the free spell.
    drain->skill_attr.now_mpcost = hero().getMaxMp() + 1;
    driver.step();
    EXPECT_FALSE(isLit(drain));
    ASSERT_TRUE(driver.tap(drain->getIconName()));
    EXPECT_FALSE(driver.sees("ProgressNode"));

    // Granted twice on purpose: the free spells do not add up, and one cast uses up both.
    for (int twice = 0; twice < 2; ++twice) screen().getBattleLayer()->showNotCostManaAnim();
    driver.step();
    EXPECT_TRUE(isLit(drain));
    ASSERT_TRUE(driver.tap(drain->getIconName()));
    EXPECT_TRUE(driver.sees("ProgressNode"));
    // Waits past the lock, so that the button is dark because of its price and not because the row
    // is still locked.
    driver.wait(BattleSkillRow::kLockSeconds + 0.2f);
    EXPECT_FALSE(isLit(drain));
    EXPECT_FALSE(driver.sees("fx_battleskill_freespell"));
}

TEST_F(BattlePanel, FleeingTakesThreeSecondsWithoutSkillsAndIsNotRestartedByASecondTap) {
    const SkillData* drain = learn(kSkillDrain);
    startFight();
    ASSERT_TRUE(driver.tap(kFlee));
    // The waits add up to 1.5 + 1.2 = 2.7 seconds with the fight still on, and it must end within
    // 0.5 more. Had the second tap begun the escape anew, it would have lasted until 4.5.
    driver.wait(1.5f);
    ASSERT_TRUE(driver.tap(kFlee));
    EXPECT_FALSE(casts(drain));
    driver.wait(1.2f);
    EXPECT_TRUE(driver.sees("BattleLayer"));
    EXPECT_TRUE(untilGone("BattleLayer", 0.5f));
    ASSERT_TRUE(untilStatus(HERO_STATUS::Free));
    EXPECT_EQ(hero().getVec(), kRoomCentre);
    EXPECT_TRUE(monster->judgeAlive());
}

TEST_F(BattlePanel, DeathCallsOffTheEscape) {
    startFight();
    ASSERT_TRUE(driver.tap(kFlee));
    driver.wait(1);
    killHero();
    // By now an escape that was still running would have ended the fight and changed the hero's
    // status.
    driver.wait(BattleLayer::kEscapeSeconds);
    EXPECT_EQ(hero().getHeroStatus(), HERO_STATUS::Dead);
}

// The first fight's guide tells of fleeing, so its words and its button must leave the escape button in view.
TEST_F(BattlePanel, TheFirstFightsGuideStandsClearOfTheEscapeButton) {
    DataController::setIsFinishGuide(1000023, false);
    startFight();
    ASSERT_TRUE(driver.until("ui_guide_btn_iknow.png"));
    const Rect flee = driver.find(kFlee)->getWorldBoundingBox();
    ASSERT_EQ(driver.find<NoviceGuideLayer>()->getStep(), 1000023);
    const Node* words = driver.find(localText(1000023));
    ASSERT_NE(words, nullptr);
    // Heights grow upwards, so the top of the words must not rise above the bottom edge of the
    // button.
    EXPECT_LE(words->getWorldBoundingBox().maxY(), flee.minY()) << "the words stand below the button";
    EXPECT_FALSE(driver.find("ui_guide_btn_iknow.png")->getWorldBoundingBox().intersects(flee));
}

TEST_F(BattlePanel, TheMonstersBuffsComeAndGoInItsOwnRow) {
    constexpr int kBleeding = 5201001;
    startFight();
    buffs().addBuffForMonster(kBleeding);
    const Node* icon = driver.find("icon_buff_5201001.png");
    ASSERT_TRUE(icon);
    // Two levels above the icon lies the buff row of the battle layer, which tells this icon from
    // one in the hero's own row.
    EXPECT_EQ(icon->getParent()->getParent(), screen().getBattleLayer()->getBuffLayer());
    EXPECT_TRUE(untilGone("icon_buff_5201001.png", 6));
}

TEST_F(BattlePanel, ThePopupShowsAMonsterAndFitsALongName) {
    monster->setMonsterName("The Exceedingly Long-Winded Rat of the Lower Halls");
    monster->eliteLevel = 1;
    // Fire attack is 0 and fire defence 41, so the first symbol is greyed and the second keeps its
    // full colour. A weakpoint of 3 is shown with the wood symbol.
    monster->atkFire = 0;
    monster->defFire = 41;
    monster->weakpoint = 3;
    driver.hold(pointOf(besideHero()), 1.5f);
    ASSERT_TRUE(driver.until("MonsterBoxLayer"));
    driver.wait(0.3f);
    // The long name is squeezed to a width of 150.
    EXPECT_NEAR(driver.find("Long-Winded")->getBoundingBox().size.width, 150, 0.5);
    EXPECT_TRUE(driver.sees("icon_monsterhead_cover_elite.png"));
    EXPECT_TRUE(driver.sees("symbol_monsterattribute_wood_0.png"));
    EXPECT_EQ(driver.find("symbol_monsterattribute_fire_1.png")->getColor(), (Color{76, 76, 76}));
    EXPECT_EQ(driver.find("symbol_monsterattribute_fire_2.png")->getColor(), colors::kWhite);
    EXPECT_TRUE(driver.sees("Life 5000"));
}

using DamageNumbers = GameTest;

TEST_F(DamageNumbers, StartOneAfterAnotherAndReadTheRightWayOnAMirroredRole) {
    DataController::setIsFinishGuide(1000023, true);
    DamageLayer* numbers = DamageLayer::create();
    numbers->setPosition(windowCentre());
    // A scale of -1 stands for a role that faces the other way and carries its numbers with it.
    numbers->setScaleX(-1);
    driver.show(numbers);
    numbers->showDamage(DAMAGE_TYPE::MonsterCritical, 77);
    numbers->showDamage(DAMAGE_TYPE::HpGain, 12);
    numbers->showDamage(DAMAGE_TYPE::Miss, 5);

    // The counts are taken after 0.08, 0.24 and 0.40 seconds, so one more number must have started
    // by each look although all three were asked for at once.
    for (const std::size_t started : {1, 2, 3}) {
        driver.wait(0.08f);
        EXPECT_EQ(numbers->getChildren().size(), started);
        driver.wait(0.08f);
    }
    const Node* critical = driver.find("77");
    EXPECT_LT(worldPositionOf(critical).x, windowCentre().x - 60);
    // A positive horizontal scale in world terms means the digits read normally, even though the
    // layer around them is mirrored.
    EXPECT_GT(critical->getNodeToWorld().a, 0);
    EXPECT_FLOAT_EQ(critical->getScaleY(), 1.3f);
    EXPECT_EQ(driver.find("12")->getPositionX(), 0);
    EXPECT_TRUE(driver.sees("Miss"));
    driver.wait(1);
    EXPECT_TRUE(numbers->getChildren().empty());
}

using PetSkillRow = GameTest;

TEST_F(PetSkillRow, IsCentredAndKeepsADisabledButtonDisabledThroughItsLock) {
    loadSheets({"game_ui_battle.plist", "pet_icon.plist"});
    auto* row = BattleSkillRow::create(BattleSkillRow::Owner::Pet,
                                       {{"icon_pet_skill_1.png", 2}, {"icon_pet_skill_2.png", 4}}, 340);
    driver.show(row);
    // Two buttons 82 apart and centred lie 41 to either side of the middle; the second part
    // cancels the window's own centre and leaves a height of 340.
    const Vec2 cheap = windowCentre() + Vec2(-41, 340 - windowCentre().y);
    const Vec2 dear = cheap + Vec2(82, 0);
    EXPECT_EQ(worldPositionOf(row->firstButton()), cheap);

    row->refreshUsable([](int index) { return index == 0; });
    // Locking comes after one button was disabled. When the lock ends it must give back the usable
    // button and not simply enable both.
    row->lock();
    EXPECT_FALSE(row->usableButtonAt(cheap));
    driver.wait(BattleSkillRow::kLockSeconds + 0.1f);
    // The result is an index or nothing, so it is compared with 0, the first button, and not
    // tested for truth alone.
    EXPECT_EQ(row->usableButtonAt(cheap), 0);
    EXPECT_FALSE(row->usableButtonAt(dear));
}

}  // namespace
