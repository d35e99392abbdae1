/*
 * Pins down the rules by which the hero walks, fights, dies, dresses and shows effects. A test
 * changes cells, skills, worn pieces or buffs, calls the hero directly and reads back his cell,
 * status, numbers or the clip on a skeleton track. Fixed rolls take chance out of a fight, and
 * AsInARun covers the parts that play as in a run. Movement, clips and revival take time, so their
 * results are read after the driver has run; a check right after a call shows what changes at
 * once.
 */
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "foundation/DBUtil.h"
#include "map/model/TriggerObjectData.h"
#include "state/StoredManager.h"
#include "tests/roles/HeroTest.h"

using namespace engine;
using enum HERO_STATUS;
using testing::ElementsAre;

namespace {

// A track holds one clip at a time and clipOn looks it up by these numbers, so they must match the
// tracks the hero plays on.
constexpr int kMoveTrack = 1, kIdleTrack = 2, kAttackTrack = 3, kSkillTrack = 6;

}  // namespace

// Walking

TEST_F(HeroTest, StepsChainWhileInputIsHeldAndEndWhenItStops) {
    EXPECT_EQ(hero->uiOperationMove(Direction::Up, OperationType::Rocker), MoveResult::Acted);
    driver.wait(0.3f);
    EXPECT_EQ(hero->getPosition(), Hero::convertCoordToPosition({3, 4}));
    // He has reached the cell but does not count as Free yet, which leaves room for the next held
    // step to join on.
    EXPECT_EQ(hero->getHeroStatus(), Moving);
    EXPECT_EQ(clipOn(kMoveTrack), "move");

    hero->uiOperationMove(Direction::Left, OperationType::Rocker);
    // Stopping in the middle of a step does not leave him between cells: he finishes the step to
    // (2, 4) and only then becomes Free.
    hero->stopMoving();
    ASSERT_TRUE(untilStatus(Free));
    EXPECT_EQ(hero->getPosition(), Hero::convertCoordToPosition({2, 4}));
    EXPECT_EQ(hero->getZOrder(), depthOnMap(hero->getPositionY()));
    EXPECT_EQ(clipOn(kIdleTrack), "idle");
}

TEST_F(HeroTest, WallsAndFixturesOnlyTurnHim) {
    at({3, 4}).type = TileType::Wall;
    at({3, 2}).occupyType = OccupyType::Barrier;
    at({2, 3}).occupyType = OccupyType::TavernPiano;
    for (const Direction way : {Direction::Up, Direction::Down, Direction::Left}) {
        EXPECT_EQ(hero->uiOperationMove(way, OperationType::Click), MoveResult::Nothing);
        // The step is refused but he still turns, so the last direction follows the input and not
        // the movement.
        EXPECT_EQ(hero->getLastRunDirection(), way);
    }
    EXPECT_EQ(hero->uiOperationMove(Direction::None, OperationType::Click), MoveResult::Nothing);
    EXPECT_EQ(hero->getVec(), kStart);

    // The cell is marked as a monster's but no monster was put there. The mark alone must not
    // block him.
    at({4, 3}).occupyType = OccupyType::Monster;
    EXPECT_EQ(hero->uiOperationMove(Direction::Right, OperationType::Click), MoveResult::Acted)
        << "its monster is gone";
}

TEST_F(HeroTest, ConfusionReversesTheJoystickButNotATappedPath) {
    auto* mist = make<TriggerObjectData>();
    mist->effect_type = TrapEffect::Confusion;
    mist->value1 = 5;
    hero->addSkill(Skill::create(SKILL_EFFECT_TYPE::Trap, mist));
    hero->uiOperationMove(Direction::Up, OperationType::Rocker);
    hero->uiOperationMove(Direction::Left, OperationType::Click);
    // From (3, 3) the joystick's Up is turned into Down, to (3, 2), and the tapped Left stays
    // Left, to (2, 2). The cell changes with the call, before the movement is shown, so no wait is
    // needed.
    EXPECT_EQ(hero->getVec(), Vec2(2, 2));
}

TEST_F(HeroTest, AnItemCarriesHimAwayAndHandsTheControlsBack) {
    hero->handleSkillEffect({1, 5}, ItemSkillUsageType::RandomMove);
    // Input is refused while he is being carried, so a tap cannot pull him off the way to his new
    // cell.
    EXPECT_EQ(hero->uiOperationMove(Direction::Up, OperationType::Click), MoveResult::Nothing);
    ASSERT_TRUE(untilStatus(Free));
    EXPECT_EQ(hero->getPosition(), Hero::convertCoordToPosition({1, 5}));
    EXPECT_EQ(hero->getOpacity(), 255);
}

TEST_F(HeroTest, HeWinsThroughTheClipsEventsAndTakesTheCell) {
    const AsInARun inARun;
    // The same roll every time fixes both the damage and the choice of clips, so the list of
    // swings can be compared exactly.
    alwaysRoll(0);
    // A blow takes 8, so this health lasts for four swings.
    fight(8 * 4, Direction::Up);
    std::vector<std::string> swings;
    ASSERT_TRUE(driver.until([&] {
        const std::string clip = clipOn(kAttackTrack);
        // The clip is looked at again and again while it plays, so a name is added only when it
        // differs from the last one.
        if (clip.starts_with("attack") && (swings.empty() || swings.back() != clip)) swings.push_back(clip);
        return hero->getHeroStatus() == Free;
    }));
    EXPECT_THAT(swings, ElementsAre("attack1", "attack3", "attack2", "attack3"));
    EXPECT_EQ(hero->getVec(), Vec2(3, 4));
    // The walk into the cell ends on a fraction, so the position is compared with a small
    // tolerance.
    EXPECT_LT(hero->getPosition().distance(Hero::convertCoordToPosition({3, 4})), 0.1f);
    EXPECT_EQ(hero->getExp(), 10);
}

TEST_F(HeroTest, SomeCellsAndEveryFlightSendHimBack) {
    const AsInARun inARun;
    // Normally the winner stays in the monster's cell. This mark on the cell sends him back to
    // where he came from.
    at({3, 2}).needBack = true;
    fight(1, Direction::Down);
    ASSERT_TRUE(untilStatus(Free));
    EXPECT_EQ(hero->getVec(), kStart);

    fight(1000, Direction::Up);
    driver.wait(1);
    ASSERT_TRUE(hero->escapeStart());
    // Once the flight has begun, a skill must not start a new action in the middle of it.
    EXPECT_FALSE(hero->useSkill(kSkillHeal, false, true));
    hero->escapeSuccess();
    ASSERT_TRUE(untilStatus(Free));
    EXPECT_EQ(hero->getVec(), kStart);
    EXPECT_EQ(hero->getAttackMonster(), nullptr);
}

TEST_F(HeroTest, NoExtraBlowFollowsTheKillingOne) {
    // The extra blow is certain here, so its absence can only come from the opponent being dead.
    bless(BuffData::kExtraHit, 100, 100);
    fight(1);
    {
        const AsInARun inARun;
        hero->triggerOneHurt();
    }
    EXPECT_EQ(hero->getAttackMonster(), nullptr);
    // One kill pays 10, so a second blow that counted the kill again would show up here.
    EXPECT_EQ(hero->getExp(), 10);
}

TEST_F(HeroTest, EverySkillPlaysPaysAndHandsBackToTheNormalAttack) {
    const AsInARun inARun;
    // The opponent must outlive all ten skills, as the normal attack has nobody to return to once
    // the fight is over.
    fight(100000);
    EXPECT_FALSE(hero->useSkill(kSkillDrain, true, false)) << "not learned";
    for (const int id : {2001, 2002, 2005, 2006, 2009, 2010, 2013, 2014, 2017, 2018}) {
        SCOPED_TRACE(id);
        const int cost = learn(id, 10, 10)->skill_attr.now_mpcost;
        // One point short is refused and the exact cost is enough, leaving 0. This pins the
        // comparison at its edge.
        record().nowMp = cost - 1;
        EXPECT_FALSE(hero->useSkill(id, true, false));
        record().nowMp = cost;
        ASSERT_TRUE(hero->useSkill(id, true, false));
        EXPECT_EQ(hero->getMp(), 0);
        EXPECT_THAT(clipOn(kSkillTrack), testing::StartsWith("attack" + std::to_string(id)));
        // The next skill starts only when this one has left its track and the normal swing is
        // back, so no cast overlaps the one before.
        ASSERT_TRUE(
            driver.until([&] { return clipOn(kSkillTrack).empty() && clipOn(kAttackTrack).starts_with("attack"); }));
    }
}

TEST_F(HeroTest, RunesAndSuitsSetTheBlowsOfTheCombo) {
    learn(kSkillCombo, 0, 100);
    engrave(kSkillCombo, {{RuneEffect::kSingleCombo, 0}, {RuneEffect::kOneMoreCombo, 0}});
    for (const EquipSlot slot : {EquipSlot::Ring, EquipSlot::Shoes}) wear(suit(SuitKind::ExtraCombo), slot);
    // The cast speed squeezes the clip into very little time, where a blow tied to the clip's
    // progress could be lost.
    bless(BuffData::kCastSpeed, 2000);
    alwaysRoll(0);
    fight(1000);
    {
        const DBUtil::PreparingSave preparing;
        hero->useSkill(kSkillCombo, true, false);
    }
    driver.step(5);
    // Runes and suits together make four blows of 8, so 968 health is left.
    EXPECT_EQ(opponent->currentHp, 1000 - 4 * 8) << "however fast the clip runs";
}

TEST_F(HeroTest, TheCounterBlocksOnceOrStrikesUnprovokedWithItsRune) {
    learn(kSkillCounter, 10, 200);
    alwaysRoll(0);
    fight(1000);
    hero->useSkill(kSkillCounter, false, false);
    EXPECT_EQ(hurt(30, kNoDamage, ATTACK_TYPE::Normal), HurtResult::Blocked);
    // The counter is used up by the first blow, so an equal one right after it gets through.
    EXPECT_EQ(hurt(30, kNoDamage, ATTACK_TYPE::Normal), HurtResult::Hurt);
    driver.wait(0.5f);
    EXPECT_EQ(opponent->currentHp, 1000 - 26);

    // A frozen opponent does not attack, so the strike that follows can come only from the rune.
    opponent->frozen(10);
    engrave(kSkillCounter, {{RuneEffect::kCounterUnprovoked, 0}});
    hero->useSkill(kSkillCounter, false, false);
    EXPECT_TRUE(driver.until([&] { return clipOn(kSkillTrack) == "attack2005_2"; }, 2));
}

TEST_F(HeroTest, HisOwnShieldRaisesMagicAndEndsWithTheFight) {
    learn(kSkillShield, 30, 300);
    fight(1000);
    {
        const DBUtil::PreparingSave preparing;
        hero->useSkill(kSkillShield, true, false);
    }
    // Called by hand in place of the clip's event, so the shield stands without the cast having to
    // play.
    hero->eventWeaponFx();
    EXPECT_EQ(hero->getShield(), 36);
    EXPECT_EQ(attributes().mage, 15);
    // The shield of 36 takes the whole 20, so the blow counts as not hurting him.
    EXPECT_EQ(hurt(20), HurtResult::Unhurt);
    hero->escapeStart();
    EXPECT_EQ(hero->getShield(), 0);
    // The bonus of 5 goes together with the shield. Left in place, it would add up from fight to
    // fight.
    EXPECT_EQ(attributes().mage, 10);
}

TEST_F(HeroTest, TheScreensRevivalIsCountedAndStepsHimOutOfTheFight) {
    // The revival is counted in the run's commit, which needs every table of the save.
    saveCycle::createTables();
    // Both ways of reviving are open at the start, so the checks at the end can tell which one was
    // used up.
    game().isFirstRebirthRevive = game().isVideoRevive = true;
    fight(1000, Direction::Left);
    EXPECT_EQ(hurt(500), HurtResult::Killed);
    // A blow on a dead hero has its own answer, so the death is not run through twice.
    EXPECT_EQ(hurt(500), HurtResult::AlreadyDead);
    driver.wait(5);
    ASSERT_EQ(hero->getHeroStatus(), Dead);

    hero->revive(false, false);
    ASSERT_TRUE(untilStatus(Free));
    EXPECT_EQ(hero->getHp(), 100);
    EXPECT_EQ(hero->getVec(), kStart);
    EXPECT_EQ(GameController::getRevivalTimes(), 1);
    EXPECT_FALSE(game().isFirstRebirthRevive);
    EXPECT_TRUE(game().isVideoRevive);
}

TEST_F(HeroTest, ASuitSavesHimAtThePriceOfItsPiece) {
    wear(suit(SuitKind::AgainstDeath));
    fight(1000, Direction::Up);
    hurt(500);
    ASSERT_TRUE(untilStatus(Free));
    // He fought upwards, so the step away from the monster turns him down.
    EXPECT_EQ(hero->getLastRunDirection(), Direction::Down) << "he died fighting, and so steps back";
    EXPECT_TRUE(bag().getGoodsVec(GOODS_TYPE::Worn).empty());
    // A rescue by a suit costs the piece and is not counted among the revivals.
    EXPECT_EQ(GameController::getRevivalTimes(), 0);
}

TEST_F(HeroTest, ASetThatSavesHimLosesOneOfItsPieces) {
    EquipmentSuitData* rescue = suit(SuitKind::AgainstDeath);
    for (const EquipSlot slot : {EquipSlot::Ring, EquipSlot::Necklace}) {
        EquipmentData* piece = blankPiece(slot);
        piece->suitId = 777;
        // The suit needs two pieces and exactly two are worn, so the loss of either one puts it
        // out of force.
        piece->suitNum = 2;
        piece->suitVec = {rescue};
        ASSERT_TRUE(bag().wearEquipment(piece, kChosenWearer));
    }
    hero->refreshAttrData();
    hurt(500);
    ASSERT_TRUE(untilStatus(Free));
    EXPECT_EQ(bag().getGoodsVec(GOODS_TYPE::Worn).size(), 1u) << "the broken set saves him no more";
    hurt(500);
    // Long enough for a rescue to have finished, so still being Dead means that none came.
    driver.wait(8);
    EXPECT_EQ(hero->getHeroStatus(), Dead);
}

TEST_F(HeroTest, TheOtherPiecesOfACountedSuitAddNoSpecialBonusOfTheirOwn) {
    EquipmentSuitData* special = suit(SuitKind::Hp, 10);
    EquipmentSuitData* tier = suit(SuitKind::Hp, 20);
    EquipmentSuitData* alone = suit(SuitKind::Hp, 40);
    for (const EquipSlot slot : {EquipSlot::Ring, EquipSlot::Necklace}) {
        // Both pieces carry the special bonus and the same suit, so a plain sum over the pieces
        // would list the bonus twice.
        EquipmentData* piece = wear(special, slot);
        piece->suitId = 777;
        piece->suitNum = 2;
        piece->suitVec = {tier};
    }
    // A piece of no suit keeps its own.
    wear(alone, EquipSlot::Weapon);
    const SuitList inForce = HeroManager::getInstance()->getTriggerSuitVec();
    // The order counts too: the first piece's special bonus, then the tier for two pieces, then
    // the weapon's own. The second ring or necklace adds nothing.
    EXPECT_EQ(std::vector<EquipmentSuitData*>(inForce.begin(), inForce.end()),
              (std::vector<EquipmentSuitData*>{special, tier, alone}));
}

TEST_F(HeroTest, AResurrectionBuffGoesFirstAndLeavesNoFreeRescueBehind) {
    EquipmentData* ring = wear(suit(SuitKind::AgainstDeath));
    hero->refreshAttrData();
    constexpr int kRiseOnce = 5000014;
    buffs().addBuff(kRiseOnce);
    hurt(500);
    ASSERT_TRUE(untilStatus(Free));
    EXPECT_FALSE(buffs().canResurrection(false));
    // The ring can still be taken off, so it was not spent: the buff alone paid for the first
    // rescue.
    ASSERT_TRUE(bag().takeOffEquipment(ring));

    hero->refreshAttrData();
    hurt(500);
    driver.wait(8);
    EXPECT_EQ(hero->getHeroStatus(), Dead);
}

TEST_F(HeroTest, TheHelmetSwitchChoosesBetweenHelmetAndHair) {
    for (const EquipSlot slot : {EquipSlot::Weapon, EquipSlot::Helm, EquipSlot::Armor}) wear(nullptr, slot);
    hero->refreshWornEquipShow();
    Skeleton* side = hero->getShownSkeleton();
    // With the switch on, the head shows the worn helmet, 2000; with it off, the hair of his face,
    // 2984. The eyes, weapon and skin stay the same in both passes.
    for (const auto& [shown, onHead] : {std::pair{true, "helm/hero-side-2000"}, {false, "helm/hero-side-helm-2984"}}) {
        // The hair comes last of the three numbers here, while the record's setModel takes it
        // second.
        hero->refreshModel(1002, 2003, 2984, shown);
        EXPECT_EQ(side->getAttachment("hero-helm"), onHead);
        EXPECT_EQ(side->getAttachment("hero-eye"), "hero-side-eye-1002");
        EXPECT_EQ(side->getAttachment("hero-weapon"), "weapon/hero-side-weapon-1000");
        EXPECT_EQ(side->getSkin(), "3001");
    }
}

TEST_F(HeroTest, AFishingPoseLeadsToItsIdleUnlessAnotherCutsIn) {
    hero->townHeroCastBack();
    // It cuts into the cast just begun, and the idle reached must be the one that belongs to this
    // later pose.
    hero->townHeroForwardCast();
    driver.wait(2);
    EXPECT_EQ(clipOn(108), "fishing_idle");
    EXPECT_THAT(hero->townHeroFishing(), testing::StartsWith("fish_took_"));
    // The first call returns the clip it started. Asked again while that one plays, it starts
    // nothing and returns an empty name.
    EXPECT_EQ(hero->townHeroFishing(), "");
    hero->tolmHeroLoseFish();
    driver.wait(2);
    EXPECT_EQ(clipOn(126), "tolm_fishing_idle");
}

TEST_F(HeroTest, AnotherPlayersWalkStartsOverAndLeavesTheViewsActionsRunning) {
    constexpr int kVisitorMoveTrack = 301;
    Skeleton* side = hero->getShownSkeleton();
    // A long action that has nothing to do with walking. If a change of walk stopped all actions
    // on the skeleton, the count at the end would be 0.
    side->runAction(act::delay(5));
    hero->townNpcMove(NPC_MOVE_TYPE::Normal);
    EXPECT_EQ(clipOn(kVisitorMoveTrack), "move1_02_town");
    hero->townNpcMove(NPC_MOVE_TYPE::Slow);
    EXPECT_EQ(clipOn(kVisitorMoveTrack), "move1_01_town");
    // A value with no walk of its own here plays the same clip as the slow one.
    hero->townNpcMove(static_cast<NPC_MOVE_TYPE>(4));
    EXPECT_EQ(clipOn(kVisitorMoveTrack), "move1_01_town");
    EXPECT_EQ(side->getActionCount(), 1);
}

TEST_F(HeroTest, OnlyEveryFifthIdleLoopMayVary) {
    constexpr int kBagTrack = 202;
    alwaysRoll(0);
    hero->bagHeroIdle();
    const float loop = hero->getShownSkeleton()->getAnimationDuration("idle1_bag");
    // The extra tenth keeps each look away from the moment of change: after 4.1 loops the fifth
    // plain one is running, after 5.1 the variant, after 6.1 the plain one again.
    driver.wait(4.1f * loop);
    EXPECT_EQ(clipOn(kBagTrack), "idle1_bag");
    driver.wait(loop);
    EXPECT_EQ(clipOn(kBagTrack), "idle2_bag");
    driver.wait(loop);
    EXPECT_EQ(clipOn(kBagTrack), "idle1_bag");
}

TEST_F(HeroTest, ChangeLabelsStandAboveHisHeadAndWaitTheirTurn) {
    for (const int value : {-5, 0, 7}) hero->runAddAttrBuff(HERO_ATTR_TYPE::Exp, value);
    std::vector<Label*> labels;
    for (Node* child : room->getChildren())
        if (auto* label = dynamic_cast<Label*>(child)) labels.push_back(label);
    ASSERT_EQ(labels.size(), 3u);

    // The height is cut to a whole number after the 10 is added: a box 95.7 high gives 105, less
    // 20, so the label stands 85 above the cell's position.
    const float head = Hero::convertCoordToPosition(kStart).y +
                       static_cast<int>(hero->getShownSkeleton()->getBoundingBox().size.height + 10) - 20;
    std::vector<std::string> texts;
    for (Label* label : labels) {
        texts.push_back(label->getText());
        EXPECT_EQ(label->getPositionY(), head);
        EXPECT_EQ(label->getZOrder(), 100000);
    }
    // Zero is written with a plus, so a change of nothing does not look like a loss.
    EXPECT_THAT(texts, ElementsAre("-5", "+0", "+7"));

    driver.wait(0.3f);
    EXPECT_GT(labels[0]->getOpacity(), 0);
    EXPECT_EQ(labels[1]->getOpacity(), 0) << "the later ones wait half a second";
    EXPECT_EQ(labels[2]->getOpacity(), 0);
    driver.wait(0.3f);
    EXPECT_GT(labels[1]->getOpacity(), 0);
    // Both later labels wait the same half second, so at 0.6 seconds they are visible together.
    EXPECT_GT(labels[2]->getOpacity(), 0);
}

TEST_F(HeroTest, EachKillStainsHimDeeperUpToFourAndAKillAfterTheFadeStartsAgain) {
    const AsInARun inARun;
    const auto stain = [&] { return hero->getShownSkeleton()->getAttachment("fx_blood_head"); };
    EXPECT_EQ(stain(), "");
    // The last level comes twice, because the fifth kill must stay at the deepest stain and not
    // ask for a fifth picture.
    for (const int level : {1, 2, 3, 4, 4}) {
        fight(1);
        hero->triggerOneHurt();
        ASSERT_EQ(hero->getAttackMonster(), nullptr);
        EXPECT_EQ(stain(), fmt::format("blood/fx-blood-head-side-{}", level)) << "after kill " << level;
    }
    // By now the stain has faded, and the count of kills behind it must have gone back as well:
    // the next is level 1, not 4.
    driver.wait(10);
    fight(1);
    hero->triggerOneHurt();
    EXPECT_EQ(stain(), "blood/fx-blood-head-side-1");
}
