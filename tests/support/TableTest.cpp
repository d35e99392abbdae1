#include "tests/support/TableTest.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"

using namespace engine;

TableTest::TableTest() {
    clock::useVirtualTime(kStartTime);
    random::seed(1);
    files::setAssetRoot(TOLM_SAMPLE_ASSETS);
    files::setWritablePath(dataFolder.path());
    preferences::reload();
}

TableTest::~TableTest() {
    for (const std::string& missing : takeMissing()) ADD_FAILURE() << "missing " << missing;
    bridge::reset();
    random::setSource({});
    clock::useRealTime();
}
