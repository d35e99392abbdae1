#include "tests/support/GameTest.h"

#include "engine/core/Log.h"

namespace {

desktop::Options optionsFor(const TempFolder& dataFolder) {
    desktop::Options options;
    options.dataFolder = dataFolder.path();
    return options;
}

}  // namespace

GameTest::GameTest() : driver(optionsFor(dataFolder)) {}

GameTest::~GameTest() {
    for (const std::string& missing : engine::takeMissing()) ADD_FAILURE() << "missing " << missing;
}
