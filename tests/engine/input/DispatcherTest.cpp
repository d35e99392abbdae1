/*
 * Feeds touches, keys and events straight into the engine and reads from the trace which listeners
 * answered, and in what order. The fixture's `watch` adds a word to the trace when a touch ends on
 * a listener, and `tap` sends a whole touch. Several tests change the scene or the listeners from
 * inside a handler, since a dispatch must cope with that while it is under way.
 */
#include "tests/engine/StageTest.h"

using namespace engine;

namespace {

struct DispatcherTest : StageTest {
    TouchListener* watch(Node* node, std::string word) {
        auto* listener = node->addTouchListener(false);
        listener->ended = [this, word](const Touch&) { trace += word; };
        return listener;
    }

    static void tap() {
        input::touchBegan({1, 1});
        input::touchEnded({1, 1});
    }
};

}  // namespace

TEST_F(DispatcherTest, ATouchGoesFrontToBackUntilSwallowed) {
    Node* parent = addNode();
    watch(addNode(parent, -1), "behind ");
    TouchListener* middle = watch(parent, "parent ");
    watch(addNode(parent), "child ");
    // An invisible node still gets the touch; with the highest z-order it even comes first.
    watch(addNode(scene, 1), "hidden ")->getNode()->setVisible(false);
    tap();
    EXPECT_EQ(std::exchange(trace, ""), "hidden child parent behind ");

    // Claiming the touch and swallowing it are separate: the return value claims, the flag keeps
    // it from the listeners behind.
    middle->began = [middle](const Touch&) { return middle->swallows = true; };
    tap();
    EXPECT_EQ(trace, "hidden child parent ");
}

TEST_F(DispatcherTest, AClaimantFollowsTheTouchFromItsStart) {
    TouchListener* listener = watch(addNode(), "");
    std::vector<Touch> seen;
    listener->moved = [&seen](const Touch& touch) { seen.push_back(touch); };
    input::touchBegan({1, 1});
    input::touchMoved({4, 5});
    // This repeated position must be dropped without disturbing `previous`, so the last move still
    // measures (6, 9) from (4, 5).
    input::touchMoved({4, 5});
    input::touchMoved({6, 9});
    ASSERT_EQ(seen.size(), 2u) << "a move to where the finger already is tells nothing";
    EXPECT_EQ(seen[1].start, Vec2(1, 1));
    EXPECT_EQ(seen[1].previous, Vec2(4, 5));
    EXPECT_EQ(seen[1].delta(), Vec2(2, 4));
}

TEST_F(DispatcherTest, AHandlerMayRemoveTheScreenOfLaterListeners) {
    Node* screen = addNode();
    watch(screen, "screen");
    // The child lies in front of its parent, so its handler runs first and takes away the screen
    // whose own listener is next in line.
    addNode(screen)->addTouchListener(false)->ended = [screen](const Touch&) { screen->removeFromParent(); };
    tap();
    frames(1);
    EXPECT_EQ(trace, "");
}

TEST_F(DispatcherTest, AKeyMissesListenersResumedDuringItsDispatch) {
    Node* paused = addNode();
    paused->addKeyListener([this](Key) { trace += "resumed "; });
    // Leaving the scene pauses the listener. It was added first and so lies at the back, where the
    // dispatch would still reach it after the front listener has resumed it.
    paused->onExit();
    addNode()->addKeyListener([this](Key) { trace += "below "; });
    addNode()->addKeyListener([paused](Key) { paused->onEnter(); });
    input::keyTapped(Key::Back);
    EXPECT_EQ(trace, "below ");
}

TEST_F(DispatcherTest, AKeyGoesFrontToBackUntilAListenerKeepsIt) {
    bool keep = false;
    addNode(scene, -1)->addKeyListener([this](Key) { trace += "behind "; });
    addNode()->addKeyListener([this, &keep](Key) {
        trace += "middle ";
        if (keep) input::keepKey();
    });
    addNode()->addKeyListener([this](Key) { trace += "front "; });
    input::keyTapped(Key::Back);
    EXPECT_EQ(std::exchange(trace, ""), "front middle behind ");
    keep = true;
    input::keyTapped(Key::Back);
    EXPECT_EQ(std::exchange(trace, ""), "front middle ");
    keep = false;
    input::keyTapped(Key::Back);
    EXPECT_EQ(trace, "front middle behind ") << "the next press starts afresh";
}

TEST_F(DispatcherTest, EventsAreSynchronousAndReentrant) {
    // The nested post runs to its end before the outer handler adds its digit, so posting 2 leaves
    // the innermost 0 first. After `removeAll` the same post adds nothing.
    scene->listen("count", [this](const Event& event) {
        if (event.value<int>() > 0) events::postValue("count", event.value<int>() - 1);
        trace += std::to_string(event.value<int>());
    });
    events::postValue("count", 2);
    events::removeAll("count");
    events::postValue("count", 2);
    EXPECT_EQ(trace, "012");
}
