/*
 * Checks the cloud code without reaching a service: JSON answers are routed by method name to
 * callback slots, and a save or load without a cloud player reports its failure to the listener.
 */
#include <gmock/gmock.h>

#include "foundation/CloudAnswerSlots.h"
#include "foundation/CommonTexts.h"
#include "foundation/Text.h"
#include "managers/profile/iCloudManager.h"
#include "tests/support/TableTest.h"

using testing::ElementsAre;

namespace {

using Cloud = TableTest;

TEST_F(Cloud, AnAnswerReachesTheSlotOfItsMethodEachTime) {
    int logIns = 0;
    CloudAnswerSlots slots{.logIn = [&](const std::string&) { ++logIns; }};
    // Two of the five count: both log-in names share one slot. The sign-up slot is unset, 1 is no
    // name and the last text is no JSON object, so these must pass quietly.
    for (const char* json : {R"({"methodName":"logIn"})", R"({"methodName":"logInWithAttachedUserId"})",
                             R"({"methodName":"signUp"})", R"({"methodName":1})", "logIn"}) {
        slots.deliver(json);
    }
    EXPECT_EQ(logIns, 2);
}

TEST_F(Cloud, WithoutACloudPlayerBothTransfersFailAtOnce) {
    struct Listener final : iCloudListener {
        void saveToiCloudCallback(const char* failure) override { messages.emplace_back(failure); }
        void loadFromiCloudCallback(const char* failure) override { messages.emplace_back(failure); }
        std::vector<std::string> messages;
    } listener;

    iCloudManager::saveToiCloud(&listener);
    iCloudManager::loadFromiCloud(&listener);
    EXPECT_THAT(listener.messages, ElementsAre(localText(700091), localText(kDownloadFailedText)));
}

}  // namespace
