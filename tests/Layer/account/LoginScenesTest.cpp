/*
 * Runs the sign-in scenes against a recorded channel and checks who is asked for a login, when the
 * buttons work and when loading begins. A scene's requests are collected in calls, and a test
 * answers them through the Java_ callbacks, followed by a step before the result is read. An
 * authorization answer settles whether a tap is needed at all; a login answer either frees the
 * buttons or starts the game. Other tests check that each account gets its own save files and that
 * managers drop what they held for the account before. The save names are static and shared, so
 * the fixture puts them back when it ends.
 */
#include <gmock/gmock.h>

#include "Layer/account/AndroidMainScene.h"
#include "Layer/account/ChannelMainScene.h"
#include "Layer/account/DravestMainScene.h"
#include "Layer/account/TencentMainScene.h"
#include "Layer/account/UCMainScene.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/shell/LoadingLayer.h"
#include "engine/io/Bridge.h"
#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/casino/OneArmBanditManager.h"
#include "platform/AndroidAccountManager.h"
#include "platform/ChannelKits.h"
#include "platform/DravestSDKUtil.h"
#include "tests/state/StateTest.h"
#include "tests/support/LogCapture.h"
#include "widgets/Builders.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// The sign-in scenes over a new game, with a channel that answers only when a test says so.
class LoginScenes : public StateTest {
protected:
    LoginScenes() {
        driver.show(Node::create());
        // Both views refer to literals or class constants, so the inner handler may keep method
        // after this lambda has returned.
        const auto record = [this](std::string_view className, std::string_view method) {
            bridge::define(className, method, [this, method](const bridge::Arguments& arguments) {
                std::string call(method);
                for (const Value& argument : arguments) call += " " + argument.asString();
                calls.push_back(call);
                return Value();
            });
        };
        for (const char* method : {"JNI_doConnect", "JNI_isAuthorized"})
            record(AndroidAccountManager::kPlatformClass, method);
        for (const char* method : {"JNI_startGame", "JNI_youkeShowVideoSDK", "JNI_YOUKELOGIN", "JNI_YOUKELOGINSUCCEED"})
            record("com/orvane/game/account/TencentMsdk", method);
        record(DravestSDKUtil::kPlatformClass, "JNI_setLoginType");
        // Reads playerId at the time of the call, so a test can change it between two set-ups of
        // an account.
        bridge::define(AndroidAccountManager::kPlatformClass, "JNI_getPlayerID",
                       [this](const auto&) { return Value(playerId); });
    }
    // setupAccountId writes these statics. Left as they are, the next test would go on in the save
    // of this test's last account.
    ~LoginScenes() override {
        DataController::DB_NAME = "TolmMaster.db";
        DataController::DB_TEMP_NAME = "TolmMaster_temp.db";
        DataController::DB_ARCHIVE_POINT_NAME = "Archive_Point_TolmMaster_temp.db";
    }

    // The list is emptied after two frames, so calls made while the scene is being created are not
    // seen by the test. One that needs them has to call switchToChannelScene itself.
    void showScene(const std::function<Node*()>& create) {
        AndroidAccountManager::switchToChannelScene(create);
        driver.step(2);
        calls.clear();
    }
    static bool begunLoading() { return LoadingLayer::isShowing(); }

    std::vector<std::string> calls;
    std::string playerId = "42";
    LogCapture log;
};

TEST_F(LoginScenes, EachAccountPlaysInASaveOfItsOwn) {
    AndroidAccountManager::getInstance()->m_subChannel = SUB_CHANNEL::Channel;
    AndroidMainScene::setupAccountId();
    // The player id ends the name and the number before it follows the sub-channel, 1 for Channel
    // and 3 for Guest. The main, temporary and archive files get the same ending, which keeps all
    // three together.
    EXPECT_EQ(DataController::DB_NAME, "TolmMaster_1_1_42.db");
    EXPECT_EQ(DataController::DB_TEMP_NAME, "TolmMaster_temp_1_1_42.db");
    EXPECT_EQ(DataController::DB_ARCHIVE_POINT_NAME, "Archive_Point_TolmMaster_temp_1_1_42.db");
    EXPECT_EQ(GameController::getAccountID(DataController::DB_NAME), "1_1_42_" + CommonUtils::getIdentifier());

    playerId = "a/b";
    AndroidAccountManager::getInstance()->m_subChannel = SUB_CHANNEL::Guest;
    AndroidMainScene::setupAccountId();
    // A slash would split the file name into a directory and a file, so it becomes an underscore
    // here. The account id stored inside the save keeps the slash.
    EXPECT_EQ(DataController::DB_NAME, "TolmMaster_1_3_a_b.db");
    EXPECT_EQ(GameController::getAccountID(DataController::DB_NAME), "1_3_a/b_" + CommonUtils::getIdentifier());

    playerId = "";
    AndroidAccountManager::getInstance()->m_subChannel = SUB_CHANNEL::Channel;
    AndroidMainScene::setupAccountId();
    // An empty player id still gives a usable name, which simply ends in the underscore.
    EXPECT_EQ(DataController::DB_NAME, "TolmMaster_1_1_.db");
}

TEST_F(LoginScenes, AnotherAccountDoesNotInheritWhatTheManagersHeld) {
    OneArmBanditManager& slots = *OneArmBanditManager::getInstance();
    ASSERT_TRUE(slots.initTable());
    OneArmBanditManager::readSqlData(kNormal);
    slots.getCurrentOData()->lucky = 17;
    {
        // The save is prepared only within this block, so the commit has to happen before the
        // brace closes.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(OneArmBanditManager::commitDataToDB());
    }
    // Kept because the next call changes DB_NAME, and the way back to the first save would be
    // lost.
    const std::string first = DataController::DB_NAME;

    AndroidMainScene::setupAccountId();
    // The manager is a singleton and outlives the change of account, so the 17 would still be
    // there if setting up the account did not reload or reset it.
    EXPECT_EQ(slots.getCurrentOData()->lucky, 0) << "the new account has not played";

    DataController::DB_NAME = first;
    // Changing the name alone loads nothing; the row has to be read again from the first save.
    OneArmBanditManager::readSqlData(kNormal);
    EXPECT_EQ(slots.getCurrentOData()->lucky, 17) << "the first account's row is kept";
}

TEST_F(LoginScenes, TheBackgroundSkinFollowsTheLanguage) {
    // Languages 0, 1 and 2 give skins 1, 2 and 3. The other numbers tried fall back to skin 1.
    const std::pair<int, const char*> cases[] = {{0, "1"}, {1, "2"}, {2, "3"}, {5, "1"}, {9, "1"}, {10, "1"}};
    for (const auto& [language, skin] : cases) EXPECT_STREQ(AndroidMainScene::backgroundSkin(language), skin);
}

TEST_F(LoginScenes, EveryChannelSceneShowsItsButtonAndSignsInWithTheChannel) {
    for (const char* name :
         {"Channel360MainScene", "Channel4399MainScene", "ANZHIMainScene",   "BaiduMainScene",  "DangYueMainScene",
          "DIANXINMainScene",    "DOUYUMainScene",       "GUAIMAOMainScene", "GUOPANMainScene", "HUAWEIMainScene",
          "JinLiMainScene",      "MUZHIWANMainScene",    "NUBIAMainScene",   "OGPMainScene",    "OPPOMainScene",
          "PPTVMainScene",       "QIKMainScene",         "XINLANGMainScene", "SouGouMainScene", "TTMainScene",
          "WanDouJiaMainScene",  "YUEYOUMainScene"}) {
        const ChannelScene* channel = ChannelMainScene::find(name);
        ASSERT_NE(channel, nullptr) << name;
        // The lambda copies the pointer, which find took from the channel entries, and create
        // receives the entry itself.
        showScene([channel] { return ChannelMainScene::create(*channel); });
        ASSERT_TRUE(driver.sees(channel->button)) << name;
    }
    // This scene is no entry among the simple channels, so a lookup by its name finds nothing.
    EXPECT_EQ(ChannelMainScene::find("UCMainScene"), nullptr);
}

TEST_F(LoginScenes, ALoginWritesItsResultAndOnlyASuccessBeginsTheGame) {
    showScene([] { return ChannelMainScene::create(*ChannelMainScene::find("QIKMainScene")); });
    ASSERT_TRUE(driver.tap("ui_main_btn_7k.png"));
    EXPECT_THAT(calls, ElementsAre("JNI_doConnect 1"));
    Java_com_orvane_game_account_AndroidAccount_loginCallback(0);
    driver.step();
    // The log line carries the class name of the scene, so one shared implementation still reports
    // under each channel's own name.
    EXPECT_EQ(log.count("QIKMainScene doLogin isSuccess:0"), 1);
    EXPECT_FALSE(begunLoading());

    // calls is not looked at again here: the point is that a failed login leaves a button that can
    // start another.
    ASSERT_TRUE(driver.tap("ui_main_btn_7k.png")) << "the button stays usable";
    Java_com_orvane_game_account_AndroidAccount_loginCallback(1);
    driver.step();
    EXPECT_EQ(log.count("QIKMainScene doLogin isSuccess:1"), 1);
    EXPECT_TRUE(begunLoading());
}

TEST_F(LoginScenes, TheAskingChannelHoldsItsButtonUntilItIsRefused) {
    showScene([] { return ChannelMainScene::create(*ChannelMainScene::find("BaiduMainScene")); });
    // The question goes out a little after the scene appears, not in its first frames.
    driver.wait(0.2f);
    EXPECT_THAT(calls, ElementsAre("JNI_isAuthorized"));
    // The tap reports success because the picture is there; that the button ignores it shows in
    // calls, which stays at one entry.
    ASSERT_TRUE(driver.tap("ui_main_btn_baidu.png"));
    EXPECT_EQ(calls.size(), 1u) << "disabled while the channel is asked";
    // The first argument is the verdict, 0 for not signed in. Only this answer makes the button
    // usable again.
    Java_com_orvane_game_account_AndroidAccount_authCallback(0, 1);
    driver.step();
    EXPECT_EQ(log.count("BaiduMainScene not authorized"), 1);
    ASSERT_TRUE(driver.tap("ui_main_btn_baidu.png"));
    EXPECT_EQ(calls.back(), "JNI_doConnect 1");

    // A new scene asks again, and showScene has emptied the list from the round before.
    showScene([] { return ChannelMainScene::create(*ChannelMainScene::find("BaiduMainScene")); });
    driver.wait(0.2f);
    Java_com_orvane_game_account_AndroidAccount_authCallback(1, 1);
    driver.step();
    EXPECT_TRUE(begunLoading()) << "an account still signed in needs no tap";
}

TEST_F(LoginScenes, TheTencentSceneAsksOnceANoticeHasBeenRead) {
    showScene([] { return TencentMainScene::create(TencentMainScene::kAskFirst); });
    ASSERT_TRUE(driver.sees(localText(1200001)));
    // The question waits behind the notice: it is sent only after OK has been tapped and a moment
    // has passed.
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(0.2f);
    EXPECT_THAT(calls, ElementsAre("JNI_isAuthorized"));
    // Reading the notice clears this flag, and the second scene below skips the notice because of
    // it.
    EXPECT_FALSE(DataController::getIsFirstPlayGameTencent());
    Java_com_orvane_game_account_AndroidAccount_authCallback(0, 2);
    driver.step();
    ASSERT_TRUE(driver.tap("ui_main_btn_qq.png"));
    // The number names the chosen login: 1 for the WeChat button, 2 for QQ and 3 for the visitor.
    EXPECT_EQ(calls.back(), "JNI_doConnect 2");

    showScene([] { return TencentMainScene::create(TencentMainScene::kAskFirst); });
    EXPECT_FALSE(driver.sees(localText(1200001))) << "the notice comes once";
    driver.wait(0.2f);
    Java_com_orvane_game_account_AndroidAccount_authCallback(1, 1);
    driver.step();
    EXPECT_TRUE(begunLoading());
    // An authorized account goes straight from the question to the start of the game, without
    // JNI_doConnect.
    EXPECT_THAT(calls, ElementsAre("JNI_isAuthorized", "JNI_startGame"));
}

TEST_F(LoginScenes, ATencentLoginStartedAtOnceFreesTheButtonsWhenItFails) {
    showScene([] { return TencentMainScene::create(TencentMainScene::kWeChatAtOnce); });
    EXPECT_FALSE(driver.sees(localText(1200001)));
    // Starts the login that this scene was created for. From here until loginCallback answers, the
    // other buttons must do nothing.
    Java_com_orvane_game_account_AndroidAccount_tencentSwitchAcount(TencentMainScene::kWeChatAtOnce);
    EXPECT_EQ(calls.back(), "JNI_doConnect 1");
    driver.step(2);
    // Drops the login already under way, so an entry made by the visitor button would stand alone.
    calls.clear();
    ASSERT_TRUE(driver.tap("ui_main_btn_visitor.png"));
    EXPECT_TRUE(calls.empty()) << "no second login while one runs";
    Java_com_orvane_game_account_AndroidAccount_loginCallback(0);
    driver.step();
    ASSERT_TRUE(driver.tap("ui_main_btn_visitor.png"));
    EXPECT_EQ(calls.back(), "JNI_doConnect 3");
    Java_com_orvane_game_account_AndroidAccount_loginCallback(1);
    driver.step();
    EXPECT_TRUE(begunLoading());
    // A visitor's success adds three calls after JNI_startGame, in this order. JNI_doConnect 3
    // leads the list because nothing was cleared since the tap.
    EXPECT_THAT(calls, ElementsAre("JNI_doConnect 3", "JNI_startGame", "JNI_youkeShowVideoSDK", "JNI_YOUKELOGIN",
                                   "JNI_YOUKELOGINSUCCEED"));
}

TEST_F(LoginScenes, TheTencentSceneWithoutALoginOffersItsButtons) {
    showScene([] { return TencentMainScene::create(0); });
    // With 0 the scene neither asks nor logs in by itself, so the first call comes from the
    // player's tap.
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(driver.tap("ui_main_btn_wechat.png"));
    EXPECT_THAT(calls, ElementsAre("JNI_doConnect 1"));
}

TEST_F(LoginScenes, ThePublisherSceneNeedsTheTickInChinese) {
    bridge::define(DravestSDKUtil::kPlatformClass, "JNI_getChannelNo", [](const auto&) { return Value("000000"); });
    bridge::setLanguage(LANGUAGE_CHINESE);
    showScene([] { return DravestMainScene::create(); });
    // The box starts ticked, so this first tap takes the tick away and the one further down sets
    // it again.
    ASSERT_TRUE(driver.tap("ui_checkbox_1.png"));
    ASSERT_TRUE(driver.tap("ui_main_btn_enter.png"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(driver.sees("请勾选同意下方用户及隐私协议即可开始游戏"));
    ASSERT_TRUE(driver.tap("ui_checkbox_1.png"));
    ASSERT_TRUE(driver.tap("ui_main_btn_enter.png"));
    // The login type is set before connecting, so the channel already knows it when JNI_doConnect
    // arrives.
    EXPECT_THAT(calls, ElementsAre("JNI_setLoginType 0", "JNI_doConnect 1"));
}

TEST_F(LoginScenes, ThePublisherSceneOfOneChannelLogsInAtOnce) {
    bridge::define(DravestSDKUtil::kPlatformClass, "JNI_getChannelNo", [](const auto&) { return Value("130058"); });
    // showScene is avoided because it would clear the two calls this scene makes while it is being
    // created.
    AndroidAccountManager::switchToChannelScene([] { return DravestMainScene::create(); });
    EXPECT_THAT(calls, ElementsAre("JNI_setLoginType 0", "JNI_doConnect 1"));
    driver.step(2);
    EXPECT_FALSE(driver.sees("ui_main_btn_visitor.png"));
    calls.clear();
    ASSERT_TRUE(driver.tap("ui_main_btn_qq.png"));
    // On this screen the button changes only the type, from 0 to 2; the argument of JNI_doConnect
    // stays 1.
    EXPECT_THAT(calls, ElementsAre("JNI_setLoginType 2", "JNI_doConnect 1"));
}

TEST_F(LoginScenes, EachWatchedChannelVideoPaysFifteenDiamonds) {
    const int before = GameController::getDiamond(DataController::DB_NAME);
    Java_com_orvane_game_account_UCSDKUtil_destoryVideo();
    Java_com_orvane_game_account_UCSDKUtil_destoryVideo();
    // Two closed videos at 15 each make 30; both are paid, though no frame runs between them.
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), before + 30);
    // The message follows with a short delay, after the payment itself.
    driver.wait(0.3f);
    EXPECT_TRUE(driver.sees("TipsLayer"));
}

}  // namespace
