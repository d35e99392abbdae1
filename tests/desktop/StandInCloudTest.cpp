#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/StandInCloud.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Bridge.h"
#include "managers/profile/ZkCloudBridge.h"
#include "managers/profile/ZkCloudManagerC.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

constexpr char kSignUp[] = R"({"username":"ivy","password":"lantern"})";

void signUp() { bridge::call(zk_cloud::kPlatformClass, "signUp", {Value(kSignUp)}); }

bool hasAccounts(const TempFolder& folder) { return std::filesystem::exists(folder.path() + "accounts.json"); }

TEST(StandInCloud, ASignUpIsCarriedOutInTheFrameAfterItsRequestOnceItsDigestIsWorkedOut) {
    const TempFolder folder;
    desktop::StandInCloud cloud(folder.path());
    signUp();
    EXPECT_FALSE(hasAccounts(folder)) << "carried out within the request";
    cloud.awaitDigests();
    scheduler::advance(0);
    EXPECT_TRUE(hasAccounts(folder));
    bridge::reset();
}

TEST(StandInCloud, ADigestStillBeingWorkedOutWhenTheCloudGoesAnswersNothing) {
    const TempFolder folder;
    // Held in an optional so that reset() can destroy the cloud mid-test, with the sign-up still
    // unanswered.
    std::optional<desktop::StandInCloud> cloud(std::in_place, folder.path());
    signUp();
    cloud.reset();
    for (int frame = 0; frame < 3; ++frame) scheduler::advance(0);
    EXPECT_FALSE(hasAccounts(folder));
    // A request made after the cloud has gone must also leave no account behind.
    signUp();
    scheduler::advance(0);
    EXPECT_FALSE(hasAccounts(folder));
    bridge::reset();
}

/// Asks the game's door to the cloud, and answers what came back: nothing while no answer has come.
struct Asked {
    std::optional<bool> answer;
    auto keep() {
        // Captures this, so the Asked must stay in place until its answer has come.
        return [this](bool succeeded) { answer = succeeded; };
    }
};

/// A stand-in cloud on which "ivy" has signed up with the password "lantern", asked through the game's door.
class StandInCloudWithIvy : public testing::Test {
protected:
    void SetUp() override {
        Asked first;
        door.signUp("ivy", "lantern", first.keep());
        cloud.awaitDigests();
        scheduler::advance(0);
        ASSERT_EQ(first.answer, true);
    }
    void TearDown() override { bridge::reset(); }

    // Declared before the cloud, so the folder exists before the cloud opens it and outlasts it.
    const TempFolder folder;
    desktop::StandInCloud cloud{folder.path()};
    ZkCloudManagerC& door = *ZkCloudManagerC::getInstance();
};

TEST_F(StandInCloudWithIvy, ASignUpOfATakenNameIsRefusedInTheNextFrameWithNoDigestToWaitFor) {
    Asked again, blank;
    door.signUp("ivy", "another", again.keep());
    scheduler::advance(0);
    EXPECT_EQ(again.answer, false);
    door.signUp("rowan", "", blank.keep());
    scheduler::advance(0);
    EXPECT_EQ(blank.answer, false);
}

TEST_F(StandInCloudWithIvy, ASignUpThatCannotBeKeptIsRefused) {
    // A folder in the way of the accounts' replacement, as a full disk would refuse it.
    const std::string blocked = folder.path() + "accounts.json.draft";
    ASSERT_TRUE(std::filesystem::create_directory(blocked));
    Asked refused, kept;
    door.signUp("rowan", "birch", refused.keep());
    cloud.awaitDigests();
    scheduler::advance(0);
    EXPECT_EQ(refused.answer, false);
    // Signing up the same name now succeeds only if the refused attempt did not leave "rowan"
    // taken.
    std::filesystem::remove(blocked);
    door.signUp("rowan", "birch", kept.keep());
    cloud.awaitDigests();
    scheduler::advance(0);
    EXPECT_EQ(kept.answer, true);
}

TEST_F(StandInCloudWithIvy, ANameTakenWhenTheSignUpCameButFreeAtItsAnswerIsSignedUpWithItsPassword) {
    Asked again, logIn;
    door.signUp("ivy", "another", again.keep());
    // Frees the name between request and answer, so a refusal settled at the request would show up
    // below.
    std::filesystem::remove(folder.path() + "accounts.json");
    cloud.awaitDigests();
    scheduler::advance(0);
    EXPECT_EQ(again.answer, true);
    door.logIn("ivy", "another", logIn.keep());
    cloud.awaitDigests();
    // Stops at the first answer; after two frames without one, the answer stays empty and the
    // check fails.
    for (int frame = 0; frame < 2 && !logIn.answer; ++frame) scheduler::advance(0);
    EXPECT_EQ(logIn.answer, true);
    door.logOut();
}

}  // namespace
