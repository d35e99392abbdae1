#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/io/Audio.h"
#include "tests/managers/home/HomeTest.h"

using namespace engine;

namespace {

class RecordPlayer : public HomeTest {
protected:
    RecordPlayer() {
        records().updateTable();
        records().readSqlData(kNormal);
    }

    static RecordManager& records() { return *RecordManager::getInstance(); }
};

/// With a real (if silent) sound device: a preview that ends reports once, a stopped one never.
TEST_F(RecordPlayer, APreviewReportsItsEndOnceAndAStoppedOneNever) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio::openDevice();
    std::vector<std::string> finished;
    records().playAssignMusic("1005", [&](int, const std::string& file) { finished.push_back(file); });
    const int stopped = records().audioId;
    records().stopMusic(stopped);
    records().playAssignMusic("1002", [&](int, const std::string& file) { finished.push_back(file); });
    EXPECT_NE(records().audioId, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (finished.empty() && std::chrono::steady_clock::now() < deadline) {
        driver.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (int frame = 0; frame < 30; ++frame) driver.step();
    audio::closeDevice();
    EXPECT_EQ(finished, (std::vector<std::string>{"1002.mp3"}));
}

}  // namespace
