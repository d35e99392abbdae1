/*
 * Works the debug menus of the dungeon screen and the map settings behind them, and checks their
 * effect on the floor, the input mode and the stored settings. Tests enter the dungeon, build the
 * menus and unfold the items with a tap, after which items are found by their label. A new floor
 * is recognised by comparing map addresses, so the old map is held while the new one is made.
 * Settings are typed into the layer, stored when a floor is generated and read back by name.
 */
#include "Layer/dungeon/GameUiLayer.h"
#include "Layer/dungeon/MapConfigLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "foundation/Setting.h"
#include "map/model/FloorCodes.h"
#include "map/model/MapData.h"
#include "map/model/TileData.h"
#include "map/view/MapLayer.h"
#include "tests/support/DungeonTest.h"

using namespace engine;

namespace {

// Labels as they stand when the menus are built with the rocker in use; the third one changes with
// the input mode.
constexpr const char* kDebugItems[] = {"Regenerate",     "MapConfigure", "Rocker New",
                                       "GoToTestLevels", "MapDebug",     "FindErrorTile"};

class DebugMenus : public DungeonTest {
protected:
    /// By its place, (10, 150) at its lower left: its name is also the class of every menu.
    void tapMenuItem() { driver.tap({30, 165}); }

    // The order is fixed: the screen exists after entering, and the items cannot be tapped until
    // the menu item has unfolded them.
    void openMenus() {
        enterDungeon();
        screen().setUpDebugHelperMenu();
        screen().setUpTestHelperMenu();
        tapMenuItem();
    }

    // Answers null if the layer did not open, so callers check it before use.
    MapConfigLayer* openSettings() {
        openMenus();
        EXPECT_TRUE(driver.tap("MapConfigure"));
        return driver.find<MapConfigLayer>();
    }

    /// Types into the row of a setting, as a developer would: a tap on it, then the text.
    void typeInto(int index, const std::string& text) {
        // Rows are 50 high and counted from the top: the middle of row 0 lies 25 below the upper
        // edge, that of row 2 lies 125 below.
        const float rowMiddle = windowSize().height - 50.0f * static_cast<float>(index + 1) + 25;
        driver.tap({windowSize().width * 0.7f, rowMiddle});
        ASSERT_TRUE(driver.type(text));
    }

    static std::string shownValue(MapConfigLayer& settings, int index) {
        auto* row = settings.getChildByTag<MapConfigEntry>(MapConfigLayer::kFirstEntryTag + index);
        // A missing row gives a text that matches no value, so the comparison fails readably
        // instead of following a null pointer.
        return row ? row->valueField->getText() : "no row";
    }

    // Reads the store and not the layer, so it also works once the layer has closed.
    static int stored(int index) { return MapConfigLayer::kStoredSettings.get(MapConfigLayer::settingName(index)); }
};

}  // namespace

TEST_F(DebugMenus, NormalPlayBuildsNoneAndTheMenuItemShowsAndHidesTheSixItems) {
    enterDungeon();
    EXPECT_FALSE(driver.sees("MenuItemLabel"));

    screen().setUpDebugHelperMenu();
    screen().setUpTestHelperMenu();
    EXPECT_TRUE(driver.sees("测试工具"));
    for (const char* item : kDebugItems) EXPECT_FALSE(driver.sees(item)) << item;
    tapMenuItem();
    for (const char* item : kDebugItems) EXPECT_TRUE(driver.sees(item)) << item;
    // The same item folds the list away again.
    tapMenuItem();
    EXPECT_FALSE(driver.sees("Regenerate"));
}

TEST_F(DebugMenus, TheTestFloorsComeInTurnFrom9999To10004AndAgain) {
    openMenus();
    // Seven taps for six floors: the last one shows the return to the beginning.
    for (const int floor : {9999, 10000, 10001, 10002, 10003, 10004, 9999}) {
        ASSERT_TRUE(driver.tap("GoToTestLevels"));
        MapData* shown = map().getMapData(0);
        ASSERT_NE(shown, nullptr);
        if (floor == kMonsterHallFloor) {
            // The hall is made anew each time; it is known by its golden touch in the corner.
            EXPECT_EQ(shown->tileAt(1, 2)->occupyType, OccupyType::GoldenTouch);
        } else {
            // Asking for the current floor answers it as it is; any other would be generated anew.
            EXPECT_EQ(map().getMapData(floor), shown) << floor;
        }
    }
}

TEST_F(DebugMenus, TheInputItemSwitchesModesAndNamesTheOneInForce) {
    // Fixes the starting mode before the menus are built, because the label depends on it.
    useControls(OperationType::Rocker);
    openMenus();
    ASSERT_TRUE(driver.tap("Rocker New"));
    EXPECT_EQ(screen().getUiLayer()->getOperationType(), OperationType::Click);
    // The item now bears the name of the mode in force, and after switching back it reads "rocker
    // new" in small letters, unlike the label it began with.
    ASSERT_TRUE(driver.tap("click"));
    EXPECT_EQ(screen().getUiLayer()->getOperationType(), OperationType::Rocker);
    EXPECT_TRUE(driver.sees("rocker new"));
}

TEST_F(DebugMenus, RegenerateAndMapDebugActOnTheFloorShown) {
    openMenus();
    // Held, so that the new floor cannot be given the old one's address.
    const std::shared_ptr<MapData> before = map().mapData;
    ASSERT_TRUE(driver.tap("Regenerate"));
    EXPECT_NE(map().getMapData(0), before.get());
    EXPECT_NE(run().getHero(), nullptr);

    ASSERT_TRUE(driver.tap("MapDebug"));
    EXPECT_TRUE(screen().getMapLayer()->getDebugMode());
    // The item's own text shows the state, red while debugging is on; a second tap turns it off.
    const Node* text = driver.find("MapDebug");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getColor(), colors::kRed);
    ASSERT_TRUE(driver.tap("MapDebug"));
    EXPECT_FALSE(screen().getMapLayer()->getDebugMode());
    EXPECT_TRUE(driver.tap("FindErrorTile"));
}

TEST_F(DebugMenus, TheSettingsShowTheDefaultsAndGenerateFromWhatWasTyped) {
    MapConfigLayer* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    const char* defaults[] = {"50", "50", "50", "50", "20", "10", "5", "30", "50"};
    for (int index = 0; index < MapConfigLayer::kSettingCount; ++index)
        EXPECT_EQ(shownValue(*settings, index), defaults[index]) << index;

    const std::shared_ptr<MapData> before = map().mapData;
    // Digits up to the first other character are taken, so "12ab" is stored as 12.
    typeInto(0, "12ab");
    typeInto(2, "14");
    ASSERT_TRUE(driver.tap("generate"));
    EXPECT_FALSE(driver.sees("MapConfigLayer"));
    EXPECT_EQ(stored(0), 12);
    EXPECT_EQ(stored(2), 14);
    // A row nobody touched is stored too, with its default.
    EXPECT_EQ(stored(4), 20);
    EXPECT_NE(map().getMapData(0), before.get());
    EXPECT_NE(run().getHero(), nullptr);

    // The items are still unfolded, so no tap on the menu item is needed. Generating closed the
    // first layer, so the new one is looked up afresh; it shows the stored 12 and not the default
    // 50.
    ASSERT_TRUE(driver.tap("MapConfigure"));
    ASSERT_TRUE(driver.find<MapConfigLayer>());
    EXPECT_EQ(shownValue(*driver.find<MapConfigLayer>(), 0), "12");
    ASSERT_TRUE(driver.tap("back"));
    EXPECT_FALSE(driver.sees("MapConfigLayer"));
}

TEST_F(DebugMenus, SizesOfNothingOrAMinimumAboveTheMaximumGenerateNothing) {
    openMenus();
    // Rows 0 and 1 are sizes and must be above zero. Row 2 is a minimum, and 60 exceeds its
    // maximum, still at the default of 50.
    const std::pair<int, const char*> refused[] = {{0, "0"}, {1, "-5"}, {2, "60"}};
    for (const auto& [index, text] : refused) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(driver.tap("MapConfigure"));
        typeInto(index, text);
        const std::shared_ptr<MapData> before = map().mapData;
        ASSERT_TRUE(driver.tap("generate"));
        // The same address means that no floor was made.
        EXPECT_EQ(map().getMapData(0), before.get());

        ASSERT_TRUE(driver.tap("MapConfigure"));
        // Going back to 50 shows that the typed value alone was the obstacle. It also leaves valid
        // settings for the next pass, which would otherwise be refused for the wrong reason.
        typeInto(index, "50");
        ASSERT_TRUE(driver.tap("generate"));
        EXPECT_NE(map().getMapData(0), before.get());
    }
}
