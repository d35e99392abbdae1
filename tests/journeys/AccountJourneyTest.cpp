/*
 * Walks through what surrounds an account: consent to the agreement and privacy texts, the sign-in
 * scenes, binding a phone or an identity, and changing account in the middle of a run. The tests
 * call the host's Java_ entry points directly, then tap through the scenes that follow.
 * PublisherLog catches the reports meant for the publisher's log service, while kitSays replaces
 * single answers of the platform kit. Several fixtures launch the game in their constructors, so a
 * setting the launch depends on has to be made before that call.
 */
#include <gmock/gmock.h>

#include <array>

#include "Layer/account/AddictedLayer.h"
#include "Layer/account/AndroidMainScene.h"
#include "Layer/account/CardBindingLayer.h"
#include "Layer/account/PhoneBindingLayer.h"
#include "Layer/account/PrivacyLayer.h"
#include "Layer/account/TencentMainScene.h"
#include "Layer/account/UserAgreementLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/shell/MainScene.h"
#include "desktop/StandInKits.h"
#include "engine/io/Bridge.h"
#include "foundation/DataController.h"
#include "foundation/SharedConstants.h"
#include "foundation/Text.h"
#include "net/web/WebRequest.h"
#include "platform/AndroidAccountManager.h"
#include "platform/DravestSDKUtil.h"
#include "roles/hero/HeroManager.h"
#include "tests/support/FightTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TownTest.h"
#include "tests/support/WebPeer.h"
#include "widgets/Builders.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr char kNumber[] = "13800138000";

int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }

/// The publisher's reports go to a peer that says yes to all, and the test reads them back.
struct PublisherLog {
    /// The peer takes over every service as it starts; all but the log service go back to the stand-ins.
    PublisherLog() : standIns(settings()), peer() {
        peer.answerAll({R"({"status":"success"})"});
        for (const auto& [setting, address] : standIns) {
            if (setting != web::kPublisherLogService.setting) bridge::setSetting(setting, address);
        }
    }
    static std::vector<std::pair<std::string, std::string>> settings() {
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto [setting] : web::kServices) found.emplace_back(setting, bridge::getSetting(setting));
        return found;
    }
    /// The paths, with the fields that tell the reports apart.
    std::vector<std::string> reports(Driver& driver) {
        // Half a second lets reports still under way arrive. Taking the requests also empties the
        // peer's list, so a call returns what came since the last one, and a test that skips a
        // read finds the old reports in the next.
        driver.wait(0.5f);
        std::vector<std::string> found;
        for (const auto& request : peer.takeRequests()) {
            // A body with type=3&bind=1&operatorTime=... becomes "type=3&bind=1" after the path.
            // The time is cut off because it differs from run to run; a body without a type keeps
            // all its fields before the time.
            const std::string fields = request.body.substr(0, request.body.find("&operatorTime"));
            const std::size_t type = fields.find("type=");
            found.push_back(request.target + " " + (type == fields.npos ? fields : fields.substr(type)));
        }
        return found;
    }
    // Declared before the peer because members are built in this order: the addresses must be read
    // before the peer starts and puts its own in their place.
    std::vector<std::pair<std::string, std::string>> standIns;
    WebPeer peer;
};

// The title in simplified Chinese, with its agreement and privacy links.

class ComplianceJourney : public GameTest {
protected:
    ComplianceJourney() {
        // The language comes before the launch, since the game picks the agreement and privacy
        // texts at its start and keeps them.
        bridge::setLanguage(LANGUAGE_CHINESE);
        launchAsOldHand();
        closeAnnouncementBoard();
    }
    void openAgreement() {
        ASSERT_TRUE(driver.tap("用户协议"));
        ASSERT_TRUE(driver.until("UserAgreementLayer"));
    }
    void openPrivacy() {
        ASSERT_TRUE(driver.tap("用户隐私协议"));
        ASSERT_TRUE(driver.until("PrivacyLayer"));
    }
    // As a member it exists before the constructor's body runs, so the peer's address is already
    // set when the game launches.
    PublisherLog publisher;
};

TEST_F(ComplianceJourney, TheAgreementIsNotedOnlyOnThePublishersWord) {
    openAgreement();
    // The agreement is the game's text of its language, kept from the start.
    EXPECT_EQ(desString, localText(790501));
    EXPECT_TRUE(driver.sees(desString));
    driver.back();
    driver.wait(1);
    EXPECT_FALSE(driver.sees("UserAgreementLayer"));
    EXPECT_TRUE(driver.sees("MainScene")) << "Back closes the dialog alone";
    EXPECT_TRUE(publisher.reports(driver).empty());

    // From here the publisher refuses: the report still goes out, but consent stays unset, and the
    // agreement has to be accepted again.
    publisher.peer.answerAll({R"({"status":"fail"})"});
    openAgreement();
    ASSERT_TRUE(driver.tap("ui_tips_btn_accept.png"));
    EXPECT_THAT(publisher.reports(driver), ElementsAre("/tolmAgreeReport type=5"));
    EXPECT_FALSE(DataController::getAgreeAgreement()) << "the publisher said no";

    publisher.peer.answerAll({R"({"status":"success"})"});
    openAgreement();
    ASSERT_TRUE(driver.tap("ui_tips_btn_accept.png"));
    EXPECT_FALSE(driver.sees("UserAgreementLayer"));
    EXPECT_THAT(publisher.reports(driver), ElementsAre("/tolmAgreeReport type=5"));
    EXPECT_TRUE(DataController::getAgreeAgreement());
    EXPECT_FALSE(driver.getExitStatus());
}

TEST_F(ComplianceJourney, RefusingTheAgreementEndsTheGame) {
    openAgreement();
    ASSERT_TRUE(driver.tap("ui_tips_btn_refuse.png"));
    driver.step();
    EXPECT_EQ(driver.getExitStatus(), 0);
    EXPECT_FALSE(DataController::getAgreeAgreement());
}

// Three visits in one run: leaving by Back stores nothing, reading the policy and agreeing stores
// consent, and a refusal ends the game even though consent is already stored.
TEST_F(ComplianceJourney, ConsentIsStoredByAgreeingAloneAndRefusingEndsTheGame) {
    openPrivacy();
    driver.back();
    driver.wait(1);
    EXPECT_FALSE(driver.sees("PrivacyLayer"));
    EXPECT_FALSE(DataController::getPrivacyAgree());

    openPrivacy();
    // The notice and the policy are the game's texts of its language, kept from the start.
    EXPECT_EQ(desPrivacyString, localText(790502));
    EXPECT_TRUE(driver.sees(desPrivacyString));
    ASSERT_TRUE(driver.tap("点击阅读《Dravest用户隐私协议》"));
    ASSERT_TRUE(driver.until("PrivacyDetailedLayer"));
    EXPECT_EQ(desPrivacyDetailedString, localText(790503));
    EXPECT_TRUE(driver.sees(desPrivacyDetailedString));
    ASSERT_TRUE(driver.tap("ui_announcement_btn_know.png"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap("ui_tips_btn_ok.png"));
    driver.wait(0.5f);
    EXPECT_TRUE(DataController::getPrivacyAgree());
    EXPECT_FALSE(driver.sees("PrivacyLayer"));

    openPrivacy();
    ASSERT_TRUE(driver.tap("ui_tips_btn_cancel.png"));
    driver.step();
    EXPECT_EQ(driver.getExitStatus(), 0);
}

TEST_F(ComplianceJourney, TheRulesPanelOpensFromTheSignInScene) {
    Java_com_orvane_game_account_DravestSDKUtil_sdkLogOut();
    ASSERT_TRUE(driver.until("AndroidMainScene"));
    closeAnnouncementBoard();
    EXPECT_TRUE(driver.sees("AndroidMainScene"));
    ASSERT_TRUE(driver.tap("ui_main_btn_addicted2.png"));
    ASSERT_TRUE(driver.until("AddictedLayer"));
    ASSERT_TRUE(driver.tap("ui_announcement_btn_know.png"));
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("AddictedLayer"));
}

TEST_F(ComplianceJourney, AnAccountSwitchSignsInWithTheHostsAnswerAndStartsAtTheTitle) {
    // With kAskFirst the scene puts up a box before it signs in, and OK lets it go on to the title
    // without another tap. The save's name then shows that the guest does not share the save of
    // the player before him.
    Java_com_orvane_game_account_AndroidAccount_tencentSwitchAcount(TencentMainScene::kAskFirst);
    ASSERT_TRUE(driver.until("TencentMainScene"));
    ASSERT_TRUE(driver.until(localText(1200001)));
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    ASSERT_TRUE(driver.until("MainScene", 30));
    EXPECT_EQ(DataController::DB_NAME, "TolmMaster_1_1_guest.db") << "the host's guest, in a save of his own";
    EXPECT_FALSE(driver.sees("TencentMainScene"));
}

// Every login scene that the platform brings leads on to the title.

class LoginJourney : public GameTest {
protected:
    LoginJourney() {
        launchAsOldHand();
        closeAnnouncementBoard();
    }
};

TEST_F(LoginJourney, EveryLoginSceneLeadsOnToTheTitle) {
    struct Way {
        const char* scene;
        std::function<void()> bring;
        // Null where the scene goes on without a tap; otherwise the picture of the button to
        // press.
        const char* button;
    };
    const Way ways[] = {
        {"TencentMainScene", [] { Java_com_orvane_game_account_AndroidAccount_tencentSwitchAcount(1); }, nullptr},
        {"TencentMainScene", [] { Java_com_orvane_game_account_AndroidAccount_tencentSwitchAcount(2); }, nullptr},
        {"TencentMainScene", [] { Java_com_orvane_game_account_AndroidAccount_tencentSwitchAcount(3); },
         "ui_main_btn_visitor.png"},
        {"ChannelMainScene", Java_com_orvane_game_account_AndroidAccount_qikSwitchAcount, "ui_main_btn_7k.png"},
        {"AndroidMainScene",
         [] {
             Java_com_orvane_game_account_DravestSDKUtil_sdkLogOut();
             desktop::signInOnTheKitsPage();
         },
         nullptr},
    };
    // The ways share one running game, each beginning at the title the one before reached. A scene
    // that fails to appear therefore ends the test. The announcement board is closed before a tap
    // and again at the title, as it would be in the way of the buttons.
    for (const Way& way : ways) {
        way.bring();
        ASSERT_TRUE(driver.until(way.scene)) << way.scene;
        if (way.button) {
            closeAnnouncementBoard();
            ASSERT_TRUE(driver.tap(way.button)) << driver.tree();
        }
        EXPECT_TRUE(driver.until("MainScene", 30)) << way.scene << (way.button ? " after its button" : " by itself");
        closeAnnouncementBoard();
    }
}

TEST_F(LoginJourney, ANewAccountsSaveHasItsTablesBeforeTheStartUpWritesThem) {
    // Listening starts before the switch, so an error from the first write to the new save is
    // counted too. "no such table" is SQLite's wording for a statement that came before its table.
    LogCapture log;
    Java_com_orvane_game_account_AndroidAccount_tencentSwitchAcount(3);
    ASSERT_TRUE(driver.until("TencentMainScene"));
    closeAnnouncementBoard();
    ASSERT_TRUE(driver.tap("ui_main_btn_qq.png"));
    ASSERT_TRUE(driver.until("MainScene", 30));
    EXPECT_EQ(DataController::DB_NAME, "TolmMaster_1_2_guest.db") << "a save of its own";
    EXPECT_EQ(log.count("no such table"), 0);
    EXPECT_TRUE(GameController::verifyDBFileCorrectness(DataController::DB_NAME));
}

// The town's offer to bind a phone, and the identity form.

class BindingJourney : public TownTest {
protected:
    BindingJourney() {
        // The offer needs Chinese, the switch below, an account that is no guest and no phone
        // bound yet; the test of its conditions breaks these one at a time.
        bridge::setLanguage(LANGUAGE_CHINESE);
        game().isCellPhoneBinding = true;
        EXPECT_TRUE(HeroManager::getInstance()->addNowExp(300));
        EXPECT_TRUE(HeroManager::getInstance()->commitDataToDB(TOLM_MODE_NORMAL));
        // The experience may bring up boxes of its own. They are answered here, since one left
        // open would lie in front of what a test wants to tap.
        driver.wait(1);
        while (driver.sees("TipsLayer")) answer(true);
    }
    // Enters the town anew each time, because the offer is made on arrival. One that shows is left
    // open, so the caller has to answer it before going on.
    bool offered() {
        enterTown();
        driver.wait(0.5f);
        const bool shown = driver.sees(localText(1200010));
        return shown;
    }
    // The answer stays in place after the call, so a test that changes one has to set it back
    // itself. The lambda holds its own copy because it outlives this function.
    static void kitSays(const char* method, int answer) {
        bridge::define(DravestSDKUtil::kPlatformClass, method, [answer](const auto&) { return Value(answer); });
    }
    // The order matters: number, validate button, code. Asking for the code turns the button into
    // its disabled picture, and that picture is then the landmark for the code field 166 units to
    // its left.
    void fillPhoneForm(const std::string& number, const std::string& code) {
        ASSERT_TRUE(driver.tap("请输入手机号码:"));
        ASSERT_TRUE(driver.type(number));
        ASSERT_TRUE(driver.tap("ui_binding_btn_validate.png"));
        const Vec2 codeField = driver.find("ui_binding_btn_validate_disable.png")->getWorldBoundingBox().centre();
        driver.tap(codeField - Vec2{166, 0});
        ASSERT_TRUE(driver.type(code));
    }
    /// The edit boxes lie on see-through copies of the confirm button's picture, so it is found by its place.
    void tapConfirm() {
        const Rect panel = driver.find("ui_binding_bg")->getWorldBoundingBox();
        driver.tap(Vec2{panel.centre().x, panel.minY() + 86});
    }
    PublisherLog publisher;
};

TEST_F(BindingJourney, ThePromptComesOnlyWhenEveryConditionHolds) {
    struct Broken {
        const char* why;
        // breakIt spoils one condition and mend restores it, so each case has a single reason to
        // get no offer. The offer expected after the loop proves that the mends worked.
        std::function<void()> breakIt, mend;
    };
    const Broken cases[] = {
        {"in English", [] { bridge::setLanguage(LANGUAGE_ENGLISH); }, [] { bridge::setLanguage(LANGUAGE_CHINESE); }},
        {"switched off", [] { game().isCellPhoneBinding = false; }, [] { game().isCellPhoneBinding = true; }},
        {"a phone is bound", [] { kitSays("JNI_getIsPhoneBinding", 1); }, [] { kitSays("JNI_getIsPhoneBinding", 0); }},
        {"a guest", [] { kitSays("JNI_getIsAnonymous", 1); }, [] { kitSays("JNI_getIsAnonymous", 0); }},
    };
    for (const Broken& broken : cases) {
        broken.breakIt();
        EXPECT_FALSE(offered()) << broken.why;
        broken.mend();
    }
    ASSERT_TRUE(offered());
    // Declining starts the wait. The two jumps add up, 6 + 1 = 7 days, and entering the town after
    // six does not start the wait afresh.
    answer(false);
    EXPECT_FALSE(offered()) << "declined a moment ago";
    driver.passTime(6 * 86400);
    EXPECT_FALSE(offered()) << "six days later";
    driver.passTime(86400);
    EXPECT_TRUE(offered()) << "on the seventh day";
}

TEST_F(BindingJourney, TheFormBindsThePhoneReportsAndPaysOnce) {
    ASSERT_TRUE(offered());
    answer(true);
    ASSERT_TRUE(driver.until("PhoneBindingLayer"));
    EXPECT_THAT(publisher.reports(driver), ElementsAre("/tolmShowReport type=1"));
    const int before = diamonds();
    fillPhoneForm(kNumber, "2468");
    tapConfirm();
    ASSERT_TRUE(driver.until(localText(1200011)));
    answer(true);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("PhoneBindingLayer"));
    EXPECT_EQ(diamonds(), before + PhoneBindingLayer::kReward);
    EXPECT_THAT(publisher.reports(driver), ElementsAre("/tolmBindReport type=3&bind=1"));

    // Coming back to town brings no new offer and no second reward, because the kit now reports a
    // bound phone.
    EXPECT_FALSE(offered()) << "the kit now knows the phone";
    EXPECT_EQ(diamonds(), before + PhoneBindingLayer::kReward);
}

TEST_F(BindingJourney, TheKitRefusesASecondBindingOfTheAccountSoItIsPaidOnce) {
    // Puts the form up directly, because the town's offer no longer comes once a phone is bound.
    const auto bind = [this](const char* number) {
        present(named(PhoneBindingLayer::create(), PhoneBindingLayer::kName), zorder::kOverScreen);
        driver.step();
        fillPhoneForm(number, "2468");
        tapConfirm();
    };
    const int before = diamonds();
    bind(kNumber);
    ASSERT_TRUE(driver.until(localText(1200011)));
    answer(true);
    // The same number and a fresh one are both refused, so it is the account that counts and not
    // the number.
    for (const char* number : {kNumber, "13900139000"}) {
        bind(number);
        EXPECT_TRUE(driver.until("认证成功当月无需进行再次认证")) << number;
        answer(true);
        driver.wait(0.5f);
        EXPECT_TRUE(driver.sees("PhoneBindingLayer")) << "open for another try";
        // A refused form stays open and has to be taken away by hand, or the next round would have
        // two of them and might fill in the old one.
        if (Node* form = driver.find("PhoneBindingLayer")) form->removeFromParent();
        driver.step();
    }
    EXPECT_EQ(diamonds(), before + PhoneBindingLayer::kReward);
}

TEST_F(BindingJourney, TheIdentityFormSendsAndReports) {
    present(named(CardBindingLayer::create({}), CardBindingLayer::kName), zorder::kOverScreen);
    driver.step();
    ASSERT_TRUE(driver.tap("请输入你的名字:"));
    ASSERT_TRUE(driver.type("李雷"));
    ASSERT_TRUE(driver.tap("ui_binding_btn_validate.png"));
    // Both remaining fields are found from the disabled button: the code field 170 units to its
    // left, the number field 54 to the right of that and 55 above.
    const Vec2 code = driver.find("ui_binding_btn_validate_disable.png")->getWorldBoundingBox().centre() - Vec2{170, 0};
    driver.tap(code + Vec2{54, 55});
    ASSERT_TRUE(driver.type("110101199003071234"));
    driver.tap(code);
    ASSERT_TRUE(driver.type("97531"));
    ASSERT_TRUE(driver.tap("ui_binding_btn_confirm1.png"));
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("CardBindingLayer"));
    EXPECT_THAT(publisher.reports(driver), ElementsAre("/tolmBindReport type=4&bind=1"));
}

TEST_F(BindingJourney, TheKitRefusesAnIdentityBindingWithAValueLeftEmptyAndTheFormStaysOpen) {
    present(named(CardBindingLayer::create({}), CardBindingLayer::kName), zorder::kOverScreen);
    driver.step();
    // Each value is missing once by itself, then all three together. The values go straight to the
    // kit; the form is on screen to show that a refusal does not close it.
    const std::array<std::array<const char*, 3>, 4> unfinished = {{
        {"", "110101199003071234", "97531"},
        {"李雷", "", "97531"},
        {"李雷", "110101199003071234", ""},
        {"", "", ""},
    }};
    for (const auto& [name, number, code] : unfinished) {
        // What the form's confirm button hands the kit.
        DravestSDKUtil::sendCardBinding(name, number, code);
        EXPECT_TRUE(driver.until("参数缺失")) << name << " / " << number << " / " << code;
        answer(true);
        EXPECT_TRUE(driver.sees("CardBindingLayer"));
    }
    EXPECT_THAT(publisher.reports(driver), testing::IsEmpty());
}

// A run under way when the account changes, and what the analytics client hears.

class RunAccountJourney : public FightTest {
protected:
    RunAccountJourney() { launchAsOldHand(); }
    // A member, so that it listens from before the launch in the constructor's body.
    LogCapture log;
};

TEST_F(RunAccountJourney, AnalyticsHearOfTheRunAndTheFightAsTheyHappen) {
    enterRoom();
    EXPECT_EQ(log.count(R"(analytics event("useact_enter_tolm"))"), 1);
    MonsterBase* monster = putSparringPartner(1);
    // A monster with id 7 gives ("7_1"), the argument list as the log prints it after the call's
    // name.
    const std::string level = fmt::format(R"(("{}_1"))", monster->monsterId);
    EXPECT_EQ(log.count("analytics startLevel" + level), 0);
    startFight();
    driver.wait(2);
    EXPECT_EQ(log.count("analytics startLevel" + level), 1) << "at the first hit";
    EXPECT_EQ(log.count("analytics finishLevel" + level), 1) << "at its death";
}

// The run has to be closed before the account goes: a crash mark left behind would make the next
// account resume a run, and isWriteToTemp left set would keep the managers on the run's temporary
// tables.
TEST_F(RunAccountJourney, SigningOutLeavesTheRunFirst) {
    enterRoom();
    ASSERT_TRUE(DataController::getIsCrash()) << "a run under way";
    Java_com_orvane_game_account_DravestSDKUtil_sdkLogOut();
    ASSERT_TRUE(driver.until("AndroidMainScene"));
    EXPECT_FALSE(DataController::getIsCrash()) << "the next account starts no resumed run";
    EXPECT_FALSE(game().isWriteToTemp) << "the managers are back on their permanent tables";
    EXPECT_EQ(run().getHero(), nullptr);
}

TEST_F(RunAccountJourney, AnAccountSwitchDuringARunEndsAtTheTitle) {
    enterRoom();
    Java_com_orvane_game_account_AndroidAccount_tencentSwitchAcount(0);
    ASSERT_TRUE(driver.until("TencentMainScene"));
    closeAnnouncementBoard();
    EXPECT_FALSE(DataController::getIsCrash());
    ASSERT_TRUE(driver.tap("ui_main_btn_wechat.png"));
    ASSERT_TRUE(driver.until("MainScene", 30));
}

}  // namespace
