/*
 * Holds the two timing games: the arc that swings until a tap fixes castStep, and the bar on which
 * the hook must be kept inside the green zone. createTopFishPanel builds the bar and records its
 * measures, so it has to run before fishingBegin. From then on a scheduled tick judges the hook's
 * position while the hook's drift restarts itself move by move. Both stop working once the state
 * leaves FISH_FISHING or hook is null. After a round rechargeData drops the pointers into the
 * panel, and rechargeTopPanel then swaps the panel itself.
 */
#include "Layer/fishing/FishPondLayer.h"
#include "engine/render/Clipping.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressNode.h"
#include "managers/run/CurrentHero.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// FishPondLayer.cpp finds the meter by the same literal text, so a change here must be made there
// too.
constexpr char kMeterName[] = "hero_fish_box";
// FishPondLayer::hide unschedules the tick by this same text; if the two differ, the tick would go
// on after closing.
constexpr char kReelingKey[] = "reeling";
constexpr float kBarWidth = 516;
// One sweep takes three steps of 0.33 s and a top of 0.01 s, 1.0 s in all.
constexpr float kStepSeconds = 0.33f, kTopSeconds = 0.01f;
constexpr float kPullShare = 0.15f, kPullSeconds = 0.075f;
/// The hook gets away this far before the right end of the bar.
constexpr float kSlipMargin = 30;
constexpr float kFishRise = 126;

/// The cast meter's steps: where each ends on the arc, in percent of a whole turn, and its colour.
struct MeterStep {
    float upTo;
    Color colour;
};
constexpr MeterStep kMeterSteps[] = {
    {11, {236, 66, 43}}, {22, {252, 198, 10}}, {33, {43, 236, 52}}, {33.33f, {43, 236, 52}}};

FishManager& fishing() { return *FishManager::getInstance(); }

}  // namespace

void FishPondLayer::showSwingRodGroove() {
    const Hero* hero = currentHero();
    const float heroY = hero ? worldPositionOf(hero).y : windowCentre().y;
    // Leaves a single child of this name, so that a lookup by name cannot return an old meter.
    if (Node* earlier = getChildByName(kMeterName)) earlier->removeFromParent();
    Sprite* meter = named(sprite("ui_hero_fish_box.png"), kMeterName);
    // The full arc is a third of a turn, 120 degrees, and the meter is turned back by half of
    // that.
    meter->setRotation(-60);
    place(this, meter, {windowCentre().x, heroY + 150}, 999);
    ProgressNode* arc = placeCentred(meter, ProgressNode::createRadial(sprite("ui_hero_fish_article.png")));
    placeCentred(meter, sprite("ui_hero_fish_line.png"), 1);
    runSwingRodGroove(arc, false);
}

// Runs one sweep and ends by starting the opposite one, so the arc swings until its node is
// removed. castStep changes as each part is entered: 0.5 s into the upward sweep the first part
// has ended at 0.33 s, so a tap then gives step 2.
void FishPondLayer::runSwingRodGroove(ProgressNode* meter, bool downward) {
    meter->stopAllActions();
    const auto enter = [this, meter](int step) {
        return act::call([this, meter, step] {
            castStep = step;
            meter->setColor(kMeterSteps[step - 1].colour);
        });
    };
    const auto fill = [meter](float seconds, float from, float to) { return meter->progress(seconds, from, to); };
    std::vector<Action> sweep;
    if (!downward) {
        sweep = {enter(1), fill(kStepSeconds, 0, 11),  enter(2), fill(kStepSeconds, 11, 22),
                 enter(3), fill(kStepSeconds, 22, 33), enter(4), fill(kTopSeconds, 33, 33.33f),
                 enter(4)};
    } else {
        sweep = {enter(4), fill(kTopSeconds, 33.33f, 33), enter(3), fill(kStepSeconds, 33, 22),
                 enter(2), fill(kStepSeconds, 22, 11),    enter(1), fill(kStepSeconds, 11, 0),
                 enter(1)};
    }
    sweep.push_back(act::call([this, meter, downward] { runSwingRodGroove(meter, !downward); }));
    meter->runAction(act::sequence(std::move(sweep)));
}

Node* FishPondLayer::createTopFishPanel() {
    Sprite* board = sprite("ui_fish_bg_board.png");
    const float middle = widthOf(board) / 2;
    Node* panel = Node::create();
    panel->setContentSize({widthOf(board), heightOf(board) + 150});
    place(panel, board, {middle, heightOf(board) / 2 + 150});

    barWidth = kBarWidth;
    // greenBar is in ten-thousandths of the bar: 2500 gives a zone of 129 out of 516.
    const float zoneWidth = fishing().greenBar / 10000 * kBarWidth;
    NineSlice* zone = NineSlice::createWithFrameName("ui_fish_bg_nine.png");
    zone->setContentSize({zoneWidth, 39});
    place(board, zone, {middle, 55});
    // Measured in the board's coordinates. The hook is a child of the board as well, so its x can
    // be compared with these limits directly.
    greenLeft = middle - zoneWidth / 2;
    greenRight = middle + zoneWidth / 2;
    place(board, sprite("ui_fish_bg_line.png"), {middle, 53});
    hook = place(board, sprite("ui_fish_btn_bait.png"), {middle, 55}, 2);

    progressBar =
        place(board, ProgressNode::createBar(sprite("ui_fish_big_article.png"), {1, 0}, {0, 1}), {middle, 160});
    progressBar->setPercentage(0);
    place(board, sprite("ui_fish_big_line.png"), {middle, 160}, 1);

    // The children show only where the white picture is more than half opaque. Their starting
    // heights, -152 and -68, are repeated in perTimeCalculation as the level for no progress.
    auto* window = named(StencilClip::create(sprite("ui_fish_big_White.png")), "fishClippingNode");
    window->setAlphaThreshold(0.5f);
    window->setInverted(false);
    place(board, window, {middle, 160}, 1);
    fishBubble = place(window, loopingSkeleton("fishing_bubble", "idle"), {0, -152});
    fishActive = place(window, loopingSkeleton("fishing_active", "idle"), {0, -68});
    fishActive->setOpacity(0);
    return panel;
}

void FishPondLayer::fishingBegin() {
    schedule(kReelingKey, 0.01f, [this](float dt) { perTimeCalculation(dt); });
    perTimeFishHookMove();
}

// Progress grows per tick and not by the time passed: with ingressRate 5 and needIngress 1000 a
// tick in the zone adds 10, or one percent. Outside the zone it stands still.
void FishPondLayer::perTimeCalculation(float) {
    FishManager& fish = fishing();
    if (fish.fishType != FishManager::FISH_FISHING || !hook) return;
    const float x = hook->getPosition().x;
    const float width = windowSize().width;
    if (x >= greenLeft && x <= greenRight) {
        progress = progress + static_cast<float>(fish.ingressRate) + static_cast<float>(fish.ingressRate);
        if (progressBar) {
            const float share = progress / static_cast<float>(fish.needIngress);
            progressBar->setPercentage(share * 100);
            fishActive->setPositionY(share * kFishRise - 68);
            // Each tick in the zone restarts the fade from full, so the fish stays visible there
            // and vanishes within 0.3 s of leaving it.
            fishActive->stopAllActions();
            fishActive->setOpacity(255);
            fishActive->runAction(act::fadeOut(0.3f));
            fishBubble->setPositionY(share * kFishRise - 152);
        }
    }
    // Victory is tested first, so a tick that fills the bar wins wherever the hook is. Otherwise
    // the line breaks more than 258 left of the middle, and the fish slips more than 228 right of
    // it, 258 less the margin.
    if (progress >= static_cast<float>(fish.needIngress))
        fish.updateFishTypeAndChangeView(FishManager::FISH_VICTORY);
    else if (x < width / 2 - barWidth / 2)
        fish.updateFishTypeAndChangeView(FishManager::FISH_BROKEN);
    else if (x > width / 2 + barWidth / 2 - kSlipMargin)
        fish.updateFishTypeAndChangeView(FishManager::FISH_SLIP);
}

void FishPondLayer::perTimeFishHookMove() {
    FishManager& fish = fishing();
    if (fish.fishType != FishManager::FISH_FISHING || !hook) return;
    // Read anew for each move, so a change to slowMoves or offset takes effect with the next one.
    // An offset of 1000 moves the hook 51.6, or 25.8 while slowed.
    const float share = fish.slowMoves > 0 ? fish.offset / 2 : fish.offset;
    const float distance = barWidth * share / 10000;
    const float seconds = fish.getTimeInterval();
    hook->runAction(act::sequence({act::moveBy(seconds, {distance, 0}), act::call([this] { perTimeFishHookMove(); })}));
}

void FishPondLayer::perTimePullFishHookMove() {
    if (fishing().fishType != FishManager::FISH_FISHING || !hook) return;
    // One pull moves the hook 77.4 to the left. It is relative and runs beside the drift, which
    // goes on.
    hook->runAction(act::moveBy(kPullSeconds, {-kPullShare * barWidth, 0}));
}

void FishPondLayer::rechargeData() {
    castStep = 0;
    greenLeft = greenRight = 0;
    // The drift is stopped before the pointer is dropped. swapTopPanel removes the old panel half
    // a second later, and by then nothing may still point into it.
    if (hook) hook->stopAllActions();
    hook = nullptr;
    barWidth = 0;
    progressBar = nullptr;
    fishActive = fishBubble = nullptr;
    progress = static_cast<float>(fishing().needIngress) * 0.05f;
}

void FishPondLayer::rechargeTopPanel() {
    // The stop comes first because swapTopPanel queues its work on this same layer. Callers must
    // likewise start their own delayed steps after this call.
    stopAllActions();
    fishMenu->stopAllActions();
    unschedule(kReelingKey);
    swapTopPanel([this] { return createTopDesPanel(); });
}
