/*
 * Builds the record player's two kinds of cell, one for a place and one for a track, on a common
 * base that handles touches, the disc and the preview. A touch that starts and ends as a tap
 * reaches the cell's own tapped(), which starts or stops the preview or opens the track picker.
 * Starting and stopping set playing_ and then call updateChangeView, which derives the button and
 * the turning cover from it. The cells share one RecordManager and its audio id, so beforePreview_
 * is called before a start to let the owner react first.
 */
#include "Layer/home/RecordCells.h"

#include <memory>

#include "Layer/common/HomeWidgets.h"
#include "Layer/home/RecordPickLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "widgets/Builders.h"

using namespace engine;
using namespace record_looks;

namespace record_looks {

RecordManager& player() { return *RecordManager::getInstance(); }

void loadRecordSheets() { loadSheets({"record_ui.plist", "record_btn_ui.plist"}); }

void unloadRecordSheets() { unloadSheets({"record_ui.plist", "record_btn_ui.plist"}); }

Sprite* coverOf(const RecordData& record) {
    return sprite(record.image.empty() ? "ui_record_btn_add.png" : record.image);
}

}  // namespace record_looks

namespace {

constexpr Color kUnlockedInk{47, 34, 5}, kLockedInk{136, 27, 28};
/// A cover turns round once in this time while its track plays.
constexpr float kTurnSeconds = 20;
constexpr int kTurning = 7;

// Places count from 1, so place 1 takes text 554000 and place 3 takes 554002.
int placeTitle(int place) { return 554000 + place - 1; }

// Stopping the tagged action first keeps repeated calls from stacking turns, which would speed the
// cover up. A cover that no longer turns goes back upright.
void turn(Sprite* cover, bool turning) {
    cover->stopActionByTag(kTurning);
    if (turning)
        cover->runAction(act::repeatForever(act::rotateBy(kTurnSeconds, 360)), kTurning);
    else
        cover->setRotation(0);
}

// A name of "0" is a marker, not a text id, and is replaced by a fixed text.
std::string nameOf(const RecordData& record) { return record.name == "0" ? localText(540004) : localText(record.name); }

}  // namespace

// The list's position is relative to its parent, so the parent converts it to the world. The
// result is the visible window and not the longer scrolled content.
Rect RecordCell::getClickRect() const {
    const ScrollView* list = list_.get();
    if (!list) return Rect({}, windowSize());
    return {list->getParent()->convertToWorldSpace(list->getPosition()), list->getViewSize()};
}

void RecordCell::listenForTaps() {
    // The three handlers are separate lambdas, so they share the flag through a pointer.
    const auto armed = std::make_shared<bool>(false);
    TouchListener* touches = addTouchListener(false);
    touches->began = [this, armed](const Touch& touch) {
        *armed = isShown() && containsWorldPoint(touch.location) && getClickRect().contains(touch.location);
        // Returning false leaves the touch unclaimed. This also covers a cell that is scrolled
        // partly out of the list: its hidden part takes no taps.
        return *armed;
    };
    // Once the finger has strayed the flag stays false until the next touch begins, so dragging
    // away and back is no tap.
    touches->moved = [armed](const Touch& touch) { *armed = *armed && !hasStrayed(touch); };
    touches->ended = [this, armed](const Touch& touch) {
        if (std::exchange(*armed, false)) tapped(touch.location);
    };
}

void RecordCell::playSound() {
    playing_ = true;
    // Runs when the track ends by itself. whileAlive ties it to the cell, since the list may be
    // rebuilt while the track still plays.
    player().playAssignMusic(record_->resource, whileAlive(this, [this](int, const std::string&) {
                                 player().resetAudioId();
                                 playing_ = false;
                                 updateChangeView();
                             }));
    updateChangeView();
}

void RecordCell::stopSound() {
    playing_ = false;
    // The id has to reach stopMusic before resetAudioId drops it.
    player().stopMusic(player().audioId);
    player().resetAudioId();
    updateChangeView();
}

// Does nothing until placeDisc has made both the cover and the button. playing_ alone is not
// enough: a cell that can't be previewed shows no button and keeps its cover still.
void RecordCell::updateChangeView() {
    if (!playButton_ || !cover_) return;
    playButton_->setFrameName(playing_ && canPreview() ? "ui_record_btn_stop.png" : "ui_record_btn_play.png");
    turn(cover_, playing_ && canPreview());
    playButton_->setVisible(canPreview());
}

// Must come first in a cell's init: the later steps place things by the size taken here from the
// background, and canPreview reads the record.
void RecordCell::setUp(std::shared_ptr<RecordData> record, ScrollView* list, const char* background) {
    record_ = std::move(record);
    list_ = list;
    setAnchorPoint(anchor::kCentre);
    Sprite* picture = sprite(background);
    setContentSize(picture->getContentSize());
    placeCentred(this, picture);
}

// Children are added from back to front, so the cover lies on the disc and the pick arm and button
// lie over the cover. The closing call sets the button's first look.
void RecordCell::placeDisc(float y, Vec2 pickCorner) {
    const float middle = widthOf(this) / 2;
    place(this, sprite("ui_record_cd.png"), {middle, y});
    cover_ = place(this, coverOf(*record_), {middle, y});
    place(this, sprite("ui_record_pick.png"), pickCorner, anchor::kBottomLeft);
    playButton_ = place(this, sprite("ui_record_btn_play.png"), {middle, y});
    updateChangeView();
}

RecordSetUpCell* RecordSetUpCell::create(std::shared_ptr<RecordData> place, BeforePreview beforePreview,
                                         ScrollView* list) {
    return makeWithInit<RecordSetUpCell>(std::move(place), std::move(beforePreview), list);
}

// The parameter is not called place, because that name would hide the place() helper used
// throughout the body.
bool RecordSetUpCell::init(std::shared_ptr<RecordData> shownPlace, BeforePreview beforePreview, ScrollView* list) {
    setUp(std::move(shownPlace), list, "ui_record_pattern.png");
    beforePreview_ = std::move(beforePreview);
    const float width = widthOf(this), height = heightOf(this);
    place(this, home::fitted(titleLabel(localText(placeTitle(record_->type))), 0.7f, {145, 28}),
          {width / 2, height - 15.5f});
    Sprite* paper = place(this, sprite("ui_record_bg_paper.png"), {width / 2, 10}, anchor::kBottom);
    place(paper, home::fitted(textLabel(nameOf(*record_), 1, kPaperInk), 0.6f, {172, 24}),
          {widthOf(paper) / 2, heightOf(paper) - 30});
    placeDisc(158, {163, 149});
    listButton_ = place(this, sprite("ui_record_btn_list.png"), {width / 2, 51});
    listenForTaps();
    return true;
}

void RecordSetUpCell::tapped(Vec2 world) {
    if (cover_->containsWorldPoint(world)) {
        playTapSound();
        // A place without a track has nothing to play, so its cover works as a second way into the
        // picker.
        if (!record_->hasTrack()) return openRecordListLayer();
        if (playing_) return stopSound();
        // The owner is told before the new track starts, while the player still holds the state of
        // the earlier one.
        if (beforePreview_) beforePreview_(this);
        return playSound();
    }
    if (listButton_->containsWorldPoint(world)) {
        playTapSound();
        openRecordListLayer();
    }
}

// The picker receives the shared record itself, not a copy. One event goes out before it is
// presented, and the callback given to it posts the other, so listeners need not know the picker.
void RecordSetUpCell::openRecordListLayer() {
    events::post(RECORD_LAYER_EVENT);
    present(RecordPickLayer::create(record_, [] { events::post(RECORD_LAYER_REFRESH_EVENT); }));
}

RecordListCell* RecordListCell::create(std::shared_ptr<RecordData> track, BeforePreview beforePreview,
                                       ScrollView* list) {
    return makeWithInit<RecordListCell>(std::move(track), std::move(beforePreview), list);
}

bool RecordListCell::init(std::shared_ptr<RecordData> track, BeforePreview beforePreview, ScrollView* list) {
    setUp(std::move(track), list, "ui_record_bg_paper.png");
    beforePreview_ = std::move(beforePreview);
    const float width = widthOf(this), height = heightOf(this);
    place(this, home::fitted(textLabel(localText(record_->name), 1, kPaperInk), 0.6f, {172, 24}),
          {width / 2, height - 30});
    placeDisc(148, {150, 135});
    // The line is chosen once, when the cell is built. A track unlocked later needs a new cell to
    // lose its condition text.
    if (record_->unlocked)
        place(this, textLabel(localText(731017), 0.7f, kUnlockedInk), {width / 2, 45});
    else
        place(this, home::fitted(textLabel(localText(record_->des), 1, kLockedInk), 0.55f, {160, 40}), {width / 2, 45});
    listenForTaps();
    return true;
}

void RecordListCell::tapped(Vec2 world) {
    // The button's visibility follows canPreview, so a locked track ignores the tap without even a
    // sound.
    if (!playButton_->isVisible() || !cover_->containsWorldPoint(world)) return;
    playTapSound();
    if (!record_->unlocked) return;
    if (playing_) return stopSound();
    if (beforePreview_) beforePreview_(this);
    playSound();
}
