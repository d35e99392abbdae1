/*
 * Plays scenes in a room of a running game, where traps, chests, monsters, portals and buffs act
 * on the hero through steps and taps. The fixture enters the room, and its helpers lay traps on
 * the map's tiles and look for clips and effects among the shown nodes. A test then moves the hero
 * and lets the driver run until a status, layer or effect turns up or goes. Map, run, bag and hero
 * are shared, so whatever a step sets off must be in place before that step.
 */
#include "Layer/common/TipsLayer.h"
#include "Layer/shell/LoadingLayer.h"
#include "engine/skeleton/Skeleton.h"
#include "managers/run/GameLogic.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/tavern/RaceData.h"
#include "map/model/FloorCodes.h"
#include "map/model/TileData.h"
#include "map/view/WeatherSystemManager.h"
#include "roles/hero/HeroManager.h"
#include "tests/support/FightTest.h"
#include "tests/support/RefusedWrites.h"

using namespace engine;
using enum HERO_STATUS;

namespace {

constexpr int kSpikes = 11001, kPoison = 11004, kMist = 11007;
constexpr int kRaccoon = 200, kGoblin = 300, kWerewolf = 400;

class HeroOnFloor : public FightTest {
protected:
    HeroOnFloor() { enterRoom(); }

    /// One trap record, laid on so many cells to the hero's right.
    static TriggerObjectData* layTraps(int trapId, int cells) {
        // All the cells share this one record, so a caller who changes the returned trap changes
        // it on every cell.
        TriggerObjectData* trap = TriggerObjectData::create(map().getTriggerObjectDataWithID(trapId));
        TileDatas tiles;
        for (int i = 1; i <= cells; ++i) {
            tiles.push_back(map().getTileDataAtCoord(hero().getVec() + Vec2(i, 0)));
            tiles.back()->triggerObjectDatas.push_back(trap);
        }
        // The rebuild takes the tiles as they are now, so it comes after the record has been put
        // on them.
        run().rebuildTraps(tiles);
        return trap;
    }

    /// Standing traps that hit for 1, too slowly to hit twice.
    static void layField(TriggerObjectType type, int cells) {
        constexpr int kLoopingVisual = 207;
        TriggerObjectData* trap = layTraps(kPoison, cells);
        trap->type = type;
        trap->value1 = 1;
        trap->value2 = 1000;
        trap->heroeffect = kLoopingVisual;
    }

    /// The shown skeleton that plays this clip on one of its first tracks.
    Skeleton* playing(std::string_view clip) const {
        for (Node* node : driver.shownNodes())
            for (int track = 0; track <= 3; ++track)
                if (auto* skeleton = dynamic_cast<Skeleton*>(node);
                    skeleton && skeleton->getCurrentAnimation(track) == clip)
                    return skeleton;
        // Null also serves as the answer "not playing", which lets tests use the result as a
        // condition.
        return nullptr;
    }

    // Adding a race may bring up a welcome layer. It is taken away at once, so that it does not
    // lie over the room during the steps and taps that follow.
    void recruit(int raceId) {
        MammoxBarManager::getInstance()->addRaceAndView(raceId);
        if (Node* welcome = driver.find("UnlockHeroesLayer")) welcome->removeFromParent();
    }

    static int overheadVisuals() { return static_cast<int>(hero().getNodeForSlot(kMountIcon)->getChildren().size()); }
};

}  // namespace

TEST_F(HeroOnFloor, AFieldHurtsOnEnteringAndKeepsOneVisualUntilHeLeaves) {
    // Each type gets its own row, 4 and then 10, so the second field lies on cells the first never
    // touched. Over the same five cells, type 4 hurts once for the whole field and type 10 three
    // times.
    for (const auto& [type, hits] : {std::pair{4, 1}, {10, 3}}) {
        hero().setVec({1, type});
        layField(type, 5);
        const int hp = hero().getHp();
        const auto stepRight = [this] {
            hero().uiOperationMove(Direction::Right, OperationType::Click);
            driver.wait(0.3f);
        };
        // He starts at x = 1 and the field covers x = 2 to 6, so five steps end on its last cell
        // and the sixth takes him off it.
        for (int i = 0; i < 5; ++i) stepRight();
        EXPECT_EQ(hp - hero().getHp(), hits) << "trap type " << type;
        // Five trap cells have been entered by now, yet their shared visual hangs over him once,
        // not five times.
        EXPECT_EQ(overheadVisuals(), 1);
        stepRight();
        EXPECT_EQ(overheadVisuals(), 0);
    }
}

TEST_F(HeroOnFloor, AChestIsOpenedFromBesideAndGoldByWalkingOverIt) {
    const Vec2 chest = besideHero(Direction::Up), gold = besideHero(Direction::Left);
    putChest(chest);
    put(gold, OccupyType::Gold, 3001);
    step(Direction::Up);
    driver.wait(3);
    EXPECT_TRUE(map().getTileDataAtCoord(chest)->isTriggered);
    // The chest opened without his entering its cell, so he still stands where he began.
    EXPECT_EQ(hero().getVec(), kRoomCentre);

    // Counted after the chest has been opened, so nothing the chest gave can pass for the gold on
    // the floor.
    const int before = game().getGold(TOLM_MODE_NORMAL);
    hero().uiOperationMove(Direction::Left, OperationType::Click);
    driver.wait(2);
    EXPECT_EQ(hero().getVec(), gold);
    EXPECT_GT(game().getGold(TOLM_MODE_NORMAL), before);
}

TEST_F(HeroOnFloor, ABumpStartsTheFightAndDeathLeadsToTheReviveScreen) {
    putMonster(besideHero());
    step(Direction::Right);
    ASSERT_EQ(hero().getHeroStatus(), Fighting);
    ASSERT_TRUE(untilStatus(Free));
    // Winning moves him into the monster's cell, one to the right, so the next monster is put
    // beside that cell.
    EXPECT_EQ(hero().getVec(), kRoomCentre + Vec2(1, 0));
    EXPECT_GT(hero().getExp(), 0);

    // Adding 1 minus his health leaves him exactly 1: at 80, for instance, the change is -79. The
    // next monster can then kill him quickly.
    hero().addHp(static_cast<float>(1 - hero().getHp()), false);
    putMonster(besideHero(), 1030);
    step(Direction::Right);
    ASSERT_TRUE(untilStatus(Dead));
    EXPECT_TRUE(driver.until("GameReviveLayer"));
}

TEST_F(HeroOnFloor, MistNarrowsTheViewOnlyWhileHeStandsInIt) {
    layTraps(kMist, 2);
    // The mist covers two cells, so its clip must play after the first and second steps and be
    // gone after the third.
    for (int cell = 0; cell < 2; ++cell) {
        step(Direction::Right);
        driver.wait(2);
        EXPECT_TRUE(playing("a_idle"));
    }
    step(Direction::Right);
    driver.wait(2);
    EXPECT_FALSE(playing("a_idle"));
}

TEST_F(HeroOnFloor, KilledWhereAnItemSetsHimDownHeStillGetsTheControlsBack) {
    constexpr int kRiseOnce = 5000014;
    buffs().addBuff(kRiseOnce);
    // The damage is far above his health, so landing kills him for certain, and the buff given
    // before is what raises him.
    layTraps(kSpikes, 1)->value1 = 100'000;
    const Vec2 spikes = besideHero();
    hero().handleSkillEffect(spikes, ItemSkillUsageType::MoveToCell);
    // Waiting for Dead before Free proves that he did die. Free alone could be met by a landing
    // that never hurt him.
    ASSERT_TRUE(untilStatus(Dead));
    ASSERT_TRUE(untilStatus(Free));
    driver.wait(0.5f);
    EXPECT_EQ(hero().getOpacity(), 255);
    step(Direction::Up);
    // He rose on the spikes' own cell, and a plain step from there shows that input reaches him
    // again.
    EXPECT_EQ(hero().getVec(), spikes + Vec2(0, 1));
}

TEST_F(HeroOnFloor, AnInterruptedRunKeepsHisEssence) {
    hero().triggerDreamEssence(DREAM_ESSENCE_TYPE::Red);
    driver.enterBackground();
    driver.enterForeground();
    killAndResume();
    EXPECT_EQ(hero().getDreamEssence(), DREAM_ESSENCE_TYPE::Red);
    // The restored value is not enough: the effect has to be drawn again on the hero built after
    // the resume.
    EXPECT_TRUE(driver.sees("effect_runes_red"));
}

TEST_F(HeroOnFloor, HasteDrawsATrailUntilHeStands) {
    constexpr int kHaste = 5000002;
    buffs().addBuff(kHaste);
    tapCell(kRoomCentre + Vec2(3, 0));
    // The run must be seen to start first, since he is also Free before it, and the next wait
    // would then end at once.
    ASSERT_TRUE(driver.until([this] { return playing("right"); }));
    ASSERT_TRUE(untilStatus(Free));
    EXPECT_TRUE(untilGone("event_move_speed_up", 2));
}

TEST_F(HeroOnFloor, AShieldsBubbleLastsUntilItBreaks) {
    constexpr int kFortyPoints = 5910062;
    constexpr const char* kBubble = "effect_chimera_rabbit_buff_attack1_dun";
    buffs().addBuff(kFortyPoints);
    // The shield holds 40 points. The first blow of 30 leaves it 10 and him unhurt; the second
    // uses up those 10 and takes the other 20 from his health.
    for (const bool holds : {true, false}) {
        hero().beAttack(30, kNoDamage, ATTACK_TYPE::Effect, ATTACK_TYPE_LITTLE::None, false);
        driver.wait(2);
        EXPECT_EQ(driver.sees(kBubble), holds);
        EXPECT_EQ(hero().getMaxHp() - hero().getHp(), holds ? 0 : 20);
    }
}

TEST_F(HeroOnFloor, HisEssenceGoesWithHimIntoTheWolf) {
    recruit(kWerewolf);
    EXPECT_TRUE(MammoxBarManager::getInstance()->setOffRace(kWerewolf));
    hero().triggerDreamEssence(DREAM_ESSENCE_TYPE::Purple);
    // The change of time is what brings out the wolf, so the essence is already on him when his
    // shape changes.
    WeatherSystemManager::getInstance()->updateTime(4 * 600 + 1);
    ASSERT_TRUE(driver.until([] { return hero().isWerewolfShown(); }));
    driver.wait(1);
    hero().removeDreamEssence();
    // The effect is still there straight after the removal and goes a little later, which also
    // shows that the wolf was wearing it.
    EXPECT_TRUE(driver.sees("effect_runes_purple"));
    EXPECT_TRUE(untilGone("effect_runes_purple", 2));
}

TEST_F(HeroOnFloor, GuidesPointAtTheFifthFloorsMonsterAndAtLowHealth) {
    constexpr int kMonsterGuide = 1000010, kLowHpGuide = 1000024;
    // A guide marked as finished would not come up again, so both are reset before the steps that
    // should call them.
    for (const int guide : {kMonsterGuide, kLowHpGuide}) DataController::setIsFinishGuide(guide, false);
    EXPECT_TRUE(game().setCurrentFloor(5));
    // The monster stands two cells off, so the first step brings him next to it without starting
    // the fight.
    putMonster(kRoomCentre + Vec2(2, 0))->maxHp = 1;
    driver.wait(1);
    step(Direction::Right);
    ASSERT_TRUE(driver.until("NoviceGuideLayer", 1));
    driver.wait(1);
    ASSERT_TRUE(driver.tap("ui_guide_btn_iknow.png"));
    // The first guide has to be gone, or the last wait would find its layer and pass without the
    // low health guide.
    ASSERT_TRUE(untilGone("NoviceGuideLayer"));

    makeHeroMighty();
    // Set after he is made mighty, so that his health is low when the next step bumps into the
    // monster.
    HeroManager::getInstance()->nowHp = 1;
    step(Direction::Right);
    EXPECT_TRUE(driver.until("NoviceGuideLayer"));
}

TEST_F(HeroOnFloor, ThePortalAsksBeforeLeavingTheExplorersFindBehind) {
    HeroManager& record = *HeroManager::getInstance();
    record.wasExplorer = true;
    // With no room in the bag the find could not be taken along, which is what makes the portal
    // ask.
    fillBag();
    put(besideHero(), OccupyType::ReturnPortal, 0);
    step(Direction::Right);
    ASSERT_TRUE(driver.until("TipsLayer"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap(TipsLayer::kCancelPicture));
    ASSERT_TRUE(untilGone("TipsLayer"));

    makeRoomInBag(1);
    // The portal answers to a step onto it, so after the refusal he walks off and on again. With
    // one place free it goes straight to the reckoning.
    step(Direction::Left);
    step(Direction::Right);
    ASSERT_TRUE(driver.until("TotalLayer"));
    const int find = record.explorerGoodsId;
    ASSERT_NE(find, 0);
    // Counted while the reckoning is still open, because the find reaches the bag on the way back
    // to town.
    const int before = inBag(find);
    driver.wait(1);
    ASSERT_TRUE(driver.tap("ui_reward_btn_taptoreturn.png"));
    ASSERT_TRUE(driver.until("TownsRootLayer"));
    EXPECT_EQ(inBag(find), before + 1);
}

TEST_F(HeroOnFloor, AnExplorersFindThatTheSaveRefusedGoesWithTheRunsNextCommit) {
    HeroManager& record = *HeroManager::getInstance();
    record.wasExplorer = true;
    put(besideHero(), OccupyType::ReturnPortal, 0);
    {
        // Writes are refused just for the step into the portal. The block ends before the commit
        // below, which must succeed.
        const RefusedWrites refused;
        step(Direction::Right);
        ASSERT_TRUE(driver.until("TotalLayer"));
    }
    const int find = record.explorerGoodsId;
    ASSERT_NE(find, 0);
    // As going to the background commits the run, after which a game ended goes on from the save.
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    // Reading replaces the value in memory with the stored one, so equality shows that the commit
    // carried the find.
    record.readTempExplorerData(TOLM_MODE_NORMAL, true);
    EXPECT_EQ(record.explorerGoodsId, find) << "a start would roll another";
}

TEST_F(HeroOnFloor, EveryRaceButTheOneInUseDrinksInTheTavern) {
    for (const int race : {kRaccoon, kGoblin, kWerewolf}) recruit(race);
    // The run and its hero are taken down before the tavern loads, so the hero asked for his
    // parent below is the tavern's own.
    run().clearAll();
    run().destroyHero();
    EXPECT_TRUE(game().setCurrentFloor(kTavernFloor));
    LoadingLayer::start(LOADING_TYPE::Tavern);
    driver.step(2);
    ASSERT_TRUE(driver.until("GameLayer"));
    driver.wait(1);
    const auto seatsTaken = [] {
        std::string seats;
        // Seats are tried in order, so the string names the taken ones from left to right and an
        // empty seat shows as a missing digit.
        for (const char seat : {'0', '1', '2', '3'})
            if (hero().getParent()->getChildByName(std::string("drinkhero_") + seat)) seats += seat;
        return seats;
    };
    EXPECT_EQ(seatsTaken(), "123");
    EXPECT_TRUE(MammoxBarManager::getInstance()->setOffRace(kGoblin));
    // With the goblin in use, seat 2 falls empty and seat 0, free until now, is taken by the race
    // he replaced.
    EXPECT_EQ(seatsTaken(), "013");
}
