#include "bench/Frames.h"
#include "engine/input/Dispatcher.h"
#include "engine/input/Events.h"
#include "net/web/MailEvents.h"
#include "net/web/MailManager.h"
#include "tests/support/TownTest.h"

// Aims: a screen's median frame on the processor within twice the town's, measured in the same process.

using namespace engine;

namespace {

constexpr int kFrames = 1800;
constexpr double kMostTimesTheTown = 2;
constexpr int kMails = 100;

/// The town at rest, then a screen over it, whose rows are scrolled up and down by a finger every two seconds.
template <class Screen>
struct ScreenFrame : Stage<TownTest> {
    void measure(benchmark::State& state) {
        if (!gl::ensureContext()) return state.SkipWithError("no drawing context");
        enterTown();
        const FrameSamples town = sampleFrames(driver, kFrames, [](int) {});
        ASSERT_TRUE(Screen::open(driver));
        FrameSamples shown;
        for ([[maybe_unused]] auto iteration : state) shown = sampleFrames(driver, kFrames, scrolling(Screen::kList));
        state.counters["town_ms_median"] = town.times.median();
        state.counters["cpu_ms_median"] = shown.times.median();
        state.counters["cpu_ms_p99"] = shown.times.percentile(99);
        state.counters["draw_calls_most"] = shown.drawCalls.most();
        reportAgainstBare(fmt::format("{}, median frame against the town's", Screen::kName), shown.times.median(), "ms",
                          town.times.median(), kMostTimesTheTown);
    }

    /// A drag of 300 points up, then one back down, in each four seconds.
    static std::function<void(int)> scrolling(Vec2 middle) {
        return [middle](int frame) {
            constexpr int kFramesPerDrag = 120, kFramesOfAMove = 30;
            const int moment = frame % kFramesPerDrag;
            const float direction = frame / kFramesPerDrag % 2 == 0 ? 1.0f : -1.0f;
            const Vec2 start = middle - Vec2(0, 150 * direction);
            const Vec2 finger = start + Vec2(0, 300 * direction * std::min(moment, kFramesOfAMove) / kFramesOfAMove);
            if (moment == 0)
                input::touchBegan(finger);
            else if (moment < kFramesOfAMove)
                input::touchMoved(finger);
            else if (moment == kFramesOfAMove)
                input::touchEnded(finger);
        };
    }
};

/// The mail box with a hundred mails, each a copy of the one that the stand-in service sends.
struct MailBox {
    static constexpr const char* kName = "mail box with 100 mails";
    static constexpr Vec2 kList{320, 560};

    static bool open(Driver& driver) {
        MailManager* mail = MailManager::getInstance();
        if (!driver.tap("ui_mail_icon.png") || !driver.until("MailBoxLayer")) {
            ADD_FAILURE() << "the mail box did not open:\n" << driver.tree();
            return false;
        }
        // The box asks the service for the list as it opens; the hundred mails replace what it answers.
        driver.wait(2);
        if (!mail->checkIsThereMail()) {
            ADD_FAILURE() << "no mail came";
            return false;
        }
        const MailData first = *mail->mailDatas.front();
        std::vector<std::unique_ptr<MailData>> mails;
        for (int id = 1; id <= kMails; ++id) {
            mails.push_back(std::make_unique<MailData>(first));
            mails.back()->id = first.id + id;
        }
        mail->replaceMails(std::move(mails));
        events::post(kMailBoxRefreshEvent);
        driver.wait(1);
        // The tree lists the rows on view only.
        if (mail->mailDatas.size() != kMails || driver.tree().find("MailBoxCell") == std::string::npos) {
            ADD_FAILURE() << "the list does not show the hundred mails:\n" << driver.tree();
            return false;
        }
        return true;
    }
};

BENCHMARK(play<ScreenFrame<MailBox>>)->Name("MailBoxFrame")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
