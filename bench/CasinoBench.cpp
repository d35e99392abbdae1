#include "Layer/casino/OneArmBanditLayer.h"
#include "Layer/casino/SpinnerLayer.h"
#include "Layer/common/TipsLayer.h"
#include "bench/Frames.h"
#include "engine/core/Random.h"
#include "engine/input/Dispatcher.h"
#include "engine/render/Texture.h"
#include "state/GameController.h"
#include "tests/support/SlotMachinePrizes.h"
#include "tests/support/TownTest.h"
#include "tests/support/driver/DiskTap.h"

// Aims: the frames of the slot machine and of the wheel while they turn within twice the town's frame at rest
// (medians, in the same process), none of them over 8 ms; opening the pass, its purchase preview and the slot machine
// writes nothing to the save.

using namespace engine;

namespace {

constexpr int kFrames = 3600;
/// A screen uploads its pictures in its first frames.
constexpr int kScreenWarmUpFrames = 60;
constexpr double kMostTimesTheTown = 2, kLongestFrameMs = 8;

/// A tap that comes down in one frame and lifts in the next, on the middle of a shown node.
class Finger {
public:
    /// False while the last tap is still down.
    bool tap(const Node* node) {
        if (down_) {
            input::touchEnded(at_);
            down_ = false;
            return false;
        }
        const Size size = node->getContentSize();
        at_ = node->convertToWorldSpace({size.width / 2, size.height / 2});
        input::touchBegan(at_);
        down_ = true;
        return true;
    }
    /// A quick quarter turn around `centre`, a frame a step.
    bool swipe(Vec2 centre, int step) {
        const float share = static_cast<float>(step) / kSwipeSteps;
        const Vec2 finger = centre + Vec2{150 * std::cos(-share * 1.5708f), 150 * std::sin(-share * 1.5708f)};
        if (step == 0) input::touchBegan(finger);
        if (step > 0 && step < kSwipeSteps) input::touchMoved(finger);
        if (step == kSwipeSteps) input::touchEnded(finger);
        return step == kSwipeSteps;
    }
    static constexpr int kSwipeSteps = 6;

private:
    Vec2 at_;
    bool down_ = false;
};

/// The longest frames measured, each with what happened in it, so that a long one can be traced to its cause.
class LongestFrames {
public:
    /// Notes what the next frame starts from.
    void before(std::string state) {
        state_ = std::move(state);
        uploaded_ = Texture::uploadedBytesOfAll();
    }
    /// Takes the frame just measured, with what it ended in.
    void after(double ms, const std::string& state) {
        std::string what = state == state_ ? state_ : fmt::format("{} to {}", state_, state);
        const std::size_t uploaded = Texture::uploadedBytesOfAll();
        if (uploaded > uploaded_)
            what += fmt::format(", {:.1f} MB of pictures decoded", (uploaded - uploaded_) / 1048576.0);
        frames_.push_back({ms, index_++, std::move(what)});
        std::ranges::sort(frames_, std::greater{}, &Frame::ms);
        if (frames_.size() > kKept) frames_.pop_back();
    }
    void print(std::string_view of) const {
        fmt::print("  the longest frames of the {}:\n", of);
        for (const Frame& frame : frames_)
            fmt::print("    frame {}, {:.2f} ms: {}\n", frame.index, frame.ms, frame.what);
    }

private:
    static constexpr std::size_t kKept = 5;
    struct Frame {
        double ms;
        int index;
        std::string what;
    };
    std::vector<Frame> frames_;
    std::string state_;
    std::size_t uploaded_ = 0;
    int index_ = 0;
};

void report(benchmark::State& state, std::string_view what, const Samples& town, const Samples& turning, int plays) {
    state.counters["town_ms_median"] = town.median();
    state.counters["cpu_ms_median"] = turning.median();
    state.counters["cpu_ms_p99"] = turning.percentile(99);
    state.counters["cpu_ms_most"] = turning.most();
    state.counters["plays"] = plays;
    reportAgainstBare(fmt::format("{} frame, median, against the town's", what), turning.median(), "ms", town.median(),
                      kMostTimesTheTown);
    reportAgainstAim(fmt::format("{} frame, longest", what), turning.most(), "ms", kLongestFrameMs);
}

/// Plays of one coin, one after the other, each prize shown and put away, on a game deep enough for the machine. The
/// first play of the visit wins a piece of equipment.
struct SlotMachineFrame : Stage<TownTest> {
    void measure(benchmark::State& state) {
        if (!gl::ensureContext()) return state.SkipWithError("no drawing context");
        reachFloor(31);
        enterTown();
        if (!game().addSlotMachine(TOLM_MODE_NORMAL, kFrames)) return state.SkipWithError("the save refused the coins");
        const Samples town = townFrames(driver).times;
        waitForRest();
        ASSERT_TRUE(driver.tap("ui_left_btn_Turntable.png"));
        driver.wait(1);
        auto* machine = static_cast<OneArmBanditLayer*>(driver.find("OneArmBanditLayer"));
        ASSERT_TRUE(machine);
        playFrames(driver, kScreenWarmUpFrames);

        Finger finger;
        int plays = 0;
        Samples turning, drawCalls;
        LongestFrames longest;
        // A die drawn from 1 lands on its lowest value plus what the source gives.
        random::setSource([draw = machinesFirstPiece().ratesBefore] { return static_cast<std::uint32_t>(draw); });
        const auto shown = [&] {
            constexpr const char* kStates[] = {"idle", "the light running", "a prize flashing"};
            return fmt::format("{}{}", kStates[machine->getSpinState()],
                               driver.find("ui_tips_btn") ? " with the prizes shown" : "");
        };
        for ([[maybe_unused]] auto iteration : state) {
            longest.before(shown());
            const FrameSamples one = sampleFrames(
                driver, 1,
                [&](int) {
                    if (machine->getSpinState() != 0) return random::setSource({});
                    if (const Node* shown = driver.find("ui_tips_btn")) return void(finger.tap(shown));
                    if (finger.tap(driver.find("ui_turntable_buy_01.png"))) ++plays;
                },
                0);
            turning.add(one.times.most());
            drawCalls.add(one.drawCalls.most());
            longest.after(one.times.most(), shown());
        }
        longest.print("slot machine");
        EXPECT_GE(plays, 10);
        state.counters["draw_calls_median"] = drawCalls.median();
        report(state, "slot machine", town, turning, plays);
    }
};

/// Spins one after the other, each result put away and the next spin bought, gold and diamonds aplenty.
struct WheelFrame : Stage<TownTest> {
    void measure(benchmark::State& state) {
        if (!gl::ensureContext()) return state.SkipWithError("no drawing context");
        enterTown();
        if (!game().addGold(TOLM_MODE_NORMAL, 100'000'000) || !GameController::DB_setDiamond(1'000'000))
            return state.SkipWithError("the save refused the money");
        const Samples town = townFrames(driver).times;
        waitForRest();
        turnTo(TOWNS_BUILDING::Mission);
        tapBox("bound_05");
        driver.wait(1);
        auto* wheel = static_cast<SpinnerLayer*>(driver.find("SpinnerLayer"));
        ASSERT_TRUE(wheel);
        playFrames(driver, kScreenWarmUpFrames);

        const Vec2 centre = Vec2{320, 568} + Vec2{0, 60};
        Finger finger;
        int spins = 0, step = -1, restFrames = 0;
        Samples turning, drawCalls;
        LongestFrames longest;
        const auto shown = [&] {
            return fmt::format("{}{}", wheel->isRotating() ? "turning" : "at rest",
                               driver.find("fx_spinresult") ? " with the result shown" : "");
        };
        for ([[maybe_unused]] auto iteration : state) {
            longest.before(shown());
            const FrameSamples one = sampleFrames(
                driver, 1,
                [&](int) {
                    if (wheel->isRotating()) return;
                    if (step >= 0) {
                        if (finger.swipe(centre, step++)) step = -1, ++spins;
                        return;
                    }
                    // The result stands a moment, then a tap puts it away; a full bag lets the goods go.
                    if (++restFrames < 30) return;
                    if (const Node* discard = driver.find(TipsLayer::kDiscardPicture)) return void(finger.tap(discard));
                    if (driver.find("fx_spinresult")) return void(finger.tap(wheel));
                    if (!SpinnerLayer::getCanRotate()) return wheel->againRotateMenuCallback();
                    step = 0;
                    restFrames = 0;
                },
                0);
            turning.add(one.times.most());
            drawCalls.add(one.drawCalls.most());
            longest.after(one.times.most(), shown());
        }
        longest.print("wheel");
        EXPECT_GE(spins, 5);
        state.counters["draw_calls_median"] = drawCalls.median();
        report(state, "wheel", town, turning, spins);
    }
};

/// What opening a screen commits to the save, counted by the disk: the pass and its purchase preview, the slot machine.
struct OpeningWrites : Stage<TownTest> {
    void measure(benchmark::State& state) {
        reachFloor(31);
        enterTown();
        // The first opening of a week starts the slot machine's week in the save, which is a change of its own.
        ASSERT_TRUE(driver.tap("ui_left_btn_Turntable.png"));
        driver.wait(1);
        driver.find("OneArmBanditLayer")->removeFromParent();
        driver.wait(0.5f);

        int commits = 0;
        DiskTap disk;
        disk.afterCommit = [&commits] { ++commits; };
        const auto opening = [&](std::string_view what, std::string_view button, std::string_view screen) {
            commits = 0;
            ASSERT_TRUE(driver.tap(button)) << what;
            driver.wait(1.5f);
            ASSERT_TRUE(driver.find(screen)) << what;
            fmt::print("figure | save commits on opening {} | {} | aim none | {}\n", what, commits,
                       commits == 0 ? "met" : "MISSED");
            state.counters[std::string(screen)] = commits;
        };
        for ([[maybe_unused]] auto iteration : state) {
            opening("the pass", "ui_left_btn_license.png", "AdventureLicenseLayer");
            opening("the pass's purchase preview", "ui_btn_license_unlock.png", "AdventureRewardPreviewLayer");
            driver.find("AdventureRewardPreviewLayer")->removeFromParent();
            driver.find("AdventureLicenseLayer")->removeFromParent();
            driver.wait(0.5f);
            opening("the slot machine", "ui_left_btn_Turntable.png", "OneArmBanditLayer");
        }
    }
};

BENCHMARK(play<SlotMachineFrame>)->Name("SlotMachineFrame")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(play<WheelFrame>)->Name("WheelFrame")->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(play<OpeningWrites>)->Name("OpeningWrites")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
