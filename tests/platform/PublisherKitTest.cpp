/*
 * Checks what the game reads from the publisher's kit, what it asks of it and which save it tells
 * it about. The fixture turns six request methods into one line of text per call, while answers
 * are set or removed method by method within a test. Converted channel numbers and once-only
 * reports keep state between calls, so the order of steps inside those tests matters. The last
 * tests make sure that levels and diamonds come from the save in use and not from a cloud download
 * lying beside it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/io/Bridge.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/MyUtil.h"
#include "platform/AndroidAccountManager.h"
#include "platform/DravestLogmonitorUtil.h"
#include "platform/DravestSDKUtil.h"
#include "roles/hero/HeroManager.h"
#include "tests/state/StateTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// The publisher's kit, recording what it is asked to do.
class PublisherKit : public StateTest {
protected:
    PublisherKit() {
        // This static value outlives a test; left filled, it would hide the channel number that
        // the next test sets.
        DravestSDKUtil::convertedNo.clear();
        for (const char* method : {"JNI_firstTimePlayReport", "JNI_registerReport", "JNI_roleCreateReport",
                                   "JNI_sendCardBinding", "JNI_sendSMSVerification", "JNI_setLoginType"}) {
            bridge::define(DravestSDKUtil::kPlatformClass, method, [this, method](const bridge::Arguments& arguments) {
                // The arguments follow the method name, separated by spaces and turned into text,
                // so a login type of 1 is recorded as "JNI_setLoginType 1".
                std::string call = method;
                for (const Value& argument : arguments) call += " " + argument.asString();
                calls.push_back(call);
                return Value();
            });
        }
    }

    // Also replaces a recording handler of the same name, after which calls to that method no
    // longer appear in the list.
    static void kitAnswers(std::string_view method, Value answer) {
        bridge::define(DravestSDKUtil::kPlatformClass, method, [answer](const auto&) { return answer; });
    }
    // The empty braces stand for an empty handler, which makes the method count as missing. That
    // differs from a method that answers with an empty value.
    static void kitLacks(std::string_view method) { bridge::define(DravestSDKUtil::kPlatformClass, method, {}); }

    std::vector<std::string> calls;
};

TEST_F(PublisherKit, ChannelNumbersAreConvertedByExactText) {
    // The last rows guard against loose matching: "13005" is one digit short of "130058" and
    // "1300580" one too long, and both give 0, as does an unknown number.
    const std::pair<const char*, int> cases[] = {{"130058", 3},  {"000000", 999}, {"110001", 34},
                                                 {"130061", 35}, {"130008", 22},  {"123456", 0},
                                                 {"13005", 0},   {"1300580", 0},  {"", 0}};
    for (const auto& [number, index] : cases) {
        kitAnswers("JNI_getChannelNo", number);
        EXPECT_EQ(DravestSDKUtil::getConvertedChannelNoInt(), index) << number;
    }
    kitLacks("JNI_getChannelNo");
    EXPECT_EQ(DravestSDKUtil::getChannelNo(), "0");
    EXPECT_EQ(DravestSDKUtil::getConvertedChannelNoInt(), 0);
}

TEST_F(PublisherKit, TheConvertedNumberIsKeptOnceKnown) {
    kitAnswers("JNI_getChannelNo", "");
    EXPECT_EQ(DravestSDKUtil::getConvertedChannelNo(), "") << "an empty number is asked again";
    kitAnswers("JNI_getChannelNo", "110001");
    // From here on the text stays "34" even when the kit names another channel, because a
    // converted number that is not empty is kept.
    EXPECT_EQ(DravestSDKUtil::getConvertedChannelNo(), "34");
    kitAnswers("JNI_getChannelNo", "130058");
    EXPECT_EQ(DravestSDKUtil::getConvertedChannelNo(), "34");
    EXPECT_EQ(DravestSDKUtil::getConvertedChannelNoInt(), 3) << "the index itself is asked each time";

    DravestSDKUtil::convertedNo.clear();
    kitAnswers("JNI_getChannelNo", "777777");
    // A number without an index is passed on as it is, whereas the integer form gives 0 for an
    // unknown one.
    EXPECT_EQ(DravestSDKUtil::getConvertedChannelNo(), "777777");
}

TEST_F(PublisherKit, AMissingKitAnswersNeutrally) {
    for (const char* method : {"JNI_getIsPhoneBinding", "JNI_getIsAnonymous", "JNI_getUserId", "JNI_getIDCard",
                               "JNI_isDravestPack", "JNI_getAge"})
        kitLacks(method);
    EXPECT_EQ(DravestSDKUtil::getIsPhoneBinding(), 1) << "which keeps the town from offering a binding";
    EXPECT_EQ(DravestSDKUtil::getIsAnonymous(), 1);
    EXPECT_EQ(DravestSDKUtil::getUserId(), "0");
    EXPECT_EQ(DravestSDKUtil::getAge(), "0");
    EXPECT_EQ(DravestSDKUtil::getIDCard(), "");
    EXPECT_FALSE(DravestSDKUtil::isDravestPack());
    // A real answer of 0 must come through, since a missing method gives 1.
    kitAnswers("JNI_getIsPhoneBinding", 0);
    EXPECT_EQ(DravestSDKUtil::getIsPhoneBinding(), 0);
}

TEST_F(PublisherKit, RequestsPassTheirArgumentsInOrder) {
    DravestSDKUtil::sendCardBinding("Li", "110101", "4321");
    DravestSDKUtil::sendSMSVerification("13800138000", 2);
    DravestSDKUtil::setLoginType(1);
    // The argument is dropped: the recorded line holds the method name alone.
    DravestSDKUtil::roleCreateReport("ignored");
    EXPECT_THAT(calls, ElementsAre("JNI_sendCardBinding Li 110101 4321", "JNI_sendSMSVerification 13800138000 2",
                                   "JNI_setLoginType 1", "JNI_roleCreateReport"));
}

TEST_F(PublisherKit, OnceOnlyReportsAreSentOnceAndShareTheFirstStartFlag) {
    DravestSDKUtil::checkAndReportFirstTimePlay();
    DravestSDKUtil::checkAndReportFirstTimePlay();
    // Goes through the other class, yet nothing more is sent, because both read the same flag.
    DravestLogmonitorUtil::checkAndReportFirstTimePlay();
    EXPECT_THAT(calls, ElementsAre("JNI_firstTimePlayReport"));

    calls.clear();
    // The return to A shows that earlier users are remembered, not just the latest one: three
    // checks, two reports.
    for (const char* user : {"A", "B", "A"}) {
        kitAnswers("JNI_getUserId", user);
        DravestSDKUtil::checkAndReportRegister();
    }
    EXPECT_THAT(calls, ElementsAre("JNI_registerReport", "JNI_registerReport")) << "once for each kit user";

    calls.clear();
    // This class has its own record of registration, so it still reports once after the two
    // reports above.
    DravestLogmonitorUtil::checkAndReportRegister();
    DravestLogmonitorUtil::checkAndReportRegister();
    EXPECT_THAT(calls, ElementsAre("JNI_registerReport")) << "once for the device";
}

TEST_F(PublisherKit, AFailedReportIsNotRepeated) {
    kitLacks("JNI_firstTimePlayReport");
    DravestLogmonitorUtil::checkAndReportFirstTimePlay();
    kitAnswers("JNI_firstTimePlayReport", Value());
    DravestSDKUtil::checkAndReportFirstTimePlay();
    EXPECT_TRUE(calls.empty());
}

TEST_F(PublisherKit, TheKitIsToldTheLevelAndDiamondsOfTheSaveInUse) {
    // Not the file of downloaded cloud saves, which holds a level 1 hero without diamonds.
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(120));
    }
    HeroManager& hero = *HeroManager::getInstance();
    ASSERT_TRUE(hero.initTable());
    hero.updateData(kNormal, false);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(hero.addNowExp(200));
    }
    const int level = hero.getHeroLevel(DataController::DB_NAME);
    // Level 1 is also what a missing or fresh save would give, so the hero must have risen above
    // it for the comparison to prove anything.
    ASSERT_GT(level, 1);
    EXPECT_EQ(DravestSDKUtil::getCurrentDiamond(), 120);
    EXPECT_EQ(DravestSDKUtil::getFCurrentDiamond(), 120);
    EXPECT_EQ(Java_com_orvane_game_account_DravestSDKUtil_getCurrentDiamond(), 120);
    EXPECT_EQ(Java_com_orvane_game_account_DravestSDKUtil_getLVString(), std::to_string(level));
    EXPECT_FALSE(Java_com_orvane_game_account_DravestSDKUtil_isChannelNoAccount());
}

TEST_F(PublisherKit, TheAccountServiceIsToldTheLevelOfTheSaveInUseAndNotOfACloudDownloadBesideIt) {
    const std::string download = DataController::databasePath(DataController::DB_TEMP_NAME);
    HeroManager& hero = *HeroManager::getInstance();
    ASSERT_TRUE(hero.initTable());
    hero.updateData(kNormal, false);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(hero.addNowExp(40));
    }
    // Taken before the copy, this is the level that the download will hold.
    const int downloadLevel = hero.getHeroLevel(DataController::DB_NAME);
    // The files are released first, so that the copy is made from a save that is not in use.
    DBUtil::releaseFiles();
    ASSERT_TRUE(MyUtil::copyFile(DataController::DB_NAME, DataController::DB_TEMP_NAME));
    ASSERT_TRUE(std::filesystem::exists(download));
    {
        const DBUtil::PreparingSave preparing;
        // Raises the hero in the save in use while the copy stays behind at its lower level.
        ASSERT_TRUE(hero.addNowExp(400));
    }
    const int level = hero.getHeroLevel(DataController::DB_NAME);
    // Were the two levels equal, an answer read from the wrong file would pass unnoticed.
    ASSERT_GT(level, downloadLevel);
    EXPECT_EQ(Java_com_orvane_game_account_AndroidAccount_getCurrentHeroLevel(), level);
}

TEST_F(PublisherKit, AskingTheLevelOfASaveFileThatIsNotThereLeavesNoEmptyOneBehind) {
    const std::string missing = DataController::databasePath(DataController::DB_TEMP_NAME);
    // A save that does not exist is answered with level 1 rather than an error, and asking must
    // not create the file.
    EXPECT_EQ(HeroManager::getInstance()->getHeroLevel(DataController::DB_TEMP_NAME), 1);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
