/*
 * Lets the player choose one track, or none, for a place. showView builds one row per offered
 * track and a separate row without a track; a tap on a row's mark first runs the layer's callback,
 * which deselects the row chosen before, and then marks the new row and plays its track. Nothing
 * is stored while rows are being tried: confirm looks up the selected row and passes its resource
 * to the player, whereas cancel just stops the music and removes the layer. The rows are plain
 * pointers into page_, so both are replaced together.
 */
#include "Layer/home/RecordPickLayer.h"

#include "Layer/common/HomeWidgets.h"
#include "engine/render/Sprite.h"
#include "widgets/Builders.h"

using namespace engine;
using namespace record_looks;

RecordPickLayer* RecordPickLayer::create(std::shared_ptr<RecordData> place, std::function<void()> onDone) {
    return makeWithInit<RecordPickLayer>(std::move(place), std::move(onDone));
}

bool RecordPickLayer::init(std::shared_ptr<RecordData> shownPlace, std::function<void()> onDone) {
    BaseLayer::init();
    loadRecordSheets();
    place_ = std::move(shownPlace);
    onDone_ = std::move(onDone);
    place(this, dimmer(150), {});
    panel_ = place(this, sprite("ui_record_bg_paper_02.png"), windowCentre());
    showView();
    onTapEndingOutside(this, panel_, [this] { cancel(); });
    return true;
}

void RecordPickLayer::cancel() {
    player().stopMusic(player().audioId);
    removeFromParent();
}

void RecordPickLayer::onKeyReleased(Key key) {
    logKeyReleased("RecordPickLayer", key);
    if (key == Key::Back) cancel();
}

void RecordPickLayer::showView() {
    rows_.clear();
    discard(page_);
    page_ = place(panel_, Node::create(), {});
    page_->setContentSize(panel_->getContentSize());
    const RecordList offered = player().getUseListRecordData(*place_);
    auto* rows = Node::create();
    // Each row takes 100 and the padding 10, so 3 tracks make 310, which still fits the 340 high
    // view, and 4 make 410, which scrolls.
    ScrollView* list = place(page_, verticalList({400, 340}, rows, static_cast<float>(offered.size()) * 100 + 10),
                             {35, 97}, anchor::kBottomLeft);
    list->setDelegate(this);
    for (std::size_t i = 0; i < offered.size(); ++i) {
        auto* row = RecordPickCell::create(*place_, offered[i],
                                           whileAlive(this,
                                                      [this](RecordPickCell* chosen) {
                                                          for (RecordPickCell* other : rows_) {
                                                              // A selected row with the same key as the chosen one
                                                              // is passed over; any other selected row is stopped,
                                                              // which also clears its mark.
                                                              if (other != chosen && other->isSelected() &&
                                                                  other->track()->key != chosen->track()->key)
                                                                  other->stopSound();
                                                          }
                                                          // noneRow_ is assigned further down, which is early
                                                          // enough because the callback runs only on a tap.
                                                          if (noneRow_->isSelected()) noneRow_->stopSound();
                                                      }),
                                           list);
        place(rows, named(row, "pick" + offered[i]->key),
              {widthOf(row) / 2 + 3, -(10 + heightOf(row) / 2 + static_cast<float>(i) * 100)});
        rows_.push_back(row);
    }
    place(page_, textLabel(localText(554010), 0.7f, kPaperInk), {widthOf(page_) / 2, 453});
    // The row without a track stays out of rows_ and out of the scrolling list. Its own callback
    // therefore has to go through rows_, while the callback of the track rows has to handle
    // noneRow_ by itself.
    noneRow_ = RecordPickCell::create(*place_, nullptr,
                                      whileAlive(this,
                                                 [this](RecordPickCell*) {
                                                     for (RecordPickCell* row : rows_) {
                                                         if (row->isSelected()) row->stopSound();
                                                     }
                                                 }),
                                      nullptr);
    place(page_, named(noneRow_, "pick none"), {widthOf(page_) / 2, heightOf(page_) - 84});
    Button* confirmButton =
        pictureButton("ui_record_btn_determine.png", [this] { confirm(); },
                      {.disabled = "ui_record_btn_determine.png", .pressed = "ui_record_btn_determine.png"});
    place(page_, named(confirmButton, "confirm"), {widthOf(page_) / 2, 56}, 999);
}

void RecordPickLayer::confirm() {
    playTapSound();
    player().stopMusic(player().audioId);
    player().resetAudioId();
    // This value stands unless a track row is selected, so choosing noneRow_ needs no case of its
    // own.
    std::string chosen = RecordData::kNoTrack;
    for (const RecordPickCell* row : rows_) {
        if (row->isSelected()) {
            chosen = row->track()->resource;
            break;
        }
    }
    // The layer closes from inside the callback, not when the button is tapped. onDone_ may be
    // empty, and removal is the last step because the lines before it still use the layer.
    player().changeRecordData(place_->type, chosen, keepingAlive(this, [this] {
                                  if (onDone_) onDone_();
                                  player().stopMusic(player().audioId);
                                  removeFromParent();
                              }));
}

RecordPickCell* RecordPickCell::create(const RecordData& place, std::shared_ptr<RecordData> track,
                                       BeforeSelect beforeSelect, ScrollView* list) {
    return makeWithInit<RecordPickCell>(place, std::move(track), std::move(beforeSelect), list);
}

bool RecordPickCell::init(const RecordData& shownPlace, std::shared_ptr<RecordData> track, BeforeSelect beforeSelect,
                          ScrollView* list) {
    // Has to come first: the size of the cell and record_ are both read below, and track has been
    // moved from after this line.
    setUp(std::move(track), list, "ui_record_bg_paper_03.png");
    beforeSelect_ = std::move(beforeSelect);
    const float width = widthOf(this), middle = heightOf(this) / 2;
    // A track row starts selected when its key is the place's key; the row without a track starts
    // selected when the place's key is empty or "0". With the key "7", the row of track "7" is
    // marked and the trackless one is not. Only the flag is set, so opening the picker plays
    // nothing.
    selected_ = record_ ? record_->key == shownPlace.key : (shownPlace.key.empty() || shownPlace.key == "0");
    const std::string name = record_ ? localText(record_->name) : localText(554009);
    place(this, home::fitted(textLabel(name, 1, kPaperInk), 0.6f, {180, 40}), {106, middle}, anchor::kLeft);
    if (record_) {
        Sprite* disc = place(this, sprite("ui_record_cd_02.png"), {58, middle});
        placeCentred(disc, scaled(coverOf(*record_), 0.5f));
    } else {
        place(this, sprite("ui_record_point.png"), {58, middle});
    }
    mark_ = place(this, sprite("ui_record_bg_02.png"), {width - 60, middle});
    updateChangeView();
    listenForTaps();
    return true;
}

void RecordPickCell::tapped(Vec2 world) {
    // Only the mark at the right reacts; a tap elsewhere on the row is ignored.
    if (!mark_->containsWorldPoint(world)) return;
    playTapSound();
    // A second tap on the chosen row makes the tap sound but neither restarts the track nor
    // deselects it.
    if (selected_) return;
    // Must run before playSound: the callback stops the old row, and stopSound stops whatever
    // music the player's audioId names, which in the other order would be the new track.
    if (beforeSelect_) beforeSelect_(this);
    playSound();
}

void RecordPickCell::playSound() {
    selected_ = true;
    if (record_) {
        // The callback resets the stored audio id and leaves selected_ alone, so the row stays
        // chosen whatever becomes of the music.
        player().playAssignMusic(record_->resource, [](int, const std::string&) { player().resetAudioId(); });
    }
    updateChangeView();
}

void RecordPickCell::stopSound() {
    selected_ = false;
    // stopMusic is given audioId, so the id may be reset only after the stop.
    player().stopMusic(player().audioId);
    player().resetAudioId();
    updateChangeView();
}

void RecordPickCell::updateChangeView() {
    mark_->setFrameName(selected_ ? "ui_record_bg_03.png" : "ui_record_bg_02.png");
}
