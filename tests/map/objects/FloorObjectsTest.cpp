/*
 * Plays with the figures that stand on a dungeon floor: traps, area cells, furniture and
 * characters. The hero begins at (7, 7); tests put an object near him, make him step or trigger it
 * directly, and let the driver run the time its animation needs. They then compare the object's
 * state, the tile data, the hero's status and the layers on screen, which have to change together.
 */
#include "Layer/common/SlideInUILayer.h"
#include "Layer/dungeon/GameItemLayer.h"
#include "Layer/dungeon/NPCMenuLayer.h"
#include "Layer/workshops/CampSmithLayer.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/Text.h"
#include "managers/story/DramaManager.h"
#include "map/objects/DecorationNode.h"
#include "map/objects/EventObject.h"
#include "map/objects/NPCNode.h"
#include "map/objects/TriggerObjectNode.h"
#include "map/view/MapLayer.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/monsters/MonsterBase.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

using State = TriggerObjectNode::State;

// From sample/areas/traps.py.
constexpr int kSpikes = 11001, kDarts = 11002, kBomb = 11012;

class FloorObjects : public DungeonTest {
protected:
    FloorObjects() { enterRoom(); }

    static TileData& at(Vec2 cell) { return *map().getTileDataAtCoord(cell); }
    // Tracks play side by side, so the caller says which one it means.
    static std::string clipOf(const FloorFigure* figure, int track) {
        return figure->getSkeleton()->getCurrentAnimation(track);
    }

    // Fills in the tile before the nodes are rebuilt from it. The result is a plain pointer; a
    // test that looks at the trap after it has gone must hold a RefPtr of its own.
    static TriggerObjectNode* layTrap(Vec2 cell, int id) {
        at(cell).triggerObjectID = {id};
        at(cell).triggerObjectDatas = {map().getTriggerObjectDataWithID(id)};
        run().rebuildTraps({&at(cell)});
        return run().getTriggerObjectsForVec(cell).at(0);
    }

    static NPCNode* putNpc(OccupyType occupant, int id) {
        put(besideHero(), occupant, id);
        return run().getNPCForVec(besideHero());
    }

    static DecorationNode* furnish(int type) {
        DecorationNode* piece = DecorationNode::create(1, type, 1, 0);
        // Only a node that belongs to the running scene has its animations advanced, and the
        // reactions tested here depend on them.
        screen().getMapLayer()->addChild(piece);
        return piece;
    }
};

TEST_F(FloorObjects, ARepeatingTrapRearmsAndAnyOtherIsGoneAfterOneUse) {
    const RefPtr spikes = layTrap({8, 7}, kSpikes), darts = layTrap({9, 7}, kDarts);
    const int health = hero().getHp();
    step(Direction::Right);
    EXPECT_EQ(spikes->getState(), State::Fired);
    EXPECT_LT(hero().getHp(), health);
    step(Direction::Right);
    // The hero's step has already fired the darts. A trap that is not a repeating one refuses at
    // once, and its id has left the tile although its node may still be playing.
    EXPECT_FALSE(darts->trigger());
    EXPECT_TRUE(at({9, 7}).triggerObjectID.empty());

    driver.wait(2);
    EXPECT_EQ(spikes->getState(), State::Armed);
    EXPECT_EQ(clipOf(spikes, 0), "idle");
    EXPECT_FALSE(darts->getParent());
}

TEST_F(FloorObjects, ABlastWarnsFirstAndHurtsOnlyInsideItsArea) {
    // The hero stands on (7, 7). A 3 by 3 blast on (8, 8) covers 7 to 9 and hits him; on (9, 7) it
    // covers columns 8 to 10 and does not. An even size reaches towards the lower side: 2 by 2 on
    // (8, 8) covers 7 to 8, but on (6, 7) columns 5 to 6.
    const std::tuple<Vec2, Size, bool> cases[] = {{{8, 8}, {3, 3}, true},
                                                  {{6, 6}, {3, 3}, true},
                                                  {{9, 7}, {3, 3}, false},
                                                  {{8, 8}, {2, 2}, true},
                                                  {{6, 7}, {2, 2}, false}};
    for (const auto& [cell, area, hurts] : cases) {
        const RefPtr bomb = layTrap(cell, kBomb);
        bomb->getData()->damageRange = area;
        const int health = hero().getHp();
        ASSERT_TRUE(bomb->trigger());
        // The blast comes after about a second: 0.9 s is still warning, and at 1.1 s the damage
        // has been done.
        driver.wait(0.9f);
        EXPECT_EQ(bomb->getState(), State::Warning);
        EXPECT_EQ(hero().getHp(), health);
        driver.wait(0.2f);
        EXPECT_EQ(hero().getHp() < health, hurts) << cell.x << ',' << cell.y;
        EXPECT_TRUE(at(cell).triggerObjectID.empty());
        // Lets the old bomb finish before the next case lays its own.
        driver.wait(2);
    }
}

TEST_F(FloorObjects, ATrapFiredAgainRestartsItsOneBlast) {
    TriggerObjectData* bomb = map().getTriggerObjectDataWithID(kBomb);
    // Without the repeat the second trigger would be refused, and without the zero delay the blast
    // would come too late for the short waits.
    bomb->repeat = true;
    bomb->triggerDelay = 0;
    TriggerObjectNode* trap = layTrap({3, 7}, kBomb);
    const auto blasts = [] {
        // Counts the blast nodes by their description, so a second one left on the layer would
        // show.
        return std::ranges::count(screen().getMapLayer()->getChildren(), "trap_bomb", &Node::describe);
    };

    const LogCapture log;
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(trap->trigger());
        driver.wait(0.3f);
        EXPECT_EQ(blasts(), 1);
    }
    // Adding a node that still has a parent is what the engine would log here; the running blast
    // has to be restarted instead.
    EXPECT_EQ(log.count("added again"), 0);
    // A blast is still there 0.3 s after its start and gone after 0.6 s. The time counts from the
    // second trigger.
    driver.wait(0.3f);
    EXPECT_EQ(blasts(), 0);
}

TEST_F(FloorObjects, AHiddenFigureIsFrozenUntilShown) {
    TriggerObjectNode* trap = layTrap({3, 7}, kSpikes);
    trap->setVisible(false);
    // Holds the trap while it has no parent, since removal could otherwise release it.
    const RefPtr keep = trap;
    trap->removeFromParent();
    // Entering the scene again must not set a hidden figure going. That is why it is taken out and
    // put back before it is fired.
    screen().getMapLayer()->addChild(trap);
    trap->trigger();
    driver.wait(1);
    EXPECT_EQ(trap->getState(), State::Fired);
    trap->setVisible(true);
    // The same second that changed nothing while the trap was hidden is enough to rearm it once it
    // is shown.
    driver.wait(1);
    EXPECT_EQ(trap->getState(), State::Armed);
}

TEST_F(FloorObjects, SteppingIntoAnAreaSetsItsOwnerOffAndDissolvesTheArea) {
    constexpr int kLurker = 1015;
    const Vec2 lair{9, 7}, mine{7, 9};
    MonsterBase* lurker = putMonster(lair, kLurker);
    map().makeMonsterEvents(&at(lair), kLurker);
    const RefPtr bomb = layTrap(mine, kBomb);
    map().makeTrapEvents(&at(mine), {3, 3});
    // Copied now, because the owner's list is emptied when the area dissolves.
    const Coords area = at(lair).relatedCoordinates;
    // Gives the area cells of both owners their event objects where there are none yet, so that
    // stepping on them has something to trigger.
    for (const Vec2 owner : {lair, mine})
        for (const Vec2 cell : at(owner).relatedCoordinates)
            if (!run().getEventForVec(cell)) run().updateMonsterItem({&at(cell)}, false, 0);
    ASSERT_EQ(lurker->state, MonsterState::Hidden);

    // The step leads to (7, 8), inside the bomb's area of columns 6 to 8 and rows 8 to 10. The far
    // corner (6, 10) then shows that the whole area is gone, not just the cell stepped on.
    step(Direction::Up);
    EXPECT_EQ(bomb->getState(), State::Warning);
    EXPECT_FALSE(run().getEventForVec({6, 10}));

    run().getEventForVec({9, 6})->trigerEventObject();
    EXPECT_NE(lurker->state, MonsterState::Hidden);
    EXPECT_TRUE(at(lair).relatedCoordinates.empty());
    for (const Vec2 cell : area) EXPECT_NE(at(cell).occupyType, OccupyType::MonsterArea);
}

TEST_F(FloorObjects, ADeskReactsOnceAndAFireplaceEveryTime) {
    DecorationNode *desk = furnish(DecorationNode::kDesk), *fireplace = furnish(DecorationNode::kFireplace);
    fireplace->setVec({3, 4});
    // Furniture does not stand on the cell's centre, which would be (280, 360): it is moved by 40
    // to the right and 20 down.
    EXPECT_EQ(fireplace->getPosition(), Vec2(320, 340));
    int deskReactions = 0, fireplaceReactions = 0;
    for (int round = 0; round < 2; ++round) {
        desk->trigger([&] { ++deskReactions; });
        fireplace->trigger([&] { ++fireplaceReactions; });
        driver.wait(1);
    }
    // The second use of the desk does not call back at all, so a caller may not wait for the
    // callback to go on.
    EXPECT_EQ(deskReactions, 1);
    EXPECT_EQ(clipOf(desk, 0), "idle2");
    EXPECT_EQ(fireplaceReactions, 2);
    EXPECT_EQ(clipOf(fireplace, 0), "idle");
}

TEST_F(FloorObjects, StandingAtADeskOpensAndCollectsItsPage) {
    constexpr int kPage = 110001;
    const Vec2 desk{8, 6};
    put(desk, OccupyType::Decoration, DecorationNode::kDesk);
    run().getDecorationForVec(desk)->setDramaID(kPage);
    // The trigger cell is linked to the desk before it gets its occupant, so the link is there
    // when its object is made.
    at(besideHero()).relatedCoordinates = {desk};
    put(besideHero(), OccupyType::StoryTrigger, kPage);
    ASSERT_TRUE(driver.sees("fx_map_storypaper"));

    step(Direction::Right);
    ASSERT_TRUE(driver.until("DramaContentLayer"));
    // The page counts as collected as soon as it opens, while the hero is held until it is closed.
    EXPECT_EQ(hero().getHeroStatus(), HERO_STATUS::Waiting);
    EXPECT_TRUE(DramaManager::getInstance()->getDramaDataWithID(kPage)->collected);
    driver.back();
    EXPECT_TRUE(untilStatus(HERO_STATUS::Free, 1));
    EXPECT_FALSE(driver.sees("fx_map_storypaper"));
    // The hero now stands on the trigger cell, and its event is used up.
    EXPECT_FALSE(run().getEventForVec(hero().getVec()));
}

TEST_F(FloorObjects, TheLastBossFliesAheadOnlyInTheFirstWorld) {
    for (const int difficulty : {2, 3}) {
        EXPECT_TRUE(game().setChooseDifficulty(TOLM_MODE_NORMAL, difficulty));
        EXPECT_TRUE(game().setCurrentFloor(kLastBossFloor));
        put(besideHero(), OccupyType::BossIntro, 0);
        EXPECT_EQ(driver.sees("monster_boss_nobody_fly"), difficulty == 2);
        run().getEventForVec(besideHero())->trigerEventObject();
        // In the case of difficulty 2 the hero walks on while the boss flies ahead. With 3 there
        // is no flight, and the trigger holds him.
        EXPECT_EQ(hero().getHeroStatus() == HERO_STATUS::Waiting, difficulty == 3);
        EXPECT_EQ(at(besideHero()).occupyType, OccupyType::None);
        driver.wait(2);
        EXPECT_FALSE(driver.sees("monster_boss_nobody_fly"));
    }
}

TEST_F(FloorObjects, AnNpcsIdChoosesItsLookAndPlace) {
    EXPECT_TRUE(game().setChooseDifficulty(TOLM_MODE_NORMAL, 3));
    EXPECT_TRUE(game().setCurrentFloor(21));
    // Positions are for the cell (3, 4), whose centre is (280, 360). The ids 8000 and 8001 share a
    // look but not a place.
    const std::tuple<int, std::string, Vec2> cases[] = {
        {6001, "holeshop_man", {320, 344}},  {7999, "map_angellight", {280, 328}}, {8000, "map_magicdesk", {280, 352}},
        {8001, "map_magicdesk", {240, 320}}, {9100, "fishpond_2_2", {280, 360}},   {9500, "pub-BOSS", {316.4, 176}}};
    for (const auto& [id, stem, position] : cases) {
        const NPCNode* npc = NPCNode::create(id, {3, 4});
        EXPECT_EQ(npc->getSkeleton()->describe(), stem);
        EXPECT_EQ(std::tie(npc->jsonFile, npc->atlasFile, npc->textureFile),
                  std::tuple(stem + ".json", stem + ".atlas", stem + ".pvr.ccz"));
        // A small tolerance is needed because offsets such as the one behind 316.4 have no exact
        // float value.
        EXPECT_LT(npc->getPosition().distance(position), 0.01f) << id;
    }
    const NPCNode* guest = NPCNode::create(9400, {});
    // This id is valid but has no figure: the node exists, with no skeleton and with empty file
    // names.
    EXPECT_FALSE(guest->getSkeleton());
    EXPECT_TRUE(guest->jsonFile.empty() && guest->atlasFile.empty() && guest->textureFile.empty());
    // Ids that belong to no character give no node at all, so callers must be ready for null.
    for (const int id : {5000, 6000, 110000, 2000000}) EXPECT_FALSE(NPCNode::create(id, {})) << id;
}

TEST_F(FloorObjects, AnEventReactionIsReportedOnce) {
    NPCNode* npc = putNpc(OccupyType::RebirthPool, NpcId::kRebirthPool);
    ASSERT_TRUE(npc);
    int reports = 0;
    npc->actEventTrigger([&] { ++reports; });
    // Far longer than one reaction, so that a looping animation would have had time to report
    // again.
    driver.wait(10);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(clipOf(npc, 1), "idle1");
}

TEST_F(FloorObjects, AServiceZoomsInOnItsNpcAndOutAgainWhenDismissed) {
    const Node* world = screen().getMapHolder();
    // Remembered before the zoom, as both the shifted and the restored position are measured
    // against it.
    const Vec2 home = world->getPosition();
    NPCNode* desk = putNpc(OccupyType::Enchantment, NpcId::kEnchantment);
    step(Direction::Right);
    driver.wait(1);
    auto* service = driver.find<SlideInUILayer>();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->getOwner(), desk);
    EXPECT_FLOAT_EQ(world->getScale(), 1.5f);
    // The expected shift is (-225, -18), on top of the scale of 1.5.
    EXPECT_LT(world->getPosition().distance(home + Vec2{-80 - 145, 550 - 568}), 0.1f);

    driver.back();
    driver.wait(1);
    EXPECT_FALSE(driver.find<SlideInUILayer>());
    EXPECT_FLOAT_EQ(world->getScale(), 1);
    EXPECT_LT(world->getPosition().distance(home), 0.1f);
}

TEST_F(FloorObjects, TheMerchantTurnsTowardsTheHero) {
    NPCNode* merchant = putNpc(OccupyType::Npc, 6001);
    step(Direction::Right);
    // The figure is mirrored because the hero comes from its left.
    EXPECT_EQ(merchant->getSkeleton()->getScaleX(), -1);
    EXPECT_TRUE(driver.sees("TolmShopLayer"));
}

TEST_F(FloorObjects, TheSmithyAsksWhichServiceAndAnyOtherTouchOrBackLeavesIt) {
    NPCNode* smithy = putNpc(OccupyType::Npc, NpcId::kSmithy);
    for (const bool byKey : {false, true}) {
        step(Direction::Right);
        // A second trigger while the menu is open must not lay another menu over the first.
        smithy->trigger(Direction::Right);
        ASSERT_TRUE(driver.sees("NPCMenuLayer"));
        EXPECT_FALSE(driver.sees("NPCMenuLayer#2"));
        // Runs once with a tap beside the choices and once with the back key; both must close the
        // menu and leave the smithy ready to be used again.
        byKey ? driver.back() : driver.tap(Vec2{100, 300});
        EXPECT_FALSE(driver.sees("NPCMenuLayer"));
        driver.wait(0.5f);
    }
    step(Direction::Right);
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap("toucharea_left01"));
    EXPECT_TRUE(driver.find<CampSmithLayer>());
}

TEST_F(FloorObjects, LeavingTheFishPondBringsTheItemBarAndTheControlsBack) {
    putNpc(OccupyType::FishPond, NpcId::kFishPond);
    step(Direction::Right);
    EXPECT_EQ(hero().getHeroStatus(), HERO_STATUS::Fishing);
    // The pond hides the item bar while the hero fishes, so each way out has to show it again.
    EXPECT_FALSE(dungeon::itemBar()->isVisible());
    driver.wait(1.5f);
    driver.tap(Vec2(320, 600));  // above the strip where taps pull the line
    driver.wait(1);
    EXPECT_TRUE(dungeon::itemBar()->isVisible());
    step(Direction::Left);
    // He fished from (7, 7) without entering the pond's cell, so one step left ends on (6, 7).
    // That he moves at all shows that the controls answer again.
    EXPECT_EQ(hero().getVec(), Vec2(6, 7));
}

TEST_F(FloorObjects, AWerewolfCannotFish) {
    putNpc(OccupyType::FishPond, NpcId::kFishPond);
    TolmBuffManager::getInstance()->werewolfFlag = true;
    step(Direction::Right);
    // The refusal is told to the player as a message, and the hero's status does not become
    // Fishing.
    EXPECT_TRUE(driver.sees(localText(700158)));
    EXPECT_NE(hero().getHeroStatus(), HERO_STATUS::Fishing);
}

}  // namespace
