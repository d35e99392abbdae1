// Linked into each test program that runs its tests one after another in one process.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Table.h"
#include "engine/io/Bridge.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "foundation/DBUtil.h"
#include "foundation/SoleInstance.h"
#include "foundation/Text.h"

using namespace engine;

namespace {

/// Whatever a test leaves in the process is let go of before the next begins, so that the tests can be run one after
/// another in one process, each as if it had the process to itself.
class FreshProcessForEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        http::waitUntilIdle();
        Director::getInstance()->shutDown();
        Director::getInstance()->startAnimation();
        scheduler::global().cancelAll();
        DBUtil::releaseFiles();
        // Only marked here: each is made anew at its next use, in the test that uses it.
        sole::makeAllAnew();
        // What a test that never looked at them missed is not laid at the door of the next.
        (void)takeMissing();
        Table::forgetAll();
        letGoOfTextTable();
        bridge::reset();
        random::setSource({});
        clock::useRealTime();
    }
};

[[maybe_unused]] const bool kFreshProcesses = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessForEachTest);
    return true;
}();

}  // namespace
