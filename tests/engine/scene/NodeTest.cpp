/*
 * Checks how nodes convert points, order and find their children, pass on opacity, and behave as
 * they enter, leave and die. The tests build small trees on the fixture's scene, advance time with
 * frames() and compare either geometry or the fixture's trace string, to which the Witness helper
 * and note() callbacks append words. Since trace records order, the lifecycle tests depend on the
 * exact sequence of calls and frames.
 */
#include "engine/ui/Menu.h"
#include "tests/engine/StageTest.h"

using namespace engine;
using NodeTest = StageTest;

namespace {

// Holds a reference to the string it writes to, even from its destructor, so that string has to
// outlive the node.
struct Witness : Node {
    explicit Witness(std::string& shared) : trace(shared) {}
    ~Witness() override { trace += "gone "; }
    void onEnter() override {
        Node::onEnter();
        trace += "enter ";
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        trace += "settled ";
    }
    std::string& trace;
};

/// Counts the moves that reach its position setter.
struct Mover : Node {
    // An animation is counted only if it moves the node through this virtual setter, not if it
    // changes the position by another route.
    void setPosition(Vec2 position) override {
        Node::setPosition(position);
        ++moves;
    }
    using Node::setPosition;
    int moves = 0;
};

}  // namespace

TEST_F(NodeTest, ConvertsThroughClockwiseRotationMirroringAndAnchors) {
    Node* parent = addNode();
    parent->setPosition(100, 100);
    parent->setRotation(90);
    Node* child = addNode(parent);
    child->setContentSize({20, 10});
    child->setAnchorPoint(anchor::kCentre);
    child->setScale(-2, 1);
    child->setPosition(0, 50);

    // (0, 5) lies 10 left of the centre anchor; the scale of -2 turns that into 20 right, and the
    // position gives (20, 50). A clockwise quarter turn maps (x, y) to (y, -x), so (50, -20), and
    // the parent's place makes it (150, 80).
    EXPECT_LT(child->convertToWorldSpace({0, 5}).distance({150, 80}), 0.001);
    EXPECT_LT(child->convertToNodeSpace({150, 80}).distance({0, 5}), 0.001);
    EXPECT_EQ(child->getBoundingBox(), Rect(-20, 45, 40, 10));
}

TEST_F(NodeTest, EqualDepthsKeepTheirOrderOfArrivalThroughChanges) {
    Node* nodes[] = {addNode(scene, 5), addNode(scene, 100001), addNode(scene, 5), addNode(scene, -1)};
    EXPECT_THAT(scene->getChildren(), testing::ElementsAre(nodes[3], nodes[0], nodes[2], nodes[1]));
    // Among equals the order of adding counts, not the time of the change: this node was added
    // second, so it goes between the first and the third.
    nodes[1]->setZOrder(5);
    EXPECT_THAT(scene->getChildren(), testing::ElementsAre(nodes[3], nodes[0], nodes[1], nodes[2]));
}

TEST_F(NodeTest, AReplacedChildLeavesItsPlaceAmongEqualsToItsSuccessor) {
    Node* nodes[] = {addNode(scene, 5), addNode(scene, 5), addNode(scene, 5)};
    Node* fresh = Node::create();
    scene->replaceChild(nodes[0], fresh);
    EXPECT_THAT(scene->getChildren(), testing::ElementsAre(fresh, nodes[1], nodes[2]));
    EXPECT_EQ(fresh->getZOrder(), 5);
    EXPECT_EQ(nodes[0]->getParent(), nullptr);
}

TEST_F(NodeTest, LayersAndMenusFillTheWindowAndIgnoreTheirAnchors) {
    for (Node* whole : {static_cast<Node*>(Layer::create()), static_cast<Node*>(Menu::create())}) {
        scene->addChild(whole);
        whole->setPosition(10, 20);
        // With a centre anchor in force, the box would start half a window to the left of and
        // below (10, 20).
        EXPECT_EQ(whole->getBoundingBox(), Rect(10, 20, windowSize().width, windowSize().height));
    }
}

TEST_F(NodeTest, FindsChildrenByTagAndNameAndMovesThroughTheSetter) {
    auto* mover = make<Mover>();
    mover->setTag(7);
    mover->setName("mover");
    scene->addChild(mover);
    EXPECT_EQ(scene->getChildByTag(7), mover);
    EXPECT_EQ(scene->getChildByName("mover"), mover);
    EXPECT_EQ(scene->getChildByName("nobody"), nullptr);

    mover->runAction(act::moveBy(0.5f, {30, 0}));
    frames(60);
    EXPECT_EQ(mover->getPosition(), Vec2(30, 0));
    EXPECT_GE(mover->moves, 30);
}

TEST_F(NodeTest, ANodeAddedToARunningSceneEntersAndSettles) {
    Node* parent = addNode();
    parent->addChild(make<Witness>(trace));
    EXPECT_EQ(trace, "enter settled ");
    parent->removeFromParent();
    frames(1);
    EXPECT_EQ(trace, "enter settled gone ");
}

TEST_F(NodeTest, OpacityCascadesOnlyWhereAsked) {
    Node* parent = addNode();
    Node* child = addNode(parent);
    parent->setOpacity(51);
    parent->setColor(colors::kRed);
    EXPECT_EQ(child->getDisplayedColor(), colors::kWhite);
    parent->setCascadeOpacity(true);
    EXPECT_EQ(child->getDisplayedColor(), colors::kWhite.withAlpha(51));
}

TEST_F(NodeTest, AReplacedSceneIsDestroyedBeforeTheNextEnters) {
    auto* first = make<Witness>(trace);
    scene->addChild(first);
    // The action holds a reference to the node that runs it, a cycle that would keep the node
    // alive unless leaving the scene drops its actions.
    first->runAction(act::after(9, [kept = RefPtr(first)] {}));
    Director::getInstance()->replaceScene(Scene::with(make<Witness>(trace)));
    // Nothing changes until the next frame, so code may go on using the old scene after asking for
    // its replacement.
    EXPECT_EQ(trace, "enter settled ");
    frames(1);
    EXPECT_EQ(trace, "enter settled gone enter settled ");
}

TEST_F(NodeTest, ExitPausesASubtreeAndEnterResumesIt) {
    Node* screen = addNode();
    Node* child = addNode(screen);
    child->runAction(act::after(0.1f, note("action ")));
    child->scheduleOnce(0.1f, note("timer "));
    child->listen("ping", note("event "));

    screen->onExit();
    // A repeated exit or enter must not count twice, or a single onEnter would leave the node
    // paused.
    screen->onExit();
    events::post("ping");
    frames(30);
    EXPECT_EQ(trace, "");

    screen->onEnter();
    screen->onEnter();
    // The first ping was posted during the pause and is lost, not stored: trace ends with one
    // "event".
    events::post("ping");
    frames(30);
    EXPECT_EQ(trace, "event timer action ");
}

TEST_F(NodeTest, OnlyRemovalWithCleanUpDropsActions) {
    for (const bool cleanUp : {false, true}) {
        const RefPtr node = addNode();
        node->runAction(act::after(0.1f, note(cleanUp ? "cleaned" : "kept")));
        node->removeFromParent(cleanUp);
        // The node has no parent by now, so this call must do nothing; if it cleaned up, the
        // "kept" action would be lost too.
        node->removeFromParent();
        scene->addChild(node);
    }
    frames(10);
    EXPECT_EQ(trace, "kept");
}

TEST_F(NodeTest, ABoundCallbackDiesWithItsOwner) {
    Node* owner = addNode();
    const auto callback = whileAlive(owner, note("called "));
    callback();
    owner->removeFromParent();
    frames(1);
    callback();
    EXPECT_EQ(trace, "called ");
}
