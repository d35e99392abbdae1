/*
 * Follows the list of promoted games from a stored dictionary to the screen. Entries are saved
 * through DataController, read into DiscoveryDataManager, and then judged either by its status
 * calls or by taps on a DiscoveryLayer. The platform calls that check an installation and open an
 * address are replaced by bridge functions working on fixture fields, so a test sets `installed`
 * before it asks for a status and reads `opened` after it taps.
 */
#include <gmock/gmock.h>

#include "Layer/common/TipsLayer.h"
#include "Layer/moregames/DiscoveryLayer.h"
#include "engine/core/Value.h"
#include "engine/io/Bridge.h"
#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "net/web/DiscoveryDataManager.h"
#include "net/web/MoreGameItemData.h"
#include "state/GameController.h"
#include "tests/state/StateTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

Value entry(int version, int value, const std::string& picname) {
    Value item = Value::map();
    item.set("version", Value(std::to_string(version)));
    item.set("value", Value(value));
    item.set("picname", Value(picname));
    item.set("identify", Value("game://"));
    item.set("downloadURL", Value("https://example.org/" + picname));
    return item;
}

class MoreGames : public StateTest {
protected:
    MoreGames() {
        // The function captures the fixture and reads `installed` on each call, so a test can flip
        // the field halfway without defining the call again.
        bridge::define(CommonUtils::kPlatformClass, "judgeInstall",
                       [this](const bridge::Arguments&) { return Value(installed); });
        bridge::define(CommonUtils::kPlatformClass, "openUrl", [this](const bridge::Arguments& arguments) {
            opened.push_back(arguments.at(0).asString());
            return Value();
        });
    }
    static std::vector<int> ids() {
        std::vector<int> listed;
        for (const auto& item : DiscoveryDataManager::shareDiscoveryDataManager()->getMoreGameArr())
            listed.push_back(item->id);
        return listed;
    }
    DiscoveryDataManager& manager = *DiscoveryDataManager::shareDiscoveryDataManager();
    bool installed = false;
    std::vector<std::string> opened;
};

TEST_F(MoreGames, TheBuiltInListOffersNoReward) {
    EXPECT_THAT(ids(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(manager.calculationMoreGameStatus(), DiscoveryDataManager::kDownload);
    EXPECT_FALSE(manager.judgeReward());
}

TEST_F(MoreGames, ACompleteDictionaryBecomesTheListWithoutDownloading) {
    Value dictionary = Value::map();
    dictionary.set("1", entry(3, 50, "pic_moregame_maingame.png"));
    // The id comes from the leading digits of the key: "7abc" gives 7 and "x", which has none,
    // gives 0. Key "9" holds text instead of a map, so it adds no item to the list.
    dictionary.set("7abc", entry(0, 0, "pic_moregame_tides.png"));
    dictionary.set("x", entry(0, 0, "pic_moregame_deepwell.png"));
    dictionary.set("9", Value("not an entry"));
    DataController::saveMoreGameData(dictionary);
    DataController::setMoreGameInNetwork(true);
    manager.readMoreGameData();
    EXPECT_THAT(ids(), ElementsAre(1, 7, 0));

    manager.refreshMoreGameData(&dictionary);
    EXPECT_TRUE(DataController::getMoreGameInNetwork()) << "nothing is newer, so nothing is downloaded";
    EXPECT_THAT(ids(), ElementsAre(1, 7, 0));

    {
        const DBUtil::PreparingSave preparing;
        // Entry 1 has version 3, which is above the received version 2, so its reward is still
        // due. Whether the game is installed then decides between the two bonus states.
        EXPECT_TRUE(GameController::setMoreGameReceiveVersion(2));
    }
    EXPECT_EQ(manager.calculationMoreGameStatus(), DiscoveryDataManager::kDownloadWithBonus);
    installed = true;
    EXPECT_EQ(manager.calculationMoreGameStatus(), DiscoveryDataManager::kGetBonus);
}

TEST_F(MoreGames, ThePageGrantsTheInstallRewardOnceAndOpensTheStoreOtherwise) {
    Value dictionary = Value::map();
    dictionary.set("1", entry(3, 50, "pic_moregame_maingame.png"));
    dictionary.set("2", entry(0, 0, "pic_moregame_tides.png"));
    // The page must leave out an entry whose picture it cannot show, while the other two entries
    // stay usable.
    dictionary.set("3", entry(0, 0, "missing_picture.png"));
    DataController::saveMoreGameData(dictionary);
    DataController::setMoreGameInNetwork(true);
    manager.readMoreGameData();
    installed = true;

    driver.show(Node::create());
    DiscoveryLayer* page = DiscoveryLayer::create();
    page->initMoreGame();
    runningScene()->addChild(page, 1000);
    driver.step();
    EXPECT_TRUE(driver.sees("ui_moregame_btn_getbonus.png"));
    EXPECT_FALSE(driver.sees("missing_picture.png"));

    const int before = GameController::getDiamond(DataController::DB_NAME);
    ASSERT_TRUE(driver.tap("pic_moregame_maingame.png"));
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), before + 50);
    EXPECT_TRUE(driver.sees(localText(700066, 50)));
    driver.find<TipsLayer>()->okCallback();
    EXPECT_TRUE(driver.sees("ui_moregame_btn_download.png"));

    // The reward was taken by the first tap, so this one opens the download address. The second
    // game has value 0 and opens its address although `installed` is true for it too.
    ASSERT_TRUE(driver.tap("pic_moregame_maingame.png"));
    ASSERT_TRUE(driver.tap("pic_moregame_tides.png"));
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), before + 50);
    EXPECT_THAT(opened, ElementsAre("https://example.org/pic_moregame_maingame.png",
                                    "https://example.org/pic_moregame_tides.png"));
}

}  // namespace
