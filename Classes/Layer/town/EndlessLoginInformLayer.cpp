/*
 * Shows the daily dungeon's cards on a wooden panel and, over it, the stages of a chosen card. Two
 * events from the cards drive it: a timed card that ran out rebuilds the panel's contents, and a
 * chosen card opens the stage list. stageList_ tells which list is in front, so that a tap outside
 * or the Back key closes the stages first and the whole screen next. The picture sheets are loaded
 * in init and unloaded by the destructor.
 */
#include "Layer/town/EndlessLoginInformLayer.h"

#include "Layer/common/BaseLayer.h"
#include "Layer/town/EndlessCell.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr std::initializer_list<const char*> kSheets{"ui_modeselect_sheet.plist", "ui_stageselect_sheet.plist",
                                                     "ui_daily_sheet.plist"};
constexpr int kCardsGuide = 1000035;
constexpr Size kCardWindow{522, 727};
constexpr Color kScoreInk{254, 238, 198};

void guideToCards() {
    if (!DataController::getIsFinishGuide(kCardsGuide) && DataController::getDailyDuplicateSwitch())
        screens().showGuide(kCardsGuide, {});
}

/// Swallows every touch, and runs `action` for a tap that begins outside the first area and ends outside the second.
void onTapBeyond(Node* owner, Rect beginArea, HitTest inEndArea, std::function<void()> action) {
    // The predicate given to onTap judges where the touch begins; the wrapped ended handler judges
    // where it ends. A drag from the board to the outside, or the other way, therefore closes
    // nothing.
    TouchListener* listener = onTap(
        owner, [beginArea](Vec2 point) { return !beginArea.contains(point); }, std::move(action));
    listener->swallows = true;
    listener->ended = [inEndArea = std::move(inEndArea), tap = listener->ended](const Touch& touch) {
        if (!inEndArea(touch.location)) tap(touch);
    };
}

}  // namespace

EndlessLoginInformLayer::~EndlessLoginInformLayer() { unloadSheets(kSheets); }

bool EndlessLoginInformLayer::init() {
    // The Back key does what a tap beside the front list does: it closes the stage list, or else the screen.
    BaseLayer::closeOnBack(this, [this] {
        if (stageList_)
            discard(stageList_);
        else
            close();
    });
    // The sheets must be loaded before the first sprite is made from them.
    loadSheets(kSheets);
    playTapSound();
    addChild(dimmer(150));
    panel_ = place(this, sprite("ui_daily_wood.png"), windowCentre());
    refreshView();
    // This must run before the panel is shrunk for its opening, because the end area is taken from
    // the panel's bounding box at full size.
    closeOnTapOutside();
    listen(kEndlessRefreshEvent, [this] { refreshView(); });
    // The event carries the card's type as an int, which is turned back into the enum here.
    listen(kEndlessStageEvent,
           [this](const Event& event) { showSelectStageNode(ENDLESS_CELL_TYPE{event.value<int>()}); });

    panel_->setScale(0.01f);
    // The guide waits for the last step, when the panel has reached its full size.
    panel_->runAction(act::sequence(
        {act::scaleTo(0.2f, 1.05f), act::scaleTo(0.1f, 0.95f), act::scaleTo(0.1f, 1), act::call(guideToCards)}));
    return true;
}

void EndlessLoginInformLayer::closeOnTapOutside() {
    constexpr Size kBoard{518, 911};
    const Rect beginArea{windowCentre() + Vec2{61 - 360, 144 - 568}, kBoard};
    const Rect endArea{panel_->getBoundingBox().origin + Vec2{61, 75}, kBoard};
    onTapBeyond(
        this, beginArea, [endArea](Vec2 point) { return endArea.contains(point); },
        [this] {
            // While the stages are open, this tap is left to the stage list's own listener.
            if (!stageList_) close();
        });
}

void EndlessLoginInformLayer::close() {
    if (closing_) return;
    // Never reset, as the layer is removed once the panel has shrunk.
    closing_ = true;
    panel_->runAction(act::sequence({act::scaleTo(0.2f, 0), act::call([this] { removeFromParent(); })}));
}

// The cards

void EndlessLoginInformLayer::refreshView() {
    // Everything on the panel is built anew, so a card whose time is up drops out. An open stage
    // list stays, as it hangs on the layer and not on the panel.
    panel_->removeAllChildren();
    addScoreRow(placeCentred(panel_, sprite("ui_daily_stone.png"), 10));
    addCards();
    // Added after the cards to lie over the ends of the list, which reaches from y 212 to 212 +
    // 727 = 939.
    for (const auto& [mask, y] : {std::pair{"ui_daily_occlusion_01.png", 905}, {"ui_daily_occlusion_02.png", 212}})
        place(panel_, sprite(mask), {71, y}, anchor::kBottomLeft);
}

void EndlessLoginInformLayer::addCards() {
    Node* rows = Node::create();
    float depth = 20;
    // Places a card below the last one and moves depth on by a fixed step, not by the card's own
    // height. With both timed cards the tops lie at 20, 309, 613 and 871, and depth ends at 1129,
    // the length of the scrolled content. Without them it ends at 536, less than the window's 727.
    const auto stack = [&](ENDLESS_CELL_TYPE type, float height) {
        EndlessCell* card = EndlessCell::create(type);
        place(rows, card, {kCardWindow.width / 2, -depth - heightOf(card) / 2});
        depth += height;
        return card;
    };
    if (EndlessCell::secondsLeft(ENDLESS_CELL_TYPE::Gold) > 0) stack(ENDLESS_CELL_TYPE::Gold, 289);
    if (EndlessCell::secondsLeft(ENDLESS_CELL_TYPE::Equipment) > 0) stack(ENDLESS_CELL_TYPE::Equipment, 304);
    stack(ENDLESS_CELL_TYPE::Normal, 258);
    EndlessCell* hard = stack(ENDLESS_CELL_TYPE::Hard, 258);

    // The cover is always made and shown only while no hard stage is open. Its tag lets the card
    // scale it along with the banner when pressed.
    Node* cover = placeCentred(hard, sprite("ui_modeselect_banner_mode_cover.png"));
    cover->setTag(EndlessCell::kCoverTag);
    cover->setVisible(EndlessCell::openStages(ENDLESS_CELL_TYPE::Hard) == 0);
    place(panel_, verticalList(kCardWindow, rows, depth), {59, 212});
}

void EndlessLoginInformLayer::addScoreRow(Node* stone) {
    const Vec2 middle{widthOf(panel_) / 2, 144};
    place(stone, textLabel(localText(513072), 1, kScoreInk), middle - Vec2{50, 0});
    const Node* icon = place(stone, sprite("symbol_gaming_daily.png"), middle + Vec2{65, 0});
    // Starts 10 to the right of the icon's measured edge, so the number keeps clear of it whatever
    // its length.
    place(stone, textLabel(std::to_string(GameController::getEndlessScore()), 1, kScoreInk),
          {icon->getBoundingBox().maxX() + 10, middle.y}, anchor::kLeft);
}

// The stages

void EndlessLoginInformLayer::showSelectStageNode(ENDLESS_CELL_TYPE card) {
    // An earlier list goes first, so two never lie on each other.
    discard(stageList_);
    stageList_ = place(this, Node::create(), {}, zorder::kScreen);
    Node* background = place(stageList_, sprite("ui_stageselect_bg_01.png"), windowCentre());
    const Size size = background->getContentSize();
    place(stageList_, sprite(EndlessCell::iconOf(card)), windowCentre() + Vec2{140, size.height / 2 - 170},
          zorder::kScreen);

    const int open = EndlessCell::openStages(card);
    const bool isHard = card == ENDLESS_CELL_TYPE::Hard;
    // The normal card lists all its stages, the closed ones as unknown; another card with none
    // open gets an empty list.
    const int stages = card == ENDLESS_CELL_TYPE::Normal || open > 0 ? kEndlessStages : 0;
    Node* rows = Node::create();
    float depth = 36.5f;
    // Rows stand 63 apart, at depths 36.5, 99.5, 162.5 and so on. The value after the last row
    // becomes the length of the list.
    for (int stage = 1; stage <= stages; ++stage, depth += 63) {
        const Vec2 position{size.width / 2, -depth};
        if (stage <= open) {
            // Hard stages are numbered after the normal ones, so hard stage 1 is difficulty
            // kEndlessStages + 1.
            place(rows, DifficultBtnCell::create(isHard ? kEndlessStages + stage : stage), position);
        } else {
            place(rows, sprite("ui_stageselect_btn_unknownstage.png"), position);
        }
    }
    place(background, verticalList({size.width, 650}, rows, depth), {0, 62});

    onTapBeyond(
        stageList_, {{71, 169}, size}, [background](Vec2 point) { return background->containsWorldPoint(point); },
        [this] { discard(stageList_); });
}
