// The hero on the real dungeon screen, steered by touches.

#include "Layer/common/TipsLayer.h"
#include "data/EquipmentData.h"
#include "data/EquipmentSuitData.h"
#include "data/HeroData.h"
#include "data/ItemData.h"
#include "managers/tavern/MammoxBarManager.h"
#include "map/objects/TreasureItem.h"
#include "map/view/WeatherSystemManager.h"
#include "roles/HeroSkills.h"
#include "roles/SuitKind.h"
#include "roles/hero/HeroManager.h"
#include "tests/support/FightTest.h"
#include "tests/support/driver/Setups.h"

using namespace engine;
using enum HERO_STATUS;

namespace {

// Ids of what the tests lay on the floor with put(). They count on what picking each up does: the
// first raises the gold, the second changes an attribute, and the third leaves him holding the Red
// essence.
constexpr int kCoins = 3001, kLifeCrystal = 4001, kRedEssence = 4103;

class HeroInDungeon : public FightTest {
protected:
    /// Dies by the real blows of a monster that he cannot beat.
    void loseAFight() {
        // An ASSERT here leaves just this helper, not the test that called it; the failure is
        // recorded and the caller runs on to its next line.
        ASSERT_TRUE(setups::putUnbeatableFoe(besideHero()));
        startFight();
        ASSERT_TRUE(untilStatus(Dead));
        // Checked with no wait after he is found Dead, so the battle's layer has to be gone by
        // then.
        EXPECT_FALSE(driver.sees("BattleLayer"));
    }

    // The common end of the revival tests: he is free with full health, still in the cell he
    // fought from, and obeys the controls. The step goes up because the foe was put in the cell to
    // his right, where it may still stand; a step that way could start another fight.
    void expectToPlayOn() {
        ASSERT_TRUE(untilStatus(Free));
        EXPECT_EQ(hero().getHp(), hero().getMaxHp());
        EXPECT_EQ(hero().getVec(), kRoomCentre);
        driver.wait(0.5f);
        step(Direction::Up);
        EXPECT_EQ(hero().getVec(), kRoomCentre + Vec2(0, 1));
    }

    // Hands over 600 for each stage and 1 more, so 4 stages make 2401 and 2 make 1201. The extra 1
    // puts the sum past a multiple of 600 instead of exactly on it.
    static void passHours(int stages) { WeatherSystemManager::getInstance()->updateTime(600.0f * stages + 1); }
};

// The four directions close a loop: up, left, down and right bring him back to the cell he began
// in, so the second kind of control walks the same cells as the first.
TEST_F(HeroInDungeon, WalksWithEitherControlAndTheFloorFollowsHim) {
    enterRoom();
    for (const OperationType controls : {OperationType::Click, OperationType::Rocker}) {
        useControls(controls);
        for (const Direction direction : {Direction::Up, Direction::Left, Direction::Down, Direction::Right}) {
            // Taken before the step, because besideHero() counts from the cell he stands in; asked
            // afterwards, it would name the cell beyond.
            const Vec2 ahead = besideHero(direction);
            step(direction);
            ASSERT_TRUE(untilStatus(Free));
            EXPECT_EQ(hero().getVec(), ahead);
            EXPECT_EQ(map().heroCoord, ahead);
            // The floor has to slide under him: the cell he now stands in is drawn less than 1
            // from the middle of the window.
            EXPECT_LT(pointOf(ahead).distance(windowCentre()), 1);
        }
    }
}

// Each neighbouring cell is blocked by something different, a wall tile and three kinds of
// occupant, so one round of steps tries them all. He never leaves the centre, which keeps the four
// cells valid for the whole loop.
TEST_F(HeroInDungeon, WallsAndFurnitureOnlyTurnHim) {
    enterRoom();
    useControls(OperationType::Rocker);
    map().updateTile(besideHero(Direction::Up), TileType::Wall, true);
    put(besideHero(Direction::Left), OccupyType::Light, 0);
    put(besideHero(Direction::Down), OccupyType::Barrier, 0);
    put(besideHero(Direction::Right), OccupyType::Decoration, 100004);
    for (const Direction direction : {Direction::Up, Direction::Left, Direction::Down, Direction::Right}) {
        step(direction);
        EXPECT_EQ(hero().getVec(), kRoomCentre);
        // A refused step still records where he faces, and it must not leave him in a walking
        // status.
        EXPECT_EQ(hero().getLastRunDirection(), direction);
        EXPECT_EQ(hero().getHeroStatus(), Free);
    }
}

TEST_F(HeroInDungeon, OpensAChestFromBesideItAndPicksUpWhatLiesOnTheFloor) {
    enterRoom();
    const TreasureItem* chest = putChest(besideHero(Direction::Up));
    step(Direction::Up);
    EXPECT_TRUE(chest->isOpened());
    EXPECT_EQ(hero().getVec(), kRoomCentre);
    EXPECT_TRUE(driver.until("GetGoodsLayer"));

    // Lays one thing to his right and walks onto it. He ends in that cell, so a second call works
    // one cell further on: the coins lie at the centre plus (1, 0), the crystal at the centre plus
    // (2, 0).
    const auto pickUp = [this](OccupyType kind, int id) {
        const Vec2 cell = besideHero();
        put(cell, kind, id);
        step(Direction::Right);
        driver.wait(1);
        EXPECT_EQ(hero().getVec(), cell);
    };
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    pickUp(OccupyType::Gold, kCoins);
    EXPECT_GT(game().getGold(TOLM_MODE_NORMAL), gold);
    // A copy, not a reference, since picking up the crystal changes the live data and a reference
    // would then be compared with itself. It holds just the Attributes part, which is why the
    // comparison below casts the hero's data to the same type.
    const Attributes before = *hero().getHeroData();
    pickUp(OccupyType::Crystal, kLifeCrystal);
    EXPECT_NE(static_cast<const Attributes&>(*hero().getHeroData()), before);
}

// Covers both ends of the rule: the essence is held from the moment he steps on it, and the first
// fight he finishes uses it up.
TEST_F(HeroInDungeon, ADreamEssenceStaysWithHimForOneFight) {
    enterRoom(TOLM_MODE_DREAM);
    put(besideHero(), OccupyType::DreamEssence, kRedEssence);
    step(Direction::Right);
    driver.wait(1);
    EXPECT_EQ(hero().getDreamEssence(), DREAM_ESSENCE_TYPE::Red);
    putSparringPartner(30);
    startFight();
    ASSERT_TRUE(untilStatus(Free));
    EXPECT_EQ(hero().getDreamEssence(), DREAM_ESSENCE_TYPE::None);
}

// One case for HeroMeets: what is put to the hero's right, the id it is made with, and the screen
// that walking into it must open.
struct Service {
    OccupyType occupant;
    int id;
    // Doubles as the name of the case, so it has to differ in every row and contain letters,
    // digits and underscores alone, as GoogleTest demands.
    const char* screen;
};

class HeroMeets : public HeroInDungeon, public testing::WithParamInterface<Service> {};

TEST_P(HeroMeets, AServiceAndWalksOnAfterIt) {
    enterRoom();
    put(besideHero(), GetParam().occupant, GetParam().id);
    step(Direction::Right);
    ASSERT_TRUE(driver.until(GetParam().screen));
    // The service answers from its own cell; he must not have moved into it.
    EXPECT_EQ(hero().getVec(), kRoomCentre);
    driver.wait(2);
    closeScreen();
    ASSERT_TRUE(untilGone(GetParam().screen));
    driver.wait(1);
    // The service was put to his right, so the way up shows that he can walk again without running
    // into it a second time.
    const Vec2 ahead = besideHero(Direction::Up);
    step(Direction::Up);
    EXPECT_EQ(hero().getVec(), ahead);
}

// The empty first argument leaves out the prefix, and the lambda names each case after its screen,
// as in HeroMeets.AServiceAndWalksOnAfterIt/FishPondLayer. The first two rows share an occupant
// and differ in the id, which therefore decides between the shop and the menu.
INSTANTIATE_TEST_SUITE_P(, HeroMeets,
                         testing::Values(Service{OccupyType::Npc, 6001, "TolmShopLayer"},
                                         Service{OccupyType::Npc, NpcId::kSmithy, "NPCMenuLayer"},
                                         Service{OccupyType::GoldenTouch, NpcId::kGoldenTouch, "GoldenTouchLayer"},
                                         Service{OccupyType::Enchantment, NpcId::kEnchantment, "EnchantmentLayer"},
                                         Service{OccupyType::Explorer, NpcId::kExplorer, "ExplorerLayer"},
                                         Service{OccupyType::FishPond, NpcId::kFishPond, "FishPondLayer"},
                                         Service{OccupyType::StoryPage, 120001, "DramaContentLayer"},
                                         Service{OccupyType::RebirthPool, NpcId::kRebirthPool, "EventLayer"}),
                         [](const auto& info) { return std::string(info.param.screen); });

// The relic is made in the cell above him and covers the one to the right of that too. In the
// first round he stands at the centre and steps against (0, 1) from there; the step right takes
// him to (1, 0), and the second round meets the other half at (1, 1).
TEST_F(HeroInDungeon, EitherHalfOfARelicAnswersHim) {
    enterRoom();
    useControls(OperationType::Rocker);
    map().makeRelicTreasureObject(besideHero(Direction::Up), "1;1001;5001");
    driver.wait(2);
    for (int half = 0; half < 2; ++half) {
        const Vec2 cell = hero().getVec();
        step(Direction::Up);
        ASSERT_TRUE(driver.until("RelicLayer"));
        EXPECT_EQ(hero().getVec(), cell);
        driver.wait(1);
        driver.tap(Vec2(10, 560));
        ASSERT_TRUE(untilStatus(Free));
        driver.wait(1);
        step(Direction::Right);
        ASSERT_TRUE(untilStatus(Free));
    }
}

TEST_F(HeroInDungeon, WinsAFightBlowByBlowTakesTheCellAndLevelsUp) {
    enterRoom();
    // The reference keeps the monster alive for the checks after its death, when the run has
    // already dropped it from its list.
    const RefPtr<MonsterBase> monster = putSparringPartner(60);
    // Enough experience for this one win to lift him to level 2, which is checked at the end.
    monster->exp = 40;
    const int maxHp = hero().getMaxHp();
    startFight();

    int blows = 0;
    int hp = monster->maxHp;
    ASSERT_TRUE(driver.until([&] {
        // Counts the polls at which the health has changed. With hp at 50 and currentHp at 42,
        // exchange stores 42 and returns 50, the two differ and blows grows by 1; the next poll
        // compares 42 with 42 and adds nothing. The count comes before the check for death, so the
        // last blow is included.
        blows += std::exchange(hp, monster->currentHp) != monster->currentHp;
        return !monster->judgeAlive();
    }));
    EXPECT_GT(blows, 2);
    EXPECT_FALSE(driver.sees("BattleLayer"));
    ASSERT_TRUE(untilStatus(Free));
    driver.wait(2);
    // Winning moves him into the cell where the monster stood.
    EXPECT_EQ(hero().getVec(), kRoomCentre + Vec2(1, 0));
    EXPECT_TRUE(run().getMonsters().empty());
    EXPECT_EQ(HeroManager::getInstance()->nowLevel, 2);
    EXPECT_GT(hero().getMaxHp(), maxHp);
    // The maximum has just risen, so equality means that the new level also filled his health up
    // to the new maximum.
    EXPECT_EQ(hero().getHp(), hero().getMaxHp());
}

// Each case is a pair of floor and difficulty.
class HeroAgainstBoss : public HeroInDungeon, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    /// Along the hall, around its torches and through whatever story is told, until the condition holds.
    bool pressOnUntil(const std::function<bool()>& done) {
        // The bound turns a hero who gets stuck into a false result instead of an endless loop.
        // Rounds spent tapping count towards the 300 as well.
        for (int moves = 0; moves < 300 && !done(); ++moves) {
            // In a fight, during a change or under a story's text he can't be steered, so the
            // round goes into a tap that moves the text on and a second of waiting.
            if (hero().getHeroStatus() != Free || driver.sees("BlackTextLayer")) {
                driver.tap(Vec2(320, 700));
                driver.wait(1);
                continue;
            }
            // Right comes first since the hall runs that way; up and down serve to get round
            // something that blocks it. One step is made at most, then the condition is tested
            // again.
            for (const Direction way : {Direction::Right, Direction::Up, Direction::Down}) {
                if (!map().getTileDataAtCoord(besideHero(way))->isReachableTile()) continue;
                step(way);
                break;
            }
        }
        // Asked once more because the loop also ends when the moves run out, and the last of them
        // may have fulfilled the condition.
        return done();
    }
};

TEST_P(HeroAgainstBoss, TradesBlowsAndSkillsWinsAndIsFreeAgain) {
    const auto [floor, difficulty] = GetParam();
    enterDungeon(floor, TOLM_MODE_NORMAL, difficulty);
    std::vector<const SkillData*> skills;
    for (const int id : {kSkillDrain, kSkillCombo, kSkillEnergyBall, kSkillBlast, kSkillShield})
        skills.push_back(learn(id));
    // The search ends at the list's end when the floor has no boss, so that is ruled out before
    // the iterator is read. The RefPtr then keeps the boss readable after he has fallen.
    const auto found = std::ranges::find_if(run().getMonsters(), [](auto& monster) { return monster->isBoss; });
    ASSERT_NE(found, run().getMonsters().end()) << "no boss on floor " << floor;
    const RefPtr<MonsterBase> boss = *found;
    makeHeroMighty();
    // Stops short of the boss, less than 4 cells away, so that the switch below is set before the
    // fight with him begins.
    ASSERT_TRUE(pressOnUntil([&] { return hero().getVec().distance(boss->coordinate) < 4; }));
    // A boss felled by the first blow would leave no fight in which to use five skills. The hero
    // is made mighty again only after them.
    DataController::setHeroATKMax(false);
    ASSERT_TRUE(pressOnUntil([&] { return hero().getAttackMonster() == boss; }));
    for (const SkillData* skill : skills) {
        // Refilled before each skill, so that what the earlier ones cost can't keep the next from
        // being cast.
        hero().addMp(hero().getMaxMp(), false);
        ASSERT_TRUE(driver.tap(skill->getIconName()));
        driver.wait(2.2f);
    }
    // The five waits give the boss 11 seconds, in which he has to have struck at least once.
    EXPECT_GT(boss->attackCount, 0);

    makeHeroMighty();
    ASSERT_TRUE(pressOnUntil([&] { return !boss->judgeAlive(); }));
    // Presses on instead of just waiting, since a story told after the win needs taps before he is
    // free.
    EXPECT_TRUE(pressOnUntil([this] { return hero().getHeroStatus() == Free && !driver.sees("BattleLayer"); }));
}

// Range leaves out its end, hence the + 1 on the last floor. Combine crosses the floors with both
// difficulties, so three floors would make six cases.
INSTANTIATE_TEST_SUITE_P(, HeroAgainstBoss,
                         testing::Combine(testing::Range(kBossFloorBase + 1, kLastBossFloor + 1),
                                          testing::Values(TOLM_DIFFICULTY_NORMAL, TOLM_DIFFICULTY_HELL)));

TEST_F(HeroInDungeon, DiesInAFightAndIsRevivedFromTheDeathScreen) {
    enterRoom();
    loseAFight();
    ASSERT_TRUE(driver.until("GameReviveLayer"));
    ASSERT_TRUE(driver.tap("ui_btn_gaming_dead_revival.png"));
    expectToPlayOn();
    // The revival doesn't remove the foe that killed him.
    EXPECT_EQ(run().getMonsters().size(), 1u);
}

// The free first revival costs no coupons, so it raises him also while the coupon service has told no balance, as
// when it is down or the game went straight into the dungeon.
TEST_F(HeroInDungeon, TheFreeFirstRevivalNeedsNoBalanceOfCoupons) {
    enterRoom();
    DataController::setFirstRebirth(true);
    loseAFight();
    ASSERT_TRUE(driver.until("GameReviveLayer"));
    driver.wait(1);
    // Cleared with the screen already up and right before the tap, so that the revival itself
    // meets the unknown balance.
    game().isCouponNumberKnown = false;
    ASSERT_TRUE(driver.tap("ui_btn_gaming_dead_revival.png"));
    expectToPlayOn();
    // The free revival is spent by using it.
    EXPECT_FALSE(DataController::getFirstRebirth());
}

TEST_F(HeroInDungeon, ABuffRaisesHimOnceWithoutTheScreen) {
    constexpr int kRiseOnce = 5000014;
    enterRoom();
    buffs().addBuff(kRiseOnce);
    loseAFight();
    expectToPlayOn();
    // Rising by the buff isn't counted as a revival.
    EXPECT_EQ(GameController::getRevivalTimes(), 0);
    // The second death shows that the buff works once: this time the screen has to come.
    killHero();
    EXPECT_TRUE(driver.until("GameReviveLayer"));
}

TEST_F(HeroInDungeon, ASuitRaisesHimAndLosesItsPiece) {
    enterRoom();
    // A copy of the list, so its size still tells the count from before the death when one piece
    // is gone. The hero has to wear at least one piece, because front() needs one.
    const GoodsList worn = bag().getGoodsVec(GOODS_TYPE::Worn);
    auto* rescue = make<EquipmentSuitData>();
    rescue->suitId = 90001;
    rescue->type = static_cast<int>(SuitKind::AgainstDeath);
    worn.front()->asEquipment()->specialSuit = rescue;
    // The suit was hung on the piece directly, not by putting equipment on, so the hero's figures
    // are refreshed by hand.
    hero().refreshAttrData();
    loseAFight();
    expectToPlayOn();
    EXPECT_EQ(bag().getGoodsVec(GOODS_TYPE::Worn).size(), worn.size() - 1);
}

TEST_F(HeroInDungeon, AWerewolfTurnsAtNightfallEvenInAFightAndBackAtDawn) {
    constexpr int kWerewolf = 400;
    enterRoom();
    MammoxBarManager* tavern = MammoxBarManager::getInstance();
    tavern->addRaceAndView(kWerewolf);
    // Unlocking the race can bring up a welcome over the dungeon, which would take the touches
    // meant for the floor.
    if (Node* welcome = driver.find("UnlockHeroesLayer")) welcome->removeFromParent();
    EXPECT_TRUE(tavern->setOffRace(kWerewolf));
    driver.wait(2);
    EXPECT_FALSE(hero().isWolf());

    const RefPtr<MonsterBase> monster = putSparringPartner(100);
    startFight();
    // Night falls in the middle of the fight. He has to be Transforming at once and then go back
    // to Fighting, not to Free, which would mean that the change had broken off the fight.
    passHours(4);
    EXPECT_EQ(hero().getHeroStatus(), Transforming);
    ASSERT_TRUE(untilStatus(Fighting));
    // The state and the figure on show are separate, and both must have changed.
    EXPECT_TRUE(hero().isWolf() && hero().isWerewolfShown());
    ASSERT_TRUE(untilStatus(Free));
    EXPECT_FALSE(monster->judgeAlive());

    driver.wait(1);
    // The change back happens outside a fight, so it ends in Free.
    passHours(2);
    ASSERT_TRUE(untilStatus(Free));
    EXPECT_FALSE(hero().isWolf() || hero().isWerewolfShown());
    const Vec2 ahead = besideHero(Direction::Up);
    step(Direction::Up);
    EXPECT_EQ(hero().getVec(), ahead);
}

TEST_F(HeroInDungeon, ThePortalAndTheWingsBothBringHimHomeWithHisGold) {
    for (const bool byWings : {false, true}) {
        enterRoom();
        EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, 100));
        const int gold = game().getGold(TOLM_MODE_NORMAL);
        // Counted before a pair is added for the trip, so using it must bring the number back: 2
        // become 3 and then 2 again. By the portal the number doesn't change at all.
        const int wings = inBag(kWingsGoodsId);
        if (byWings) {
            ASSERT_TRUE(bag().addEquipmenOrItem(TOLM_MODE_NORMAL,
                                                bag().createEquipmentOrItem(TOLM_MODE_NORMAL, kWingsGoodsId), true));
            bag().getUseItem(kWingsGoodsId)->use([](bool) {}, true);
            // The wings ask first; he leaves once the tip is confirmed.
            ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        } else {
            put(besideHero(), OccupyType::ReturnPortal, 0);
            step(Direction::Right);
        }
        ASSERT_TRUE(driver.until("TotalLayer"));
        driver.wait(1);
        ASSERT_TRUE(driver.tap("ui_reward_btn_taptoreturn.png"));
        ASSERT_TRUE(driver.until("TownsRootLayer"));
        EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold);
        EXPECT_EQ(inBag(kWingsGoodsId), wings);
    }
}

}  // namespace
