/*
 * Checks what the engine learns from the device it runs on: the screen area free of cut-outs, and
 * assets packed in an expansion archive. Answers of the host are faked through the bridge, and
 * archives are built on the spot by running python3 in a temporary folder. The fixture's
 * destructor undoes the global settings the tests change, because this fixture does not build on
 * `StageTest`.
 */
#include "engine/io/Device.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

void deviceAnswers(std::string_view method, Value answer) {
    bridge::define(device::kPlatformClass, method, [answer](const auto&) { return answer; });
}

/// Puts the device back as a new process finds it: no answers of the host, the window of the design, plain assets.
class Device : public testing::Test {
protected:
    ~Device() override {
        bridge::reset();
        files::setExpansionArchive("");
        files::setAssetRoot("./");
        Director::getInstance()->setFrameSize(kDesign);
        Director::getInstance()->setDesignSize(kDesign, ScalingPolicy::Stretch);
    }

    static constexpr Size kDesign{640, 1136};
};

TEST_F(Device, TheFirstKindOfCutOutDecidesTheSafeArea) {
    EXPECT_FALSE(device::safeInsets());
    deviceAnswers("getMIUIStatusBarHeight", 30);
    EXPECT_EQ(device::safeInsets(), (device::Insets{30, 30, 0, 30}));

    deviceAnswers("hasNotchAtVivo", true);
    // The frame is twice the design size, so the 25 units expected on each side are 50 pixels of
    // the frame: 640 - 50 = 590 and 1136 - 50 = 1086. The earlier answer of 30 is still defined
    // but no longer counts.
    Director::getInstance()->setFrameSize({1280, 2272});
    Director::getInstance()->setDesignSize({640, 1136}, ScalingPolicy::Stretch);
    EXPECT_EQ(safeArea(), Rect(25, 25, 590, 1086));
}

TEST_F(Device, AssetsThatNoSearchPathHoldsComeFromTheExpansionFile) {
    const TempFolder folder;
    const std::string text(5000, 'x'), archive = folder.path() + "main.obb";
    files::write(folder.path() + "packed.txt", text);
    files::write(folder.path() + "both.txt", "old");
    ASSERT_EQ(std::system(("cd " + folder.path() + " && python3 -m zipfile -c main.obb packed.txt both.txt").c_str()),
              0);
    // From here on "packed.txt" exists only in the archive, while "both.txt" exists in both places
    // with different text, which shows that the folder goes first.
    files::remove(folder.path() + "packed.txt");
    files::write(folder.path() + "both.txt", "new");
    files::setAssetRoot(folder.path());

    device::nativeSetObbPath(archive);
    EXPECT_TRUE(files::exists("packed.txt"));
    EXPECT_EQ(files::read("packed.txt"), text);
    EXPECT_EQ(files::read("both.txt"), "new");

    // A zip's directory lies at its end and survives the cut, but the offsets it holds are now 20
    // bytes off, so the read must fail instead of returning wrong bytes.
    files::write(archive, files::read(archive).value().substr(20));
    device::nativeSetObbPath(archive);
    EXPECT_FALSE(files::read("packed.txt"));
}

/// The most memory the process has held so far, in megabytes.
double peakMegabytes() {
    // The kernel's high-water mark never falls by itself, so a difference between two calls shows
    // only growth beyond the earlier peak. The result is 0 where no such entry can be read.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    return 0;
}

TEST_F(Device, AnExpansionFileThatLiesAboutASizeCostsNoMoreThanItHolds) {
    const TempFolder folder;
    const std::string archive = folder.path() + "main.obb";
    files::write(folder.path() + "packed.txt", std::string(5000, 'x'));
    const std::string pack =
        "import zipfile; zipfile.ZipFile('main.obb', 'w', zipfile.ZIP_DEFLATED).write('packed.txt')";
    ASSERT_EQ(std::system(("cd " + folder.path() + " && python3 -c \"" + pack + "\"").c_str()), 0);
    files::remove(folder.path() + "packed.txt");
    files::setAssetRoot(folder.path());

    std::string bytes = files::read(archive).value();
    const std::size_t entry = bytes.find("PK\1\2");
    ASSERT_NE(entry, std::string::npos);
    // The unpacked size stands 24 bytes into an entry of the zip's directory, lowest byte first,
    // so these bytes read 0x7ffffff0. None of them is zero, which would end the literal early.
    bytes.replace(entry + 24, 4, "\xf0\xff\xff\x7f");  // two gigabytes, once unpacked
    files::write(archive, bytes);
    device::nativeSetObbPath(archive);

    const double before = peakMegabytes();
    EXPECT_FALSE(files::read("packed.txt"));
    EXPECT_LT(peakMegabytes() - before, 100);
}

}  // namespace
