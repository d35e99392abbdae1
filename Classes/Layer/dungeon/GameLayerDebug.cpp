/*
 * Builds text menus over the floor for steering map generation, input and test floors by hand. The
 * items share one handler, which tells them apart by tag, so the tag values, the text table and
 * the switch have to agree. Generator settings flow from the settings screen into a config member,
 * through a plausibility check, into the map manager, and from there to the map layer and the
 * minimaps. The next test floor is remembered for the whole process, not per screen.
 */
#include <cmath>

#include "Layer/dungeon/GameLayer.h"
#include "Layer/dungeon/GameUiLayer.h"
#include "Layer/dungeon/MapConfigLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "foundation/Screens.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "map/view/MapLayer.h"
#include "map/view/MiniMap.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kMenuZ = 997;
constexpr float kItemFontSize = 30;
constexpr float kFirstItemY = 200;
constexpr float kItemGap = 20;

// Each value is both the item's tag and its index in kDebugItemTexts, so a new item needs an entry
// in the same place in both, and a case in onMenuItem.
enum DebugItem { Regenerate = 0, Configure = 1, SwitchInput = 2, TestFloors = 3, MapDebug = 4, ErrorTiles = 5 };

constexpr const char* kDebugItemTexts[] = {"Regenerate",     "MapConfigure", "Rocker New",
                                           "GoToTestLevels", "MapDebug",     "FindErrorTile"};

constexpr int kFirstTestFloor = 9999;
constexpr int kLastTestFloor = 10004;
/// The test floor that "GoToTestLevels" builds next; it starts again with each process.
int nextTestFloor = kFirstTestFloor;

MenuItemLabel* textItem(const char* text, MenuCallback callback) {
    auto* item = MenuItemLabel::create(Label::createWithSystemFont(text, Label::kDefaultFont, kItemFontSize),
                                       std::move(callback));
    // Positions given to an item mean its bottom left corner, which lets the helper menu stack
    // items by adding up heights.
    item->setAnchorPoint(anchor::kBottomLeft);
    return item;
}

/// Writes the screen's settings into the generator's, by their index on the settings screen.
void applySettings(MapConfig& config, const MapConfigLayer::Values& values) {
    // The order is the contract with the settings screen: index 0 is minMapXSize, index 3
    // maxMapYSize, index 8 extendingStepMax. Reordering would write values into the wrong settings
    // without any error.
    int MapConfig::*const fields[] = {
        &MapConfig::minMapXSize,   &MapConfig::maxMapXSize,        &MapConfig::minMapYSize,
        &MapConfig::maxMapYSize,   &MapConfig::basicTurningChance, &MapConfig::increasingTurningChance,
        &MapConfig::extendingTime, &MapConfig::extendingStepMin,   &MapConfig::extendingStepMax};
    for (const auto& [index, list] : values) {
        // Unknown indexes and empty lists leave the field as it was; from a longer list only the
        // first value counts.
        if (index < 0 || index >= static_cast<int>(std::size(fields)) || list.empty()) continue;
        config.*fields[index] = list.front();
    }
}

/// A generator given no cells, or a smallest size above its largest, has nothing sensible to make.
bool canGenerateFrom(const MapConfig& config) {
    // The largest sizes need no zero check of their own, as they must reach smallest sizes that
    // are above zero. Turning and extending values are not examined.
    return config.minMapXSize > 0 && config.minMapYSize > 0 && config.maxMapXSize >= config.minMapXSize &&
           config.maxMapYSize >= config.minMapYSize;
}

}  // namespace

void GameLayer::setUpDebugHelperMenu() {
    Menu* menu = Menu::create();
    float y = kFirstItemY;
    for (int tag = Regenerate; tag <= ErrorTiles; ++tag) {
        MenuItemLabel* item = textItem(kDebugItemTexts[tag], [this](MenuItem* sender) { onMenuItem(sender); });
        item->setTag(tag);
        item->setPosition(5, y);
        // Rounds down to whole units: an item 34.5 high at 200 puts the next one at 254, not
        // 254.5.
        y = std::trunc(y + item->getContentSize().height + kItemGap);
        menu->addChild(item);
    }
    debugMenu_ = place(this, menu, {0, 0}, kMenuZ);
    menu->setVisible(false);

    // The toggle sits in a menu of its own, since inside debugMenu_ it would vanish along with the
    // items and could not bring them back.
    MenuItemLabel* toggle = textItem("Menu", [this] { debugMenu_->setVisible(!debugMenu_->isVisible()); });
    toggle->setPosition(10, 150);
    place(this, Menu::create(toggle), {0, 0}, kMenuZ);
}

void GameLayer::onMenuItem(Node* sender) {
    if (!sender) return;
    switch (sender->getTag()) {
        case Regenerate: return regenrateCurrentLevelMap();
        case Configure: {
            MapConfigLayer* settings = place(this, MapConfigLayer::create(), {0, 0}, kMenuZ);
            // The values go into the member, so a field that the screen leaves out keeps what was
            // set before, even by an attempt that was refused. Nothing on the floor changes until
            // the check has passed and a floor has come back.
            settings->onGenerate = [this](const MapConfigLayer::Values& values) {
                applySettings(debugMapConfig_, values);
                if (!canGenerateFrom(debugMapConfig_)) return;
                const MapConfig config = debugMapConfig_;
                MapManager::getInstance()->generateMap(config);
                MapData* floor = MapManager::getInstance()->getMapData(0);
                if (!floor) return;
                mapLayer_->updateMap(floor, true);
                GameLogic::getInstance()->updateMapToLevel(0);
                for (MiniMap* map : miniMaps()) {
                    map->update(floor, true);
                    map->setHeroCoord(floor->entrance());
                }
            };
            return;
        }
        case SwitchInput: {
            auto* item = static_cast<MenuItemLabel*>(sender);
            OperationType mode = uiLayer_->getOperationType();
            if (mode == OperationType::Click) {
                item->setText("rocker new");
                mode = OperationType::Rocker;
            } else if (mode == OperationType::Rocker) {
                item->setText("click");
                mode = OperationType::Click;
            }
            // A mode that is neither Click nor Rocker is handed back unchanged, with the item's
            // text left alone.
            return uiLayer_->setOperationType(mode);
        }
        case TestFloors: {
            MapManager::getInstance()->cleanUpAllMapCaches();
            if (currentHero()) currentHero()->reset();
            GameLogic::getInstance()->updateMapToLevel(nextTestFloor);
            // Advances after the floor is used and wraps at the end: 9999, 10000 and so on to
            // 10004, then 9999 again.
            nextTestFloor = nextTestFloor == kLastTestFloor ? kFirstTestFloor : nextTestFloor + 1;
            return;
        }
        case MapDebug: {
            mapLayer_->setDebugMode(!mapLayer_->getDebugMode());
            // The colour is read after the switch, so red means that debug mode is now on.
            static_cast<MenuItemLabel*>(sender)->getLabel()->setColor(mapLayer_->getDebugMode() ? colors::kRed
                                                                                                : colors::kWhite);
            return;
        }
        case ErrorTiles:
            if (GameLayer* screen = getInstance(); screen && screen->mapLayer_) screen->mapLayer_->findErrorTileInMap();
            return;
        default: return;
    }
}

void GameLayer::setUpTestHelperMenu() {
    MenuItemLabel* open = textItem("测试工具", [] {
        // Hides the class's own kPanelZ, which is 996, for this lambda; the cheat panel opens at
        // 999.
        constexpr int kPanelZ = 999;
        if (Director::getInstance()->getRunningScene()) screens().openScreen(ScreenKind::Cheats, kPanelZ);
    });
    open->setPosition(10, Director::getInstance()->getSafeArea().minY() + 100);
    place(this, Menu::create(open), {0, 0}, kMenuZ);
}
