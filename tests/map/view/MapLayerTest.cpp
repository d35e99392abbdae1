/*
 * Enters floors and rooms and checks the nodes that the map view makes from the tile records:
 * terrain, ornaments, stairs, lights and background blocks. Many of the tests change a cell's
 * TileData in place, pass it to updateMap and then ask the view what stands at that cell. A
 * changed record shows nothing until that call, so the order matters. Other tests render a frame
 * to count draw calls, or let the driver run time forward to watch fades, teleports and the switch
 * between floors.
 */
#include "map/view/MapLayer.h"

#include <chrono>
#include <climits>

#include "engine/render/Renderer.h"
#include "engine/skeleton/Skeleton.h"
#include "map/objects/MapObjectNode.h"
#include "map/view/CellBatch.h"
#include "map/view/MapBackgroundLayer.h"
#include "map/view/MapTileTerrain.h"
#include "map/view/TileInfoLayer.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// From sample/areas/ornaments.py.
constexpr int kGroundSprite = 10, kTallGrass = 901, kDreamLight = 902;

class FloorView : public DungeonTest {
protected:
    static MapLayer& view() { return *screen().getMapLayer(); }
    static TileData& at(Vec2 cell) { return *map().getTileDataAtCoord(cell); }
    static MapTileTerrain* terrainAt(Vec2 cell) { return view().getTerrainsAt(cell).at(0); }

    // Replaces the cell's ornament ids and redraws it. The result is null when the ids give no
    // ornament, as {10, 0} does, so callers that use it at once must pass ids that draw something.
    static MapObjectNode* adorn(Vec2 cell, std::vector<int> ids) {
        at(cell).mapObjectID = std::move(ids);
        view().updateMap(&at(cell), true);
        return view().getMapObjectAt(cell);
    }

    // Looks at the view's direct children only; a picture nested deeper, such as inside a batch,
    // is not counted.
    static int countChildren(std::string_view picture) {
        return static_cast<int>(std::ranges::count(view().getChildren(), picture, &Node::describe));
    }

    // Renders the director's whole scene, not the map alone, so a limit on these statistics covers
    // everything on screen. The image itself is dropped.
    static Renderer::Statistics drawFrame() {
        Renderer::Statistics statistics;
        Renderer::renderImage(
            windowSize(), {}, [](Renderer& renderer) { Director::getInstance()->draw(renderer); }, &statistics);
        return statistics;
    }
};

TEST_F(FloorView, EveryStyleDrawsAllItsCellsInFewDrawCalls) {
    enterDungeon(1);
    for (const int difficulty : {1, 3}) {
        EXPECT_TRUE(game().setChooseDifficulty(TOLM_MODE_NORMAL, difficulty));
        // The caches are emptied before the configs are set up, and both come before the floors
        // are built, so that no floor of the second difficulty starts from what the first one
        // left.
        map().cleanUpAllMapCaches();
        map().setUpConfigs();
        for (const int floor : {15, 35, 55, 75, 1004, 95, 1005, 2010}) {
            SCOPED_TRACE(floor);
            EXPECT_TRUE(game().setCurrentFloor(floor));
            run().updateMapToLevel(floor);
            driver.step();
            // One terrain node is due for each id of a cell, so a picture that could not be made
            // shows up here as a smaller count.
            for (const TileData* tile : map().mapData->usedTileDatas)
                ASSERT_EQ(view().getTerrainsAt(tile->coord()).size(), tile->terrainIDs.size());
            EXPECT_LE(drawFrame().drawCalls, 60);
        }
    }
}

TEST_F(FloorView, ABatchVisitsOnlyTheCellsInTheWindow) {
    struct Probe : Node {
        explicit Probe(int& counter) : visits(counter) {}
        void draw(Renderer&, const Affine&) override { ++visits; }
        int& visits;
    };
    int visits = 0;
    auto* batch = make<CellBatch>(nullptr, Size{80, 80}, 0);
    // Lays out 100 by 100 probes, one at the centre of each 80 by 80 cell: number 203 is column 3,
    // row 2, and lands at (280, 200).
    for (int cell = 0; cell < 100 * 100; ++cell) {
        auto* probe = make<Probe>(visits);
        probe->setPosition(cell % 100 * 80 + 40, cell / 100 * 80 + 40);
        batch->addChild(probe);
    }
    // The shift is 25 cells and 10 units more, so the window's edge cuts through cells. Those seen
    // only in part must be drawn too, and are among the 9 by 15 expected visits.
    batch->setPosition(-2010, -2010);
    driver.show(batch);
    drawFrame();
    EXPECT_EQ(visits, 9 * 15);
}

TEST_F(FloorView, TerrainIsReplacedOnlyWhenItDiffersAndFadesOverTheOldOne) {
    enterRoom();
    const Vec2 cell{3, 4};
    // Holding a reference keeps the node alive after the view drops it, so its parent can still be
    // asked for below.
    const RefPtr old = terrainAt(cell);
    // Nothing in the record has changed, so the very same node must remain, not an equal new one.
    view().updateMap({&at(cell)}, true, 1, false);
    EXPECT_EQ(terrainAt(cell), old);

    at(cell).terrainIDs = {8};
    at(cell).category = 3;
    view().updateMap({&at(cell)}, true, 1, false);
    EXPECT_EQ(terrainAt(cell)->name, "map1-081.png") << "the level falls back to one that exists";
    driver.wait(0.5f);
    // Half a second in, the new terrain is at about half of 255, and the old one still lies under
    // it. By 1.1 seconds the fade is over and the old one is removed.
    EXPECT_NEAR(terrainAt(cell)->getOpacity(), 128, 12);
    EXPECT_TRUE(old->getParent());
    driver.wait(0.6f);
    EXPECT_FALSE(old->getParent());

    at(cell).terrainIDs = {14};
    view().updateMap(&at(cell), true);
    EXPECT_EQ(terrainAt(cell)->terrainId, 8) << "a picture that no level has leaves the cell as it was";
    // The list holds only the level 1 name of id 14, so the earlier fallback from category 3 to
    // level 1 reported nothing missing.
    EXPECT_EQ(takeMissing(), std::vector<std::string>{"frame map1-141.png"});
}

TEST_F(FloorView, AHugeTerrainCategoryFallsBackToAPictureAtOnce) {
    enterRoom();
    const Vec2 cell{3, 4};
    // Trying one level after another down from INT_MAX would take far longer than the 100
    // milliseconds allowed.
    for (const int category : {1'000'000, INT_MAX}) {
        at(cell).terrainIDs = {8};
        at(cell).category = category;
        const auto start = std::chrono::steady_clock::now();
        view().updateMap({&at(cell)}, false, 1, false);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << category;
        EXPECT_EQ(terrainAt(cell)->name, "map1-081.png") << category;
    }
}

TEST_F(FloorView, OrnamentsGoByTheFirstIdUnlessTheLastIsZero) {
    enterDungeon(1);
    const Vec2 cell = hero().getVec();
    // The first id has a picture, yet the closing zero alone keeps the ornament from being made.
    EXPECT_FALSE(adorn(cell, {kGroundSprite, 0}));
    const RefPtr sprite = adorn(cell, {kGroundSprite, kTallGrass})->getSprite();
    ASSERT_TRUE(sprite && sprite->getParent());
    EXPECT_EQ(sprite->getPosition(), map().convertCoordToPosition(cell) + Vec2(14, -12));
    EXPECT_FALSE(view().getMapObjectAt(cell)->trigger({}));

    at(cell).isTriggered = true;
    at(cell).mapObjectID.clear();
    view().updateMap({&at(cell)}, false, 1, false);
    EXPECT_TRUE(sprite->getParent()) << "a triggered cell is only redrawn by force";
    view().updateMap(&at(cell), true);
    EXPECT_FALSE(sprite->getParent());
}

TEST_F(FloorView, OnlyAnOrnamentThatDoesNotRepeatIsUsedUp) {
    enterRoom(TOLM_MODE_DREAM);
    const Vec2 grassCell = besideHero(), lightCell = grassCell + Vec2{1, 0};
    MapObjectNode* grass = adorn(grassCell, {kTallGrass});
    MapObjectNode* light = adorn(lightCell, {kDreamLight});
    EXPECT_EQ(light->getZOrder(), 100000 - 600);

    step(Direction::Right);
    EXPECT_EQ(grass->getSkeleton()->getCurrentAnimation(1), "trigger");
    step(Direction::Right);
    driver.wait(1);
    // The grass has played its animation but its cell is not marked, so it can be triggered again.
    // The light marks its cell and refuses a second time.
    EXPECT_FALSE(at(grassCell).isTriggered);
    EXPECT_TRUE(grass->trigger({}));
    EXPECT_TRUE(at(lightCell).isTriggered);
    EXPECT_FALSE(light->trigger({}));
}

TEST_F(FloorView, StairsAndLightsAreDrawnOnceHoweverOftenTheirCellsAre) {
    enterRoom();
    const Vec2 stairs{3, 3}, light{13, 13};
    putStairs(stairs);
    at(light).occupyType = OccupyType::Light;
    // The second round passes the same cells again; anything added without looking for an existing
    // node would then be counted twice below.
    for (int round = 0; round < 2; ++round) {
        view().updateMap({&at(stairs), &at(light)}, false, 1, true);
        run().updateMonsterItem({&at(stairs)}, false, 0);
    }
    EXPECT_EQ(countChildren("map1-exit.png"), 1);
    ASSERT_EQ(view().getAnimatedObjects().size(), 1u);

    step(Direction::Left);
    // The light is hidden, not removed: the view still finds it by its cell.
    EXPECT_FALSE(view().getDecorationAt(light)->isVisible());
}

TEST_F(FloorView, OnlyTheBackgroundBlocksAroundTheHeroAreShown) {
    enterDungeon(1);
    MapBackgroundLayer* background = screen().getBackgroundLayer();
    // These pointers are used up to the end of the test, across a floor change, which works only
    // while the layer keeps its block nodes and does not build new ones.
    const auto blocks = background->getBlocks();
    background->setMapNumber(1);
    ASSERT_EQ(background->getBlocks(), blocks);
    EXPECT_EQ(blocks.at(14)->getPosition(), Vec2(3280, 3040));

    background->updateMapBlocksVisibleStatus();
    for (const Node* block : blocks)
        EXPECT_EQ(block->isVisible(), block->getWorldBoundingBox().intersects({{}, windowSize()}));

    EXPECT_TRUE(game().setCurrentFloor(1001));
    run().updateMapToLevel(1001);
    EXPECT_TRUE(std::ranges::all_of(blocks, &Node::isVisible)) << "a boss floor does not inherit the hidden ones";
}

TEST_F(FloorView, TheBackgroundFillsTheWindowThroughoutALongTeleport) {
    enterDungeon(1);
    // A hole is a block that overlaps the window but is hidden.
    const auto hasHole = [] {
        return std::ranges::any_of(screen().getBackgroundLayer()->getBlocks(), [](const Node* block) {
            return !block->isVisible() && block->getWorldBoundingBox().intersects({{}, windowSize()});
        });
    };
    for (const Vec2 cell : {Vec2{3, 3}, Vec2{46, 46}, Vec2{3, 25}}) {
        hero().handleSkillEffect(cell, ItemSkillUsageType::RandomMove);
        // The wait ends early only if a hole appears, so false means that none was seen in the
        // whole time. It also gives the teleport time to finish before the hero's cell is
        // compared.
        EXPECT_FALSE(driver.until(hasHole, 3)) << cell.x << ',' << cell.y;
        ASSERT_EQ(hero().getVec(), cell);
    }
}

TEST_F(FloorView, TheTransitionBuildsTheNextFloorBehindItsCurtain) {
    enterDungeon(1);
    // The hero starts out held so that the last check can show that the transition itself frees
    // him.
    hero().setHeroStatus(HERO_STATUS::Held);
    screen().runSceneSwitch();
    driver.step(3);
    // The background is hidden while the floor is still the first, so the curtain comes before the
    // change of floor.
    EXPECT_FALSE(screen().getBackgroundLayer()->isVisible());
    EXPECT_EQ(game().getCurrentFloor(), 1);

    ASSERT_TRUE(driver.until([] { return game().getCurrentFloor() == 2; }));
    // The new background has to be back while the effect still plays, otherwise the curtain would
    // open on an empty floor.
    EXPECT_TRUE(driver.until([] { return screen().getBackgroundLayer()->isVisible(); }, 0.5f));
    EXPECT_TRUE(driver.sees("fx_switch"));
    driver.wait(1);
    EXPECT_FALSE(driver.sees("fx_switch"));
    EXPECT_EQ(hero().getHeroStatus(), HERO_STATUS::Free);
}

TEST_F(FloorView, TheDebugModeShowsCoordinatesAndTheRecordOfATappedCell) {
    enterRoom();
    screen().getUiLayer()->close();
    view().setDebugMode(true);
    EXPECT_TRUE(driver.sees("(8,7)"));
    tapCell({8, 7});
    EXPECT_TRUE(driver.sees("map1-051.png") && driver.sees("terrain has parent"));
    // A second tap on the same cell closes its record.
    tapCell({8, 7});
    EXPECT_FALSE(driver.find<TileInfoLayer>());

    view().setDebugMode(false);
    tapCell({8, 7});
    EXPECT_FALSE(driver.find<TileInfoLayer>() || driver.sees("(8,7)"));

    const LogCapture log;
    // Taking the node from its parent behind the view's back leaves it listed for its cell without
    // being drawn. The two searches together must log exactly two lines about it.
    terrainAt({2, 2})->removeFromParent();
    view().findExceptionTile();
    view().findErrorTileInMap();
    EXPECT_EQ(log.count("terrain has parent : false"), 2);
}

}  // namespace
