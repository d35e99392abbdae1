/*
 * Scrambles one randomly drawn picture over a grid and lets the player exchange pieces until it is
 * whole or the moves run out. contents_ decides which piece lies where, and settle brings the
 * nodes into line with it. Touches build up a selection of two cells, by taps or by a drag; the
 * release exchanges them and checks for the end. The cells must be filled before the view is
 * created, since settle reads them.
 */
#include "Layer/events/JigsawPuzzleGameLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/XqUtils.h"
#include "managers/events/EventRules.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr int kRulesText = 700115;
// The puzzle names its count in a text of its own, not one of the text table.
constexpr const char* kMovesLeftCaption = "剩余次数";

enum Outcome { kRestored, kFailed };
enum Depth { kPieceZ = 0, kSecondFrameZ = 98, kFirstFrameZ = 99, kDraggedZ = 100, kFrontZ = 999 };

// Cell 5 is column 2 of row 1: 112 + 366 = 478 across and 472 - 183 = 289 up.
Vec2 centreOf(int cell) { return {112 + 183 * (cell % kColumns), 472 - 183 * (cell / kColumns)}; }

void showFrame(Node* frame, std::optional<int> cell) {
    frame->setVisible(cell.has_value());
    if (cell) frame->setPosition(centreOf(*cell));
}

}  // namespace

JigsawPuzzleGameLayer::JigsawPuzzleGameLayer() : EventGameLayer("ui_spell.plist") {
    const Table pictures = Table::load("spellGame.plist");
    picture_ = pictures[XqUtils::getRandomInt(1, pictures.size()) - 1];
}

bool JigsawPuzzleGameLayer::init() {
    if (picture_["picture"].size() != kCells || !EventGameLayer::init()) return false;
    initGameData();
    createView();
    return true;
}

/// The first piece never starts at home, so the picture is never whole to begin with.
void JigsawPuzzleGameLayer::initGameData() {
    const std::vector<int> cells = createRundomNumber(kCells, true);
    for (int piece = 0; piece < kCells; ++piece) contents_[cells[piece]] = piece;
}

void JigsawPuzzleGameLayer::createView() {
    board_ = createBoard(kRulesText, kMovesLeftCaption, movesLeft);
    inset_ = place(board_, sprite("ui_minigame_deep.png"), {widthOf(board_) / 2, 30}, anchor::kBottom, kFrontZ);
    firstFrame_ = place(inset_, sprite("ui_minigame_selection.png"), {}, kFirstFrameZ);
    secondFrame_ = place(inset_, sprite("ui_minigame_selection.png"), {}, kSecondFrameZ);
    // Comes after the frames, which settle hides through select.
    createJigsawPuzzle();
}

void JigsawPuzzleGameLayer::createJigsawPuzzle() {
    for (int piece = 0; piece < kCells; ++piece)
        pieces_[piece] = place(inset_, sprite(picture_["picture"][piece].asString()), {});
    settle();
}

// The grid

JigsawPuzzleGameLayer::Cell JigsawPuzzleGameLayer::cellAt(const Touch& touch, Cell except) const {
    const Vec2 point = inset_->convertToNodeSpace(touch.location);
    for (int cell = 0; cell < kCells; ++cell) {
        // Measured around the cell's centre, not the node's position, so a dragged piece does not
        // carry its cell along.
        const Size size = pieceIn(cell)->getContentSize();
        if (cell != except && Rect{centreOf(cell) - size.centre(), size}.contains(point)) return cell;
    }
    return {};
}

void JigsawPuzzleGameLayer::select(Cell first, Cell second) {
    showFrame(firstFrame_, first_ = first);
    showFrame(secondFrame_, second_ = second);
}

void JigsawPuzzleGameLayer::exchange(int one, int other) {
    // A second tap on the chosen piece arrives here with both cells equal; it costs no move, and
    // settle drops the selection.
    if (one != other) showTriesLeft(--movesLeft);
    std::swap(contents_[one], contents_[other]);
    settle();
}

void JigsawPuzzleGameLayer::settle() {
    for (int cell = 0; cell < kCells; ++cell) {
        pieceIn(cell)->setPosition(centreOf(cell));
        pieceIn(cell)->setZOrder(kPieceZ);
    }
    select({}, {});
}

void JigsawPuzzleGameLayer::chackGameOverAndResult() {
    // Whole means 0 to 8 in order, as piece i belongs in cell i. It counts even when the last move
    // brought it about.
    const bool restored = std::ranges::is_sorted(contents_);
    if (!restored && movesLeft > 0) return;
    // Turns away new touches while the closing clip plays; finish waits for its end.
    over_ = true;
    const int trend = picture_["result"][restored ? kRestored : kFailed].asInt();
    placeCentred(inset_, passingEffect("spell_anime", "spell_complete", 1, [this, trend] { finish(trend); }), kFrontZ);
}

// Touches

bool JigsawPuzzleGameLayer::onTouchBegan(const Touch& touch) {
    if (over_) return false;
    dragging_ = false;
    if (const Cell cell = cellAt(touch)) {
        if (!first_)
            select(cell, {});
        else if (!second_)
            select(first_, cell);
        else
            logInfo("JigsawPuzzleGameLayer  onTouchBegan error ");
    }
    return true;
}

void JigsawPuzzleGameLayer::onTouchMoved(const Touch& touch) {
    dragging_ = dragging_ || hasStrayed(touch);
    if (!dragging_ || !first_) return;
    // A drag begun with another piece already chosen moves the piece under the finger: with cell 2
    // chosen and a drag from 5, 5 becomes the first and 2 is let go.
    if (second_) select(second_, {});
    pieceIn(*first_)->setPosition(inset_->convertToNodeSpace(touch.location));
    pieceIn(*first_)->setZOrder(kDraggedZ);
    showFrame(secondFrame_, cellAt(touch, first_));
}

void JigsawPuzzleGameLayer::onTouchEnded(const Touch& touch) {
    if (!hasStrayed(touch) && !board_->containsWorldPoint(touch.location)) {
        if (dragging_) settle();
        return askToLeave([this] { finish(picture_["result"][kFailed].asInt()); });
    }
    // After a first tap the finger is still on first_, which cellAt leaves out, so there is no
    // target and the selection stays for the second tap.
    if (const Cell target = second_ ? second_ : cellAt(touch, first_); first_ && target)
        exchange(*first_, *target);
    else if (dragging_)
        settle();
    chackGameOverAndResult();
    playTapSound();
}

void JigsawPuzzleGameLayer::onTouchCancelled(const Touch&) { settle(); }
