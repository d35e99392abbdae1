#include "Layer/common/TipsLayer.h"
#include "Layer/debug/GameManagerLayer.h"
#include "engine/io/Files.h"
#include "engine/ui/EditBox.h"
#include "net/GamePlayer.h"
#include "net/NetworkManager.h"
#include "tests/support/GameServerTest.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

/// The game in online mode 2, logged in to the leaderboard server that the host starts, which knows the password.
class GameMasterConsole : public testing::Test {
protected:
    static desktop::Options onlineOptions(const TempFolder& folder) {
        desktop::Options options;
        options.dataFolder = folder.path() + "saves";
        options.settingsFile = folder.path() + "settings";
        files::write(options.settingsFile, "onlineMode = 2\ngameMasterPassword = open sesame\n");
        return options;
    }

    GameMasterConsole() : driver(onlineOptions(folder)) {
        driver.launch();
        EXPECT_TRUE(driver.until("MainScene"));
        EXPECT_TRUE(settle([] { return NetworkManager::getInstance()->isLoggedIn(); }));
        console = GameManagerLayer::create();
        // As a developer's build puts it: over everything, the message boxes too.
        runningScene()->addChild(console, kOverEverything);
        driver.step();
    }

    void fill(EditBox* field, const std::string& text) {
        driver.tap(field);
        ASSERT_EQ(EditBox::getFocused(), field);
        ASSERT_TRUE(driver.type(text));
    }

    /// Presses the execute item and waits for the server's box.
    bool execute() {
        EXPECT_TRUE(driver.tap("执行"));
        return settle([this] { return driver.find<TipsLayer>() != nullptr; });
    }

    static constexpr int kOverEverything = 3000;
    TempFolder folder;
    Driver driver;
    GameManagerLayer* console = nullptr;
};

TEST_F(GameMasterConsole, SendsTheBlockOrderAndShowsTheServersAnswer) {
    fill(console->passwordField, "wrong");
    fill(console->blockIdsField, "2002;3003;");
    ASSERT_TRUE(execute());
    EXPECT_TRUE(driver.sees("Refused"));
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(0.5f);
    ASSERT_FALSE(driver.find<TipsLayer>()) << "the answer stands in front of the console, where its button is pressed";

    fill(console->passwordField, "open sesame");
    EXPECT_FALSE(driver.sees("open sesame")) << "the password shows only as dots";
    ASSERT_TRUE(execute());
    EXPECT_TRUE(driver.sees("Blocked 2 players"));
}

// Had either of the first two gone out, its answer would come before the last one's, over the same connection.
TEST_F(GameMasterConsole, ATooLongPasswordOrNoIdsSendNothingAndALongNicknameIsCut) {
    fill(console->passwordField, std::string(255, 'p'));
    fill(console->blockIdsField, "2002");
    EXPECT_TRUE(driver.tap("执行"));
    fill(console->passwordField, "open sesame");
    fill(console->blockIdsField, ";;");
    EXPECT_TRUE(driver.tap("执行"));

    NetworkManager::getInstance()->getCurrentPlayer(false)->setNickName(std::string(300, 'n'));
    fill(console->blockIdsField, "2002");
    ASSERT_TRUE(execute());
    EXPECT_TRUE(driver.sees("Blocked 1 players"));
    EXPECT_FALSE(driver.sees("Refused"));
}

TEST_F(GameMasterConsole, BackClosesIt) {
    EXPECT_TRUE(driver.tap("返回"));
    EXPECT_EQ(driver.find<GameManagerLayer>(), nullptr);
}

}  // namespace
