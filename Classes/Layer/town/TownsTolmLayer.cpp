/*
 * Runs the gate building, where taps start a normal run, open the mode choice or the
 * announcements, or lead to the dream gate, and where a guard speaks up at intervals. A save with
 * a checkpoint brings up a stage panel, and the tag of the button pressed there decides where the
 * run starts. The guard's lines hang on two timers: a repeating one that draws a line and opens a
 * bubble, and a single one that closes it. animBeginDuring sets the talk going and leaveTheScene
 * takes down both timers and the bubble.
 */
#include "Layer/town/TownsTolmLayer.h"

#include "Layer/common/BaseLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/town/DifficultyIcons.h"
#include "Layer/town/LevelRewardNode.h"
#include "Layer/town/TownsRootLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "foundation/XqUtils.h"
#include "managers/run/RunEntries.h"
#include "managers/town/TownGates.h"
#include "net/web/AnnouncementManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr TownsBaseLayer::Plan kPlan{TOWNS_BUILDING::Gate, "camp_tolm", "tolm_sheet.plist", 6, 6, 5, 2};

constexpr int kStageCount = 10, kFloorsPerStage = 10;
constexpr int kTorchSound = 130, kCrowSound = 131;
constexpr int kGuardIdleTrack = 13, kGuardTalkTrack = 53;

// kNewsLine stands outside the range given to the random draw, so it is heard only when there is
// news.
constexpr int kFirstGuardLine = 513080, kLastGuardLine = 513088, kNewsLine = 513089;
constexpr char kNextLineKey[] = "selShowGuardDialog", kEndLineKey[] = "dismissGuardDialog";

// The text wraps at 175 in every language, so the scale is what makes room for longer wording. A
// language without a case gets 0.75.
float guardLineScale() {
    switch (GameController::getCurrentLanguage()) {
        case LANGUAGE_ENGLISH: return 0.675f;
        case LANGUAGE_RUSSIAN: return 0.6f;
        case LANGUAGE_GERMAN: return 0.5625f;
        default: return 0.75f;
    }
}

// Builds a new picture on each call. A stage button needs two, one for each state, because a node
// can have only one parent.
Node* stagePicture(int floor) {
    Node* picture = sprite("ui_stageselect_btn_normalstage.png");
    placeCentred(picture, textLabel(localText(521009, floor), 0.7f, {248, 239, 205}));
    return picture;
}

}  // namespace

TownsTolmLayer::TownsTolmLayer() : TownsGateLayer(kPlan, TOLM_MODE_NORMAL, "tolm-level") {}

bool TownsTolmLayer::init() {
    if (!TownsGateLayer::init()) return false;
    // Taps on the building are ignored for the first half second, until onTapped finds ready_ set.
    runAction(act::after(0.5f, [this] { ready_ = true; }));
    addNameBar(1, 299900, 299800);
    addNameBar(2, 299903, 299803);
    return true;
}

void TownsTolmLayer::onTapped(Vec2 point) {
    if (!ready_ || DataController::getIsCrash()) return;
    if (hits("bound_1", point)) {
        enterTolm();
    } else if (hits("bound_2", point)) {
        showSelectMode();
    } else if (hits("bound_3", point)) {
        screens().openAnnouncements(zorder::kOverScreen);
    } else if (hits("bound_5", point)) {
        enterDream();
    }
}

void TownsTolmLayer::triggerBoundBox(const std::string& box) {
    if (box == "bound_01" || box == "bound_02") SoundController::PlaySoundWithType(kTorchSound);
}

void TownsTolmLayer::enterDream() {
    // Only Open leaves the town. Unreadable is passed over without a notice from here.
    switch (run_entry::openDreamGate()) {
        case run_entry::DreamGate::Open: return town().takePortal(TOLM_MODE_DREAM);
        case run_entry::DreamGate::Locked: TipsLayer::tell(localText(700102)); return;
        case run_entry::DreamGate::NotSaved: tellNotSaved(); return;
        case run_entry::DreamGate::Held: tellSaveHeld(); return;
        case run_entry::DreamGate::Unreadable: return;
    }
}

// Starting a run

void TownsTolmLayer::enterTolm() {
    // The stages offered stand on the checkpoint that the save holds.
    const std::optional<town_gates::NormalStages> stages = town_gates::normalStages();
    // Without stages to go by, no run is started at all.
    if (!stages) return;
    if (stages->checkpoint >= 1) {
        showSelectStageNode(stages->checkpoint, stages->difficulty);
    } else {
        // Below checkpoint 1 there is nothing to choose, and the run starts where the panel's
        // first stage would start it.
        startRunAt(kFirstMerchantFloor);
    }
}

void TownsTolmLayer::clickStage(const Node* item) {
    playTapSound();
    // The tag is the first floor of the stage, and whole division turns it into a step: 1 gives 0,
    // 11 gives 1 and 21 gives 2, so the button for floor 21 starts at kFirstMerchantFloor + 2.
    if (item) startRunAt(kFirstMerchantFloor + item->getTag() / kFloorsPerStage);
}

void TownsTolmLayer::showSelectStageNode(int checkpoint, TOLM_DIFFICULTY difficulty) {
    loadSheets({"ui_stageselect_sheet.plist", "ui_modeselect_sheet.plist"});
    // A panel that is still up goes first, so that two never lie over each other. The new one
    // hangs on the town, not on this building, and so does not turn with the ring.
    discard(stagePanel_);
    Node* panel = stagePanel_ = place(&town(), scaled(Node::create(), 0), windowCentre(), zorder::kScreen);
    panel->runAction(act::scaleTo(0.2f, 1));

    Node* background = place(panel, sprite("ui_stageselect_bg.png"), {});
    const float top = heightOf(background) / 2;
    if (const char* icon = stageIcon(difficulty)) place(panel, sprite(icon), {140, top - 170}, kFrontZ);
    for (int stage = 0; stage < kStageCount; ++stage) {
        const Vec2 position{0, top - 140 - 63 * stage};
        // With checkpoint 3, stages 0, 1 and 2 become buttons for floors 1, 11 and 21, and the
        // other seven show the unknown picture.
        const int floor = stage * kFloorsPerStage + 1;
        if (stage < checkpoint) {
            const auto start = [this](MenuItem* item) { clickStage(item); };
            place(panel, nodeButton(stagePicture(floor), stagePicture(floor), start), position)->item()->setTag(floor);
        } else {
            place(panel, sprite("ui_stageselect_btn_unknownstage.png"), position);
        }
    }
    place(background, LevelRewardNode::create(), {50, 30}, anchor::kBottomLeft);

    BaseLayer::closeOnBack(panel, [this] { closeStagePanel(true); });
    // The panel takes the touches over the town, and one that ends outside the background shrinks
    // it away. The back key removes it at once.
    swallowTouches(panel)->ended = [this, background](const Touch& touch) {
        if (!background->containsWorldPoint(touch.location)) closeStagePanel(false);
    };
}

void TownsTolmLayer::closeStagePanel(bool atOnce) {
    skeleton_->setAnimation(kGuardIdleTrack, "default_3", true);
    if (atOnce) return discard(stagePanel_);
    stagePanel_->runAction(act::sequence({act::scaleTo(0.2f, 0), act::removeSelf()}));
}

// The guard's lines

void TownsTolmLayer::animBeginDuring() {
    TownsGateLayer::animBeginDuring();
    // A line is due every 10 seconds, while a bubble is told to go 5 seconds after it has finished
    // opening.
    schedule(kNextLineKey, Timing{.interval = 10, .delay = 5}, [this] { selShowGuardDialog(); });
    skeleton_->setEventListener([](const SkeletonEvent& event) {
        // Draws 0 or 1, so the crow is heard at about half of these events.
        if (event.name == "sound_1" && XqUtils::getRandomInt(0, 1) == 1) SoundController::PlaySoundWithType(kCrowSound);
    });
}

void TownsTolmLayer::leaveTheScene() {
    skeleton_->setEventListener({});
    // The timers stop before the bubble goes, because dismissGuardDialog uses bubble_ without a
    // check.
    unschedule(kEndLineKey);
    unschedule(kNextLineKey);
    discard(bubble_);
}

int TownsTolmLayer::drawGuardLine() const {
    if (!AnnouncementManager::getInstance()->noNewAnnouncements()) return kNewsLine;
    // Starting from the last line forces at least one draw, and the loop goes on until the line
    // differs, so no random line comes twice running. The range must hold more than one line, or
    // this would not end.
    int line = lastGuardLine_;
    while (line == lastGuardLine_) line = XqUtils::getRandomInt(kFirstGuardLine, kLastGuardLine);
    return line;
}

void TownsTolmLayer::selShowGuardDialog() {
    // The line is stored before the bubble is built: showGuardDialog reads its text from
    // lastGuardLine_, and the next draw compares against it.
    lastGuardLine_ = drawGuardLine();
    showGuardDialog();
}

void TownsTolmLayer::showGuardDialog() {
    playOnce(kGuardTalkTrack, "trigger_3");
    // A closing timer left from the bubble before would cut the new one short.
    unschedule(kEndLineKey);
    discard(bubble_);
    bubble_ = Skeleton::create("fx_entrancechat.json", "fx_entrancechat_sheet.atlas");
    place(this, bubble_, {-135, windowCentre().y + 350}, kFrontZ);
    bubble_->setAnimation(0, "text_show", false);
    // A step of zero seconds poses the new clip at once instead of on the next frame.
    bubble_->update(0);
    bubble_->setCompleteListener([this](const ClipEvent& ended) {
        // One listener serves both clips: the end of "text_show" starts the 5 seconds of reading
        // time, and the end of "text_out" hides the bubble. The hidden node stays until the next
        // line or leaveTheScene discards it.
        if (ended.clip == "text_show") {
            scheduleOnce(kEndLineKey, 5, [this] { dismissGuardDialog(); });
        } else {
            bubble_->setVisible(false);
        }
    });
    // The label hangs on the skeleton's slot, so it follows the bubble's movement; without that
    // slot the bubble stays empty.
    if (Node* area = bubble_->getSlotNode("textarea"))
        area->addChild(textLabel(localText(lastGuardLine_), guardLineScale(), {0, 0, 0}, {.wrap = 175}), 0, 1);
}

void TownsTolmLayer::dismissGuardDialog() { bubble_->setAnimation(0, "text_out", false); }
