#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/StandInCloud.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Bridge.h"
#include "managers/profile/ZkCloudBridge.h"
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
    std::optional<desktop::StandInCloud> cloud(std::in_place, folder.path());
    signUp();
    cloud.reset();
    for (int frame = 0; frame < 3; ++frame) scheduler::advance(0);
    EXPECT_FALSE(hasAccounts(folder));
    signUp();
    scheduler::advance(0);
    EXPECT_FALSE(hasAccounts(folder));
    bridge::reset();
}

}  // namespace
