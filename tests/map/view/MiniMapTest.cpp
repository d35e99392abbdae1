#include "map/view/MiniMap.h"

#include "engine/render/Sprite.h"
#include "foundation/DataController.h"
#include "map/model/CellMath.h"
#include "map/view/MiniMapIcons.h"
#include "map/view/MiniMapLayer.h"
#include "map/view/WarShadowLayer.h"
#include "map/view/WeatherSystemManager.h"
#include "roles/monsters/MonsterBase.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/driver/Stairs.h"

using namespace engine;

namespace {

class Fog : public GameTest {
protected:
    static WarShadowLayer* fog(Size window = {}) {
        return WarShadowLayer::create("war_shadow_big.png", {30, 30}, {20, 20}, {-5, -5}, window);
    }

    static std::string lookAt(const WarShadowLayer* layer, Vec2 tile) {
        const Sprite* sprite = layer->getShadowTileAtCoord(tile);
        return sprite->isVisible() ? sprite->describe() : "clear";
    }
};

TEST_F(Fog, APointOpensOneCornerOfEachOfItsFourTiles) {
    WarShadowLayer* layer = fog();
    layer->updateShadowWithCoords({{5, 5}, {-6, 5}});
    EXPECT_EQ(lookAt(layer, {10, 10}), "war_shadow_big_1.png");
    EXPECT_EQ(lookAt(layer, {11, 10}), "war_shadow_big_2.png");
    EXPECT_EQ(lookAt(layer, {10, 11}), "war_shadow_big_4.png");
    EXPECT_EQ(lookAt(layer, {11, 11}), "war_shadow_big_8.png");
    EXPECT_EQ(lookAt(layer, {0, 10}), "war_shadow_big_0.png") << "a cell outside the grid opens nothing";

    layer->updateShadowWithCoords({{6, 5}, {5, 6}, {6, 6}});
    EXPECT_EQ(lookAt(layer, {11, 11}), "clear");
    layer->reset();
    EXPECT_EQ(lookAt(layer, {11, 11}), "war_shadow_big_0.png");
}

TEST_F(Fog, ACircleHasItsRoundedShape) {
    for (const auto [radius, points] : {std::pair{-1, 0}, {0, 1}, {1, 5}, {2, 13}, {3, 37}, {5, 97}}) {
        WarShadowLayer* layer = fog();
        layer->updateShadowAroundCoord({10, 10}, radius);
        int opened = 0;
        forEachCell({0, 0, 30, 30}, [&](int x, int y) { opened += layer->getDataAtCoord({x, y})->topRight != 0; });
        EXPECT_EQ(opened, points) << "radius " << radius;
    }
}

TEST_F(Fog, AWindowIsRepaintedWhenItMoves) {
    WarShadowLayer* layer = fog({16, 16});
    layer->updateShadowAroundCoord({10, 10}, 0);
    EXPECT_EQ(lookAt(layer, {7, 7}), "war_shadow_big_0.png");
    layer->setCenteralCoordinate({10, 10});
    EXPECT_EQ(lookAt(layer, {7, 7}), "war_shadow_big_1.png");
    layer->setCenteralCoordinate({11, 10});
    EXPECT_EQ(lookAt(layer, {6, 7}), "war_shadow_big_1.png");
}

class Minimap : public DungeonTest {
protected:
    static MiniMap& small() { return *screen().getMiniMap(); }
    static MiniMap& large() { return *screen().getAtlasMap(); }

    static std::string markAt(Vec2 cell) {
        const Node* icon = small().getTileAtCoord(cell);
        return icon ? icon->describe() : "";
    }

    /// Where the hero's cell lies in a minimap's panel.
    static Vec2 heroOn(MiniMap& panel, float tile) {
        const Vec2 onLayer = (hero().getVec() + Vec2{0.5, 0.5}) * tile;
        return panel.convertToNodeSpace(panel.getTileLayer()->convertToWorldSpace(onLayer));
    }
};

TEST_F(Minimap, MarksFollowWhatStandsOnACellAndWhetherItIsUsed) {
    using enum OccupyType;
    const std::tuple<OccupyType, int, std::string, std::string> cases[] = {
        {Chest, 2001, "item", "item_disable"},
        {Chest, 2006, "goldenchest", "chest_disable"},
        {Chest, 2007, "petgoldenchest", "chest_disable"},
        {Chest, 2000, "", ""},
        {Gold, 3001, "coin", ""},
        {Crystal, 4004, "runedef", ""},
        {Crystal, 4000, "", ""},
        {Npc, 7000, "shop", ""},
        {Npc, 9000, "blacksmith", ""},
        {Monster, 1001, "monster", ""},
        {Relic, 9300, "relict", "relict_disable"},
        {DreamEssence, 4105, "essence05", ""},
        {Light, 0, "", ""}};
    const auto frame = [](const std::string& name) { return name.empty() ? name : "ui_icon_minimap_" + name + ".png"; };
    for (const auto& [occupant, id, fresh, used] : cases) {
        TileData tile(1, 1);
        tile.occupy(occupant, id);
        EXPECT_EQ(miniMapIconOf(tile), frame(fresh)) << id;
        tile.isTriggered = true;
        EXPECT_EQ(miniMapIconOf(tile), frame(used)) << id;
    }
}

TEST_F(Minimap, HiddenMonstersKeepTheirSecretUntilTheyWake) {
    enterRoom();
    for (const auto& [cell, id, disguise] :
         {std::tuple{Vec2{3, 3}, 1009, "ui_icon_minimap_goldenchest.png"}, {Vec2{11, 11}, 1015, ""}}) {
        MonsterBase* monster = putMonster(cell, id);
        map().updateMinimapAtCoord(cell);
        EXPECT_EQ(markAt(cell), disguise);
        monster->actTrigger();
        map().updateMinimapAtCoord(cell);
        EXPECT_EQ(markAt(cell), "ui_icon_minimap_monster.png");
    }
}

TEST_F(Minimap, BothFollowTheHeroAndOpenTheFogAroundHim) {
    enterRoom();
    const auto isOpen = [](MiniMap& panel, Vec2 cell) {
        return panel.getShadowLayer()->getDataAtCoord(cell + Vec2{5, 5})->topRight != 0;
    };
    EXPECT_FALSE(isOpen(small(), {13, 7}) || isOpen(large(), {13, 7}));
    step(Direction::Right);
    EXPECT_TRUE(isOpen(small(), {13, 7}) && isOpen(large(), {13, 7}));
    EXPECT_EQ(heroOn(small(), 10), Vec2(15 + 75, 40 + 75));

    driver.tap(&small());
    EXPECT_EQ(heroOn(large(), 20), large().getContentSize().centre());
}

TEST_F(Minimap, TheLargeOneOpensZoomsAndClosesByTouchAndKey) {
    enterRoom();
    driver.tap(&small());
    ASSERT_TRUE(large().isVisible());
    ASSERT_TRUE(driver.tap("ui_icon_minimap_scaledown.png"));
    EXPECT_TRUE(driver.sees("banner_paper_cover_01.png") && driver.sees("ui_icon_minimap_scaleup.png"));
    EXPECT_NEAR(heroOn(large(), 20).x, 7.5 * 20 * 0.6, 0.01);

    const Vec2 outside{320, 150};
    driver.drag(windowCentre(), outside);
    EXPECT_TRUE(large().isVisible());
    driver.tap(outside);
    EXPECT_FALSE(large().isVisible());
    EXPECT_EQ(hero().getVec(), kRoomCentre);

    driver.tap(&small());
    EXPECT_EQ(large().getMiniMapScaleLevel(), MiniMapScaleLevel::FullSize);
    driver.back();
    EXPECT_FALSE(large().isVisible());
}

// The large one paints a floor only once it is looked into, so it must then show what painting it at once would have.
TEST_F(Minimap, TheHiddenLargeOneShowsTheNextFloorAsTheSmallOneDoesOnceLookedInto) {
    enterDungeon(5);
    ASSERT_FALSE(large().isVisible());
    const std::optional<std::string> failure = takeStairs(driver);
    ASSERT_FALSE(failure) << *failure;
    ASSERT_EQ(game().getCurrentFloor(), 6);
    step(Direction::Right);

    const auto isOpen = [](MiniMap& panel, Vec2 cell) {
        return panel.getShadowLayer()->getDataAtCoord(cell + Vec2{5, 5})->topRight != 0;
    };
    int marks = 0;
    for (const TileData* tile : map().mapData->usedTileDatas) {
        const Node* onSmall = small().getTileAtCoord(tile->coord());
        const Node* onLarge = large().getTileAtCoord(tile->coord());
        ASSERT_EQ(onSmall != nullptr, onLarge != nullptr) << tile->x << ", " << tile->y;
        if (onSmall) EXPECT_EQ(onSmall->describe(), onLarge->describe()) << tile->x << ", " << tile->y;
        marks += onSmall != nullptr;
        EXPECT_EQ(isOpen(small(), tile->coord()), isOpen(large(), tile->coord())) << tile->x << ", " << tile->y;
    }
    EXPECT_GT(marks, 0);
    EXPECT_TRUE(isOpen(large(), hero().getVec()));

    driver.tap(&small());
    ASSERT_TRUE(large().isVisible());
    EXPECT_EQ(heroOn(large(), 20), large().getContentSize().centre());
}

TEST_F(Minimap, TheCornerShowsRockAsDarkAsTheFogAndNotTheFloorBehindIt) {
    enterRoom();
    const Rect window{small().convertToWorldSpace({15, 40}), {150, 150}};
    const auto isBackdrop = [&](const RefPtr<Node>& child) {
        return child->getZOrder() < 0 && child->describe() == "war_shadow_small_0.png" &&
               child->getWorldBoundingBox() == window;
    };
    EXPECT_TRUE(std::ranges::any_of(small().getChildren(), isBackdrop));
}

TEST_F(Minimap, TheSmallOneNamesTheFloor) {
    enterRoom();
    for (const auto& [floor, title] : {std::pair{37, "Fl. 37"}, {1002, "Boss"}, {2003, "Camp"}, {9999, "TEST"}}) {
        EXPECT_TRUE(game().setCurrentFloor(floor));
        small().updateLevelIndicator();
        EXPECT_TRUE(driver.sees(title)) << title;
    }
}

TEST_F(Minimap, TheDayClockAnnouncesItsStagesStoresItselfAndWraps) {
    enterRoom();
    WeatherSystemManager& clock = *WeatherSystemManager::getInstance();
    int changes = 0;
    screen().listen(kWeatherChangeEvent, [&] { ++changes; });

    const struct {
        float stored, tick;
        int stage, changes;
        float saved;
        const char* label;
    } cases[] = {{1850, 1, 4, 1, 1851, "Evening"}, {2999.5f, 1, 6, 1, 3000.5f, "Midnight"},
                 {3599.9f, 0.2f, 1, 1, 0, "Dawn"}, {3599, 1, 1, 0, 3599, "Dawn"},
                 {10, 30, 1, 0, 10, "Dawn"},       {10, 61, 1, 0, 71, "Dawn"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.stored);
        DataController::setRaceCurrentHour(expected.stored);
        clock.initData();
        changes = 0;
        clock.updateTime(expected.tick);
        EXPECT_EQ(clock.weatherStage, expected.stage);
        EXPECT_EQ(clock.isNight(), expected.stage == 6);
        EXPECT_EQ(changes, expected.changes);
        EXPECT_EQ(DataController::getRaceCurrentHour(), expected.saved);
        EXPECT_TRUE(driver.sees(expected.label));
    }
}

}  // namespace
