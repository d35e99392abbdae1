#include <gtest/gtest.h>

#include "managers/profile/CloudStorageManager.h"
#include "tests/state/StateTest.h"

namespace {

class ProfileManager : public StateTest {
protected:
    CloudStorageManager* manager = CloudStorageManager::getInstance();
};

}  // namespace

TEST_F(ProfileManager, EachGateOpensOnceItsGapHasPassedAndClaimsTheSlot) {
    struct Gate {
        bool (CloudStorageManager::*check)();
        int gap;
    };
    for (const Gate gate : {Gate{&CloudStorageManager::checkIfNeccessaryToSaveCurrentPlayer, 600},
                            Gate{&CloudStorageManager::checkIfNeccessaryToRetrieveTopPlayers, 3600}}) {
        EXPECT_TRUE((manager->*gate.check)()) << "a gate never passed is open";
        driver.passTime(gate.gap - 1);
        EXPECT_FALSE((manager->*gate.check)()) << gate.gap;
        driver.passTime(1);
        EXPECT_TRUE((manager->*gate.check)()) << gate.gap;
        EXPECT_FALSE((manager->*gate.check)()) << "the slot was claimed";
    }
}
