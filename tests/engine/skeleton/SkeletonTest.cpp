/*
 * Drives a skeletal figure through its clips and checks the exact order of start, event and
 * completion reports as well as the pose that results. The fixture writes one small figure to
 * disk, loads it, and has its listeners append to trace: "+clip" for a start, the bare name for an
 * event, "-clip@track" for a completion. Time moves only through frames(count, seconds), so a
 * single long frame can cover several rounds of a clip and shows whether events are lost, doubled
 * or reordered.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/skeleton/SkeletonData.h"
#include "tests/engine/StageTest.h"

using namespace engine;

namespace {

// The arm rests at y 40 and "swing" carries it from x 0 to 100 in half a second, with events at
// the very start and end, where off-by-one errors would show. "idle" has no events and holds x at
// -5; "drop" has no duration and takes the hand's attachment away.
constexpr const char* kFigure = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 40}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "grip"}],
  "skins": {"default": {"hand": {"grip": {"type": "box", "width": 20, "height": 10}}},
            "giant": {"hand": {"grip": {"type": "box", "width": 200, "height": 10}}}},
  "clips": {
    "swing": {"duration": 0.5, "events": [{"time": 0, "name": "<"}, {"time": 0.2, "name": "hit"}, {"time": 0.5, "name": ">"}],
              "bones": {"arm": {"translate": [{"time": 0}, {"time": 0.5, "x": 100}]}}},
    "idle": {"duration": 1, "bones": {"arm": {"translate": [{"time": 0, "x": -5}]}}},
    "drop": {"slots": {"hand": {"attachment": [{"time": 0, "name": null}]}}}
  }})";

// The files have to exist before create() reads them by the shared base name. The figure is a
// plain pointer and belongs to the scene.
struct SkeletonTest : StageTest {
    SkeletonTest() {
        files::write(folder + "figure.json", kFigure);
        files::write(folder + "figure.atlas", "<plist><dict><key>frames</key><dict/></dict></plist>");
        scene->addChild(figure = Skeleton::create("figure"));
        figure->setStartListener([this](const ClipEvent& e) { trace += "+" + e.clip + " "; });
        figure->setEventListener([this](const SkeletonEvent& e) { trace += e.name + " "; });
        figure->setCompleteListener([this](const ClipEvent& e) { trace += fmt::format("-{}@{} ", e.clip, e.track); });
    }

    Skeleton* figure;
};

}  // namespace

TEST_F(SkeletonTest, AOneShotCompletesOnceBeforeADelayOfItsLengthAndKeepsItsPose) {
    // Started before the clip and equally long, so both end in the same frame; the clip's
    // completion must still be reported first.
    scene->runAction(act::after(0.5f, note("delay ")));
    EXPECT_EQ(figure->setAnimation(303, "swing", false), 0.5f);
    EXPECT_EQ(trace, "+swing ");
    frames(90);
    EXPECT_EQ(trace, "+swing < hit > -swing@303 delay ");
    EXPECT_EQ(figure->getCurrentAnimation(303), "");
    // The pose stays at the last key: x 100 from the clip and y 40 from the bone's rest position.
    EXPECT_EQ(figure->getSlotNode("hand")->getPosition(), Vec2(100, 40));
}

TEST_F(SkeletonTest, ALongFastFrameNeitherSkipsNorDoublesAndScaleZeroFreezes) {
    figure->setAnimation(0, "swing", true);
    figure->setTimeScale(0);
    frames(60);
    // The start is reported by setAnimation itself, but even the event at time 0 waits until time
    // moves.
    EXPECT_EQ(trace, "+swing ");
    figure->setTimeScale(3);
    // 0.35 s at triple speed is 1.05 s of clip time: two full rounds of 0.5 s and 0.05 s of a
    // third, which is enough for its opening event only.
    frames(1, 0.35f);
    EXPECT_EQ(trace, "+swing < hit > -swing@0 < hit > -swing@0 < ");
}

TEST_F(SkeletonTest, QueuedClipsFollowAtTheEndOrAfterTheirDelay) {
    // The track is empty, so this starts at once despite its delay of 9.
    figure->addAnimation(1, "idle", true, 9);
    figure->addAnimation(1, "swing", false);
    figure->addAnimation(1, "idle", false, 0.1f);
    // The looping idle gives way after one round, at 1 s. The swing has no delay of its own, but
    // the clip behind it cuts in 0.1 s after its start, before "hit" at 0.2 s and without a
    // completion. That last idle runs from 1.1 to 2.1 s, inside the 3 s frame.
    frames(1, 3);
    EXPECT_EQ(trace, "+idle -idle@1 +swing < +idle -idle@1 ");
}

TEST_F(SkeletonTest, AHigherTrackCoversALowerOneUntilItEnds) {
    figure->setAnimation(10, "swing", false);
    figure->setAnimation(1, "idle", true);
    frames(15);
    // Halfway through the swing x is 50, although idle was set later: the track number decides,
    // not the order of the calls.
    EXPECT_NEAR(figure->getBonePosition("arm").x, 50, 0.01);
    frames(16);
    EXPECT_EQ(figure->getBonePosition("arm").x, -5);
}

TEST_F(SkeletonTest, AListenerMayRemoveTheSkeletonInMidClip) {
    figure->setAnimation(0, "swing", false);
    figure->setEventListener([this](const SkeletonEvent&) {
        // The listener replaces itself and then takes its figure off the stage while the clip is
        // being played. The rest of the frame must then be given up, so no completion is reported.
        figure->setEventListener({});
        figure->removeFromParent();
    });
    frames(2, 1);
    EXPECT_EQ(trace, "+swing ");
}

TEST_F(SkeletonTest, BoxesFollowSkinsAndCountOnlyWhileAttached) {
    // The box is centred on the arm at (0, 40): 20 wide gives x -10, 10 high gives y 35.
    EXPECT_EQ(figure->getBox("grip"), Rect(-10, 35, 20, 10));
    EXPECT_TRUE(figure->setSkin("giant"));
    EXPECT_FALSE(figure->setSkin("unknown") || figure->setAttachment("hand", "unknown") ||
                 figure->getSlotNode("unknown"));
    // Only the giant box, reaching from x -100 to 100, holds this point, so the failed calls
    // before have left the skin as it was.
    EXPECT_TRUE(figure->boxContains("grip", {90, 40}));
    figure->setAnimation(0, "drop", false);
    frames(1);
    EXPECT_TRUE(figure->getBox("grip").isEmpty());
}

TEST_F(SkeletonTest, ATruncatedFileGivesOneLineAndAnEmptyFigure) {
    errors.clear();
    // No atlas is written for this name either, and still a single error may result.
    files::write(folder + "torn.json", std::string(kFigure).substr(0, 200));
    EXPECT_EQ(Skeleton::create("torn")->setAnimation(0, "swing", false), 0);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("torn.json")));
}

TEST_F(SkeletonTest, AdvancesOnlyWhileScheduledAndShrugsOffUnknownClips) {
    EXPECT_EQ(figure->setAnimation(0, "swing", false), 0.5f);
    // An unknown clip returns 0 and leaves the running swing alone, which is why trace later shows
    // one start and a normal finish.
    EXPECT_EQ(figure->setAnimation(0, "unknown", false), 0);
    EXPECT_EQ(figure->addAnimation(0, "unknown", false), 0);
    EXPECT_FALSE(figure->hasAnimation("unknown"));
    EXPECT_EQ(figure->getAnimationDuration("idle"), 1);

    figure->unscheduleUpdate();
    frames(60);
    EXPECT_EQ(trace, "+swing ");
    figure->scheduleUpdate();
    frames(60);
    EXPECT_EQ(trace, "+swing < hit > -swing@0 ");
    // Equal pointers: loading the same pair of files twice gives the same shared data.
    EXPECT_EQ(Skeleton::loadData("figure.json", "figure.atlas"), Skeleton::loadData("figure.json", "figure.atlas"));
}

TEST_F(SkeletonTest, EveryFrameLengthGivesEachEventOnceARound) {
    const auto count = [](std::string_view text, std::string_view word) {
        int found = 0;
        for (auto at = text.find(word); at != text.npos; at = text.find(word, at + 1)) ++found;
        return found;
    };
    for (const float frame : {0.001f, Director::kFrameSeconds, 0.1f, 0.3f, 0.625f, 1.25f, 5.0f}) {
        // Starts the track again from zero for each frame length; the start report is then cleared
        // so that trace holds the rounds alone.
        figure->setAnimation(0, "swing", true);
        trace.clear();
        // Rounding makes the total about 5 s: 0.3 gives 17 frames and 5.1 s, which opens the
        // eleventh round but stops short of its "hit" at 5.2 s.
        frames(static_cast<int>(std::lround(5 / frame)), frame);
        // Ten whole rounds; the eleventh has begun only if the last frame ended past its start.
        EXPECT_EQ(count(trace, "hit"), 10) << frame;
        EXPECT_EQ(count(trace, ">"), 10) << frame;
        EXPECT_EQ(count(trace, "-swing@0"), 10) << frame;
        EXPECT_THAT(count(trace, "<"), testing::AllOf(testing::Ge(10), testing::Le(11))) << frame;
    }
}

TEST_F(SkeletonTest, ListenersMayFreezeOrRestartTheirTrackInALongFrame) {
    figure->setAnimation(0, "swing", false);
    figure->setEventListener([this](const SkeletonEvent& e) {
        trace += e.name + " ";
        // Freezing at 0.2 s must drop the remaining 0.8 s of this frame. Once time runs again, the
        // clip goes on from there and does not repeat "hit".
        if (e.name == "hit") figure->setTimeScale(0);
    });
    frames(1, 1);
    EXPECT_EQ(trace, "+swing < hit ");
    figure->setTimeScale(1);
    frames(60);
    EXPECT_EQ(std::exchange(trace, ""), "+swing < hit > -swing@0 ");

    // The track is free when a one-shot completes: what its listener sets there starts at once, and plays on from
    // the next update.
    figure->setEventListener({});
    figure->setCompleteListener([this](const ClipEvent& e) {
        trace += "-" + e.clip + " ";
        // The delay of 5 has no effect on an empty track. The 1.5 s left of the frame are not
        // passed on either, or the one-second idle would already have completed.
        if (e.clip == "swing") figure->addAnimation(0, "idle", false, 5);
    });
    figure->setAnimation(0, "swing", false);
    frames(1, 2);
    EXPECT_EQ(std::exchange(trace, ""), "+swing -swing +idle ");
    frames(1, 2);
    EXPECT_EQ(trace, "-idle ");
}

TEST_F(SkeletonTest, DataThatNoFigureUsesIsLetGoAndReadAgainAlike) {
    files::write(folder + "other.json", kFigure);
    // Weak pointers, so that the test itself keeps neither set of data alive and sees what the
    // cache and the figure hold.
    const std::weak_ptr<const SkeletonData> shown = Skeleton::loadData("figure.json", "figure.atlas");
    const std::weak_ptr<const SkeletonData> unused = Skeleton::loadData("other.json", "figure.atlas");
    EXPECT_FALSE(unused.expired());
    // The figure on the stage keeps its data; the other's, which nothing uses, goes.
    Skeleton::forgetUnused();
    ASSERT_FALSE(shown.expired());
    EXPECT_EQ(Skeleton::loadData("figure.json", "figure.atlas"), shown.lock());
    EXPECT_TRUE(unused.expired());

    const std::shared_ptr<const SkeletonData> again = Skeleton::loadData("other.json", "figure.atlas");
    ASSERT_TRUE(again->findClip("swing"));
    EXPECT_EQ(again->findClip("swing")->duration, shown.lock()->findClip("swing")->duration);
    EXPECT_EQ(again->slots.size(), shown.lock()->slots.size());
    auto* remade = Skeleton::create(again);
    scene->addChild(remade);
    EXPECT_EQ(remade->setAnimation(0, "swing", false), 0.5f);
}
