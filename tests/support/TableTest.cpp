#include "tests/support/TableTest.h"

#include <cmath>

#include "app/Services.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Table.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "foundation/Text.h"
#include "managers/inventory/BagForRoles.h"
#include "managers/run/RunForRoles.h"
#include "managers/run/RunOnFloor.h"
#include "map/objects/FloorForRoles.h"
#include "map/objects/FloorRegistry.h"
#include "map/view/MapPictures.h"

using namespace engine;

namespace {

int framesIn(float seconds) { return static_cast<int>(std::lround(seconds / Director::kFrameSeconds)); }

}  // namespace

TableTest::TableTest() {
    clock::useVirtualTime(kStartTime);
    random::seed(1);
    files::setAssetRoot(TOLM_SAMPLE_ASSETS);
    files::setWritablePath(dataFolder.path());
    preferences::reload();
}

void TableTest::SetUp() {
    prepare();
    preparingSave.reset();
}

TableTest::~TableTest() {
    for (const std::string& missing : takeMissing()) ADD_FAILURE() << "missing " << missing;
    // Tables a test provided in place of the sample's are not seen by the next, which starts with the texts of its
    // own language as a process of its own would.
    Table::forgetAll();
    letGoOfTextTable();
    bridge::reset();
    random::setSource({});
    clock::useRealTime();
}

SavingTableTest::SavingTableTest() {
    bridge::setSetting("pageKey", "a1key2for3tests");
    openServices();
    // What the rules ask of one another through their views is answered by its owners, as in the game; what they
    // ask of the screens is left to the views' defaults, which do nothing.
    static RunForRoles runForRoles;
    static BagForRoles bagForRoles;
    static FloorForRoles floorForRoles;
    static RunOnFloor run;
    static MapPictures mapPictures;
    // Kept to the end, as the objects it holds may outlive the test.
    static auto* floorRegistry = new FloorRegistry;
    serveRoleRun(&runForRoles);
    serveRoleBag(&bagForRoles);
    serveRoleFloor(&floorForRoles);
    serveFloorRun(&run);
    serveMapView(&mapPictures);
    serveFloorObjects(floorRegistry);
}

FrameDriver::~FrameDriver() {
    http::waitUntilIdle();
    Director::getInstance()->shutDown();
    Director::getInstance()->startAnimation();
}

void FrameDriver::show(Node* stage) {
    Director::getInstance()->replaceScene(Scene::with(stage));
    step();
}

void FrameDriver::step(int frames) {
    const DBUtil::PreparingSave::GamePlays playing;
    for (int frame = 0; frame < frames; ++frame) {
        http::waitUntilIdle();
        clock::advance(Director::kFrameSeconds);
        Director::getInstance()->step();
    }
}

void FrameDriver::wait(float seconds) { step(framesIn(seconds)); }

void FrameDriver::passTime(std::int64_t seconds) {
    clock::advance(static_cast<double>(seconds));
    step();
}

bool FrameDriver::until(const std::function<bool()>& condition, float seconds) {
    for (int frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}
