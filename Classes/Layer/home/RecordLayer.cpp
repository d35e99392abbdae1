/*
 * Shows a two-tab panel over a dimmed screen and rebuilds the visible page from the player's
 * records whenever a tab is chosen or a refresh event arrives. Every rebuild goes through
 * switchTabToType, which stops the music, forgets the old cells, discards the page node and lets
 * one of the two page builders fill a new one. The cell vectors hold plain pointers into that
 * page, so they are good only until the next rebuild. Each cell gets a callback that stops the
 * other playing cells of its page, and closing asks the player for the current place's music
 * again.
 */
#include "Layer/home/RecordLayer.h"

#include "Layer/home/RecordCells.h"
#include "engine/render/Sprite.h"
#include "widgets/Builders.h"

using namespace engine;
using namespace record_looks;

namespace {

constexpr Color kTitleCream{255, 244, 208};
constexpr Size kSetUpView{500, 705}, kListView{500, 705};
// Steps between neighbouring cells. Both pages share the column step, but each has its own row
// step.
constexpr float kSlotColumn = 246, kSlotRow = 326, kTrackRow = 307;

}  // namespace

RecordLayer* RecordLayer::create() { return makeWithInit<RecordLayer>(); }

RecordLayer::~RecordLayer() { unloadRecordSheets(); }

bool RecordLayer::init() {
    BaseLayer::init();
    loadRecordSheets();
    place(this, dimmer(150), {});
    panel_ = place(this, sprite("ui_record_bg_01.png"), windowCentre());
    // The disabled picture is the look of the chosen tab: switchTabToType disables the button of
    // the page on show, which also keeps that tab from being tapped again.
    setUpTab_ = place(panel_,
                      pictureButton("ui_record_btn_lable_setup_gray.png", [this] { switchTabToFirstPage(); },
                                    {.disabled = "ui_record_btn_lable_setup.png", .pressedScale = 1}),
                      {142, 64}, 999);
    listTab_ = place(panel_,
                     pictureButton("ui_record_btn_lable_list_gray.png", [this] { switchTabToSecondPage(); },
                                   {.disabled = "ui_record_btn_lable_list.png", .pressedScale = 1}),
                     {142 + 174, 64}, 999);
    // Comes before the first page is built, so the page reads the records as this call leaves
    // them.
    player().checkUnlockMusics();
    switchTabToType();
    onTapEndingOutside(this, panel_, [this] { close(); });
    listen(RECORD_LAYER_EVENT, [this] {
        // Only the first tab fills slots_, so while the list is showing this loop has nothing to
        // go through.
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
    // Both vectors are emptied before the page goes, so no pointer to a discarded cell is left for
    // the callbacks to follow.
    slots_.clear();
    tracks_.clear();
    discard(page_);
    page_ = place(panel_, Node::create(), {});
    // The page builders place their titles by the page's width and height, so the size has to be
    // set before they run.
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
    // Two places share a row, rounded up: 5 places give (5 + 1) / 2 = 3 rows. An empty list still
    // counts as one row.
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
        // Cells fill left to right, then down. For i = 3 both column and row are 1, so the cell
        // sits 246 to the right of and 326 below the first one; y is negative because rows run
        // downwards from the origin.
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
    // Unlike the first page there is no minimum here, so without tracks the content is just the 10
    // of padding.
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
                               // Compares keys rather than cells, so a cell whose record has the
                               // same key as the started one is left playing.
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
    // The music is requested first, because removal can end the life of this layer.
    player().playNewMusic(player().currentPlace, false);
    removeFromParent();
}

void RecordLayer::onKeyReleased(Key key) {
    if (key == Key::Back) close();
}
