#include "Layer/home/RecordLayer.h"

#include <memory>

#include "Layer/common/HomeWidgets.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kTitleCream{255, 244, 208}, kPaperInk{50, 36, 5}, kUnlockedInk{47, 34, 5}, kLockedInk{136, 27, 28};
constexpr Size kSetUpView{500, 705}, kListView{500, 705};
constexpr float kSlotColumn = 246, kSlotRow = 326, kTrackRow = 307;
/// A cover turns round once in this time while its track plays.
constexpr float kTurnSeconds = 20;
constexpr int kTurning = 7;
const auto kSheets = {"record_ui.plist", "record_btn_ui.plist"};

RecordManager& player() { return *RecordManager::getInstance(); }

int placeTitle(int place) { return 554000 + place - 1; }

Sprite* coverOf(const RecordData& record) {
    return sprite(record.image.empty() ? "ui_record_btn_add.png" : record.image);
}

void turn(Sprite* cover, bool turning) {
    cover->stopActionByTag(kTurning);
    if (turning)
        cover->runAction(act::repeatForever(act::rotateBy(kTurnSeconds, 360)), kTurning);
    else
        cover->setRotation(0);
}

std::string nameOf(const RecordData& record) { return record.name == "0" ? localText(540004) : localText(record.name); }

}  // namespace

// What the cells share

Rect RecordCell::getClickRect() const {
    const ScrollView* list = list_.get();
    if (!list) return Rect({}, windowSize());
    return {list->getParent()->convertToWorldSpace(list->getPosition()), list->getViewSize()};
}

void RecordCell::listenForTaps() {
    const auto armed = std::make_shared<bool>(false);
    TouchListener* touches = addTouchListener(false);
    touches->began = [this, armed](const Touch& touch) {
        *armed = isShown() && containsWorldPoint(touch.location) && getClickRect().contains(touch.location);
        return *armed;
    };
    touches->moved = [armed](const Touch& touch) { *armed = *armed && !hasStrayed(touch); };
    touches->ended = [this, armed](const Touch& touch) {
        if (std::exchange(*armed, false)) tapped(touch.location);
    };
}

void RecordCell::playSound() {
    playing_ = true;
    player().playAssignMusic(record_->resource, whileAlive(this, [this](int, const std::string&) {
                                 player().resetAudioId();
                                 playing_ = false;
                                 updateChangeView();
                             }));
    updateChangeView();
}

void RecordCell::stopSound() {
    playing_ = false;
    player().stopMusic(player().audioId);
    player().resetAudioId();
    updateChangeView();
}

void RecordCell::updateChangeView() {
    if (!playButton_ || !cover_) return;
    playButton_->setFrameName(playing_ && canPreview() ? "ui_record_btn_stop.png" : "ui_record_btn_play.png");
    turn(cover_, playing_ && canPreview());
    playButton_->setVisible(canPreview());
}

void RecordCell::setUp(std::shared_ptr<RecordData> record, ScrollView* list, const char* background) {
    record_ = std::move(record);
    list_ = list;
    setAnchorPoint(anchor::kCentre);
    Sprite* picture = sprite(background);
    setContentSize(picture->getContentSize());
    placeCentred(this, picture);
}

// A place

RecordSetUpCell* RecordSetUpCell::create(std::shared_ptr<RecordData> place, BeforePreview beforePreview,
                                         ScrollView* list) {
    return makeWithInit<RecordSetUpCell>(std::move(place), std::move(beforePreview), list);
}

bool RecordSetUpCell::init(std::shared_ptr<RecordData> shownPlace, BeforePreview beforePreview, ScrollView* list) {
    setUp(std::move(shownPlace), list, "ui_record_pattern.png");
    beforePreview_ = std::move(beforePreview);
    const float width = widthOf(this), height = heightOf(this);
    place(this, home::fitted(titleLabel(localText(placeTitle(record_->type))), 0.7f, {145, 28}),
          {width / 2, height - 15.5f});
    Sprite* paper = place(this, sprite("ui_record_bg_paper.png"), {width / 2, 10}, anchor::kBottom);
    place(paper, home::fitted(textLabel(nameOf(*record_), 1, kPaperInk), 0.6f, {172, 24}),
          {widthOf(paper) / 2, heightOf(paper) - 30});
    place(this, sprite("ui_record_cd.png"), {width / 2, 158});
    cover_ = place(this, coverOf(*record_), {width / 2, 158});
    place(this, sprite("ui_record_pick.png"), {163, 149}, anchor::kBottomLeft);
    playButton_ = place(this, sprite("ui_record_btn_play.png"), {width / 2, 158});
    updateChangeView();
    listButton_ = place(this, sprite("ui_record_btn_list.png"), {width / 2, 51});
    listenForTaps();
    return true;
}

void RecordSetUpCell::tapped(Vec2 world) {
    if (cover_->containsWorldPoint(world)) {
        playTapSound();
        if (!record_->hasTrack()) return openRecordListLayer();
        if (playing_) return stopSound();
        if (beforePreview_) beforePreview_(this);
        return playSound();
    }
    if (listButton_->containsWorldPoint(world)) {
        playTapSound();
        openRecordListLayer();
    }
}

void RecordSetUpCell::openRecordListLayer() {
    events::post(RECORD_LAYER_EVENT);
    present(RecordPickLayer::create(record_, [] { events::post(RECORD_LAYER_REFRESH_EVENT); }));
}

// A track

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
    place(this, sprite("ui_record_cd.png"), {width / 2, 148});
    cover_ = place(this, coverOf(*record_), {width / 2, 148});
    place(this, sprite("ui_record_pick.png"), {150, 135}, anchor::kBottomLeft);
    playButton_ = place(this, sprite("ui_record_btn_play.png"), {width / 2, 148});
    updateChangeView();
    if (record_->unlocked)
        place(this, textLabel(localText(731017), 0.7f, kUnlockedInk), {width / 2, 45});
    else
        place(this, home::fitted(textLabel(localText(record_->des), 1, kLockedInk), 0.55f, {160, 40}), {width / 2, 45});
    listenForTaps();
    return true;
}

void RecordListCell::tapped(Vec2 world) {
    if (!playButton_->isVisible() || !cover_->containsWorldPoint(world)) return;
    playTapSound();
    if (!record_->unlocked) return;
    if (playing_) return stopSound();
    if (beforePreview_) beforePreview_(this);
    playSound();
}

// The screen

RecordLayer* RecordLayer::create() { return makeWithInit<RecordLayer>(); }

RecordLayer::~RecordLayer() { unloadSheets(kSheets); }

bool RecordLayer::init() {
    BaseLayer::init();
    loadSheets(kSheets);
    place(this, dimmer(150), {});
    panel_ = place(this, sprite("ui_record_bg_01.png"), windowCentre());
    setUpTab_ = place(panel_,
                      pictureButton("ui_record_btn_lable_setup_gray.png", [this] { switchTabToFirstPage(); },
                                    {.disabled = "ui_record_btn_lable_setup.png", .pressedScale = 1}),
                      {142, 64}, 999);
    listTab_ = place(panel_,
                     pictureButton("ui_record_btn_lable_list_gray.png", [this] { switchTabToSecondPage(); },
                                   {.disabled = "ui_record_btn_lable_list.png", .pressedScale = 1}),
                     {142 + 174, 64}, 999);
    player().checkUnlockMusics();
    switchTabToType();
    onTapOutside(this, panel_, [this] { close(); });
    listen(RECORD_LAYER_EVENT, [this] {
        for (RecordSetUpCell* slot : slots_) {
            if (slot->isPlaying()) slot->stopSound();
        }
    });
    listen(RECORD_LAYER_REFRESH_EVENT, [this] { switchTabToType(); });
    return true;
}

void RecordLayer::switchTabToFirstPage() {
    playTapSound();
    currentTab = 1;
    switchTabToType();
}

void RecordLayer::switchTabToSecondPage() {
    playTapSound();
    currentTab = 2;
    switchTabToType();
}

void RecordLayer::switchTabToType() {
    player().stopMusic(player().audioId);
    slots_.clear();
    tracks_.clear();
    discard(page_);
    page_ = place(panel_, Node::create(), {});
    page_->setContentSize(panel_->getContentSize());
    setUpTab_->setEnabled(currentTab != 1);
    listTab_->setEnabled(currentTab == 1);
    if (currentTab == 1)
        refreshFirstPage();
    else
        refreshSecondPage();
}

void RecordLayer::refreshFirstPage() {
    place(page_, titleLabel(localText(554007), 1, kTitleCream), {widthOf(page_) / 2, heightOf(page_) - 32});
    auto* rows = Node::create();
    const RecordList& places = player().places;
    const int rowCount = std::max<int>(1, static_cast<int>((places.size() + 1) / 2));
    ScrollView* list = place(page_, verticalList(kSetUpView, rows, static_cast<float>(rowCount) * kSlotRow + 10),
                             {71, 145}, anchor::kBottomLeft);
    list->setDelegate(this);
    for (std::size_t i = 0; i < places.size(); ++i) {
        auto* slot = RecordSetUpCell::create(places[i],
                                             whileAlive(this,
                                                        [this](RecordCell* started) {
                                                            for (RecordSetUpCell* other : slots_) {
                                                                if (other != started && other->isPlaying())
                                                                    other->stopSound();
                                                            }
                                                        }),
                                             list);
        const float column = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
        place(rows, named(slot, formatText("place%d", places[i]->type)),
              {column * kSlotColumn + widthOf(slot) / 2 + 5, -(10 + heightOf(slot) / 2 + row * kSlotRow)});
        slots_.push_back(slot);
    }
}

void RecordLayer::refreshSecondPage() {
    place(page_, titleLabel(localText(554008), 1, kTitleCream), {widthOf(page_) / 2, heightOf(page_) - 32});
    auto* rows = Node::create();
    const RecordList tracks = player().getListRecordData();
    const int rowCount = static_cast<int>((tracks.size() + 1) / 2);
    ScrollView* list = place(page_, verticalList(kListView, rows, static_cast<float>(rowCount) * kTrackRow + 10),
                             {71, 145}, anchor::kBottomLeft);
    list->setDelegate(this);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        auto* cell = RecordListCell::create(
            tracks[i],
            whileAlive(this,
                       [this](RecordCell* started) {
                           for (RecordListCell* other : tracks_) {
                               if (other->record().key != started->record().key && other->isPlaying())
                                   other->stopSound();
                           }
                       }),
            list);
        const float column = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
        place(rows, named(cell, "track" + tracks[i]->key),
              {column * kSlotColumn + widthOf(cell) / 2 + 17, -(10 + heightOf(cell) / 2 + row * kTrackRow)});
        tracks_.push_back(cell);
    }
}

void RecordLayer::close() {
    player().playNewMusic(player().currentPlace, false);
    removeFromParent();
}

void RecordLayer::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    takeBackKey();
    close();
}

// The picker

RecordPickLayer* RecordPickLayer::create(std::shared_ptr<RecordData> place, std::function<void()> onDone) {
    return makeWithInit<RecordPickLayer>(std::move(place), std::move(onDone));
}

bool RecordPickLayer::init(std::shared_ptr<RecordData> shownPlace, std::function<void()> onDone) {
    BaseLayer::init();
    loadSheets(kSheets);
    place_ = std::move(shownPlace);
    onDone_ = std::move(onDone);
    place(this, dimmer(150), {});
    panel_ = place(this, sprite("ui_record_bg_paper_02.png"), windowCentre());
    showView();
    onTapOutside(this, panel_, [this] {
        player().stopMusic(player().audioId);
        removeFromParent();
    });
    return true;
}

void RecordPickLayer::showView() {
    rows_.clear();
    discard(page_);
    page_ = place(panel_, Node::create(), {});
    page_->setContentSize(panel_->getContentSize());
    const RecordList offered = player().getUseListRecordData(*place_);
    auto* rows = Node::create();
    ScrollView* list = place(page_, verticalList({400, 340}, rows, static_cast<float>(offered.size()) * 100 + 10),
                             {35, 97}, anchor::kBottomLeft);
    list->setDelegate(this);
    for (std::size_t i = 0; i < offered.size(); ++i) {
        auto* row = RecordPickCell::create(*place_, offered[i],
                                           whileAlive(this,
                                                      [this](RecordPickCell* chosen) {
                                                          for (RecordPickCell* other : rows_) {
                                                              if (other != chosen && other->isSelected() &&
                                                                  other->track()->key != chosen->track()->key)
                                                                  other->stopSound();
                                                          }
                                                          if (noneRow_->isSelected()) noneRow_->stopSound();
                                                      }),
                                           list);
        place(rows, named(row, "pick" + offered[i]->key),
              {widthOf(row) / 2 + 3, -(10 + heightOf(row) / 2 + static_cast<float>(i) * 100)});
        rows_.push_back(row);
    }
    place(page_, textLabel(localText(554010), 0.7f, kPaperInk), {widthOf(page_) / 2, 453});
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
    std::string chosen = RecordData::kNoTrack;
    for (const RecordPickCell* row : rows_) {
        if (row->isSelected()) {
            chosen = row->track()->resource;
            break;
        }
    }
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
    setUp(std::move(track), list, "ui_record_bg_paper_03.png");
    beforeSelect_ = std::move(beforeSelect);
    const float width = widthOf(this), middle = heightOf(this) / 2;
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
    if (!mark_->containsWorldPoint(world)) return;
    playTapSound();
    if (selected_) return;
    if (beforeSelect_) beforeSelect_(this);
    playSound();
}

void RecordPickCell::playSound() {
    selected_ = true;
    if (record_) {
        player().playAssignMusic(record_->resource, [](int, const std::string&) { player().resetAudioId(); });
    }
    updateChangeView();
}

void RecordPickCell::stopSound() {
    selected_ = false;
    player().stopMusic(player().audioId);
    player().resetAudioId();
    updateChangeView();
}

void RecordPickCell::updateChangeView() {
    mark_->setFrameName(selected_ ? "ui_record_bg_03.png" : "ui_record_bg_02.png");
}
