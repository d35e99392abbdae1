/*
 * Deals a deck in which each prize slot fills two cards, and lets the player turn them for a
 * limited number of flips. A tap enters turn, which spends a flip and, on the second card of a
 * try, compares the prizes and hands both cards to takePair or turnBack. A win is booked at once,
 * while clips and the freeing of cards follow as delayed actions. Each try ends in endIfOver,
 * which closes the game when the flips or the pairs run out.
 */
#include "Layer/events/FlipPokerGameLayer.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "managers/events/EventRules.h"
#include "managers/events/TolmEventManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kPairs = kCardPairs;
constexpr int kColumns = 4;
constexpr int kRulesText = 700114;
constexpr int kFlipsLeftText = 700116;
constexpr Color kCaptionColor{50, 44, 56};

// Seconds after the tap.
constexpr float kFaceUpAt = 0.3333f;
constexpr float kVerdictAt = 0.8333f;
constexpr float kFaceDownAt = 1.1111f;
constexpr float kGoneAt = 1.5f;
// The last moment of a try: only then is a prize shown or a card made tappable again, after the
// changes to its faces.
constexpr float kTryOverAt = 1.8333f;

constexpr float kSettlementDelay = 0.5f;

}  // namespace

bool FlipPokerGameLayer::init() {
    initGameData();
    if (deck_.empty() || !EventGameLayer::init()) return false;
    initView();
    return true;
}

// Draws slots at random and passes over one that has been dealt twice, until the deck holds two
// cards of each: 3 slots give 6 cards. An empty award pool leaves the deck empty, which init
// refuses. The three lists are read at the same index, so they must run in parallel.
void FlipPokerGameLayer::initGameData() {
    const int slots = std::min(kPairs, config_["award_pool"].size());
    const std::vector<int> order = createRundomNumber(slots);
    std::vector<int> dealt(slots, 0);
    while (std::ssize(deck_) < 2 * slots) {
        const int drawn = random::between(0, slots - 1);
        if (dealt[drawn] == 2) continue;
        ++dealt[drawn];
        const int slot = order[drawn];
        deck_.push_back({config_["award_pool"][slot].asInt(), config_["icon_pool"][slot].asString(),
                         localText(config_["text"][slot].asString())});
    }
}

void FlipPokerGameLayer::initView() {
    board_ = createBoard(kRulesText, localText(kFlipsLeftText), flipsLeft);
    Node* shelf = place(board_, sprite("ui_minigame_lower.png"), pointOn(board_, 0.5f, 0));
    for (int box = 0; box < kPairs; ++box)
        prizeBoxes_.push_back(place(shelf, sprite("ui_minigame_box.png"), {70 + 96 * box, heightOf(shelf) / 2}));
    createFlipPoker();
}

void FlipPokerGameLayer::createFlipPoker() {
    for (int i = 0; i < std::ssize(deck_); ++i) {
        Card& card = deck_[i];
        const std::string number = std::to_string(i);
        // Rows of four from the top left: card 5 is in column 1 of row 1, at 100 + 130 = 230 and
        // 517 - 165 = 352.
        card.node = place(board_, named(Node::create(), "pokerNode" + number),
                          {100 + 130 * (i % kColumns), 517 - 165 * (i / kColumns)});
        card.back = place(card.node,
                          pictureButton("ui_minigame_cardback.png", [this, i] { turn(i); }, {.pressedScale = 1}), {});
        card.back->setName("pokerBtn" + number);

        card.face =
            place(card.node, hidden(named(sprite("ui_minigame_cardface1.png"), "pokerContentSprite" + number)), {});
        const float middle = widthOf(card.face) / 2;
        place(card.face, scaled(sprite(card.picture), 0.9f), {middle, 103});
        place(card.face, fittedText(card.caption, kCaptionColor, {57, 37}), {middle, 37});
        placeCentred(card.face, sprite("ui_minigame_cardback2.png"));
    }
}

Node* FlipPokerGameLayer::createFlipAnimation(std::string_view clip, bool loop, bool removeWhenDone) {
    Skeleton* animation = (loop ? loopingSkeleton : playingSkeleton)("flipcard_anime", clip, 1);
    if (removeWhenDone)
        animation->setCompleteListener([animation](const ClipEvent&) { animation->removeFromParent(); });
    return animation;
}

// Playing

void FlipPokerGameLayer::turn(int index) {
    // The delayed actions hold references and pointers to cards, so deck_ must not be resized
    // after it is dealt.
    Card& card = deck_[index];
    if (!card.tappable || flipsLeft < 1) return;
    // Taken pairs never get this back; turnBack returns it to the others when their try is over.
    card.tappable = false;
    showTriesLeft(--flipsLeft);

    (firstPick == kNoPick ? firstPick : secondPick) = index;
    if (secondPick != kNoPick) {
        if (deck_[firstPick].prize == deck_[secondPick].prize)
            takePair(firstPick, secondPick);
        else
            turnBack(firstPick, secondPick);
        // Cleared before the clips have run, so the next try may begin while these two cards are
        // still moving.
        firstPick = secondPick = kNoPick;
    }

    animate(card, "flipcard_back_front");
    runAction(act::after(kFaceUpAt, [&card] { card.face->setVisible(true); }));
    playTapSound();
}

void FlipPokerGameLayer::animate(const Card& card, std::string_view clip) {
    card.node->addChild(createFlipAnimation(clip));
    card.back->setVisible(false);
    card.face->setVisible(false);
}

void FlipPokerGameLayer::takePair(int first, int second) {
    for (const Card* card : {&deck_[first], &deck_[second]}) {
        runAction(act::after(kVerdictAt, [card] { card->node->addChild(createFlipAnimation("flipcard_match")); }));
        runAction(act::after(kGoneAt, [card] { card->face->setVisible(false); }));
    }
    wonResults.push_back(deck_[first].prize);
    ++pairsFound;
    runAction(act::after(kTryOverAt, [this, second] {
        showPrize(deck_[second].picture);
        endIfOver();
    }));
}

void FlipPokerGameLayer::turnBack(int first, int second) {
    for (const Card* card : {&deck_[first], &deck_[second]}) {
        runAction(act::after(kVerdictAt, [card] { animate(*card, "flipcard_front_back"); }));
        runAction(act::after(kFaceDownAt, [card] { card->back->setVisible(true); }));
    }
    runAction(act::after(kTryOverAt, [this, first, second] {
        deck_[first].tappable = deck_[second].tappable = true;
        endIfOver();
    }));
}

void FlipPokerGameLayer::showPrize(const std::string& picture) {
    Node* box = prizeBoxes_[prizesShown_];
    // The counter moves on only after the box is chosen, so prizes fill the boxes from the first
    // onwards.
    placeCentred(box, named(scaled(sprite(picture), 0.8f), "boxIcon" + std::to_string(prizesShown_++)));
    placeCentred(box, createFlipAnimation("flipcard_prize"));
}

// Ending

void FlipPokerGameLayer::endIfOver() {
    // Reached only after a second card, so flipsLeft has to start out even: with an odd count the
    // last flip would have no partner and no check of its own. A deck of 6 cards is done at 3
    // pairs.
    if (flipsLeft < 1 || 2 * pairsFound >= std::ssize(deck_))
        runAction(act::after(kSettlementDelay, [this] { gameOverResult(); }));
}

void FlipPokerGameLayer::gameOverResult() { finish(closingTrend(), wonResults); }

int FlipPokerGameLayer::closingTrend() const { return config_["result"][cardPairsResult(pairsFound)].asInt(); }

void FlipPokerGameLayer::onTouchEnded(const Touch& touch) {
    Rect table = board_->getBoundingBox();
    // Widens the board by 100 below and above, so a touch just off it does not ask to leave: 200
    // to 600 becomes 100 to 700.
    table.origin.y -= 100;
    table.size.height += 200;
    if (table.contains(touch.location) || table.contains(touch.previous)) return;

    askToLeave([this] {
        // Offered as trends, which they seldom are, so that a player who leaves early forfeits his prizes.
        finish(closingTrend(), wonResults, true);
    });
}
