/*
 * Supplies the frame that an event's game is played in: its sheets, a board with rules and a
 * counter, a question before leaving, and the settling of the outcome. A game builds its board
 * first, updates the count as tries are used, and ends through finish(), which reports to the
 * event manager and removes the layer. Leaving the scene, whichever way it happens, posts the
 * event that brings the dialogue back.
 */
#include "Layer/events/EventGameLayer.h"

#include "Layer/common/TipsLayer.h"
#include "foundation/Answers.h"
#include "foundation/Notices.h"
#include "managers/events/EventRules.h"
#include "managers/events/TolmEventManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kCommonSheet = "ui_minigame_common.plist";
constexpr int kLeaveQuestionText = 700117;
constexpr Color kRulesColor{251, 249, 225};
constexpr Color kCounterColor{55, 33, 16};

}  // namespace

// Only the pointer is kept and the destructor reads it again, so `sheet` must outlive the layer,
// as a string literal does.
EventGameLayer::EventGameLayer(const char* sheet) : sheet_(sheet) { loadSheets({sheet_, kCommonSheet}); }

EventGameLayer::~EventGameLayer() { unloadSheets({sheet_, kCommonSheet}); }

bool EventGameLayer::init() {
    listenToTouches(true);
    return BaseLayer::init();
}

void EventGameLayer::onExit() {
    BaseLayer::onExit();
    // A question still open is taken down, so that its answer cannot come back to a game that has
    // left.
    if (question_) question_->removeFromParent();
    events::postValue(kDialogueVisibleEvent, true);
}

Node* EventGameLayer::createBoard(int rulesText, const std::string& counterCaption, int tries) {
    Node* board = place(this, sprite("ui_minigame_board.png"), windowCentre());
    Node* header = place(board, sprite("ui_minigame_upper.png"), pointOn(board, 0.5f, 1));
    place(header, fittedText(localText(rulesText), kRulesColor, {484.5f, 111}),
          {widthOf(header) / 2, heightOf(header) - 85});

    Node* counter = place(header, sprite("ui_minigame_yellow.png"), pointOn(header, 0.5f, 0));
    const float middle = widthOf(counter) / 2;
    place(counter, fittedText(counterCaption, kCounterColor, {199.5f, 37}, 200), {middle, heightOf(counter) - 30});
    // showTriesLeft() writes to this label, so it may be called only once the board exists.
    triesLabel_ = place(counter, named(textLabel(std::to_string(tries), 1, kCounterColor), "triesLeft"), {middle, 22});
    return board;
}

void EventGameLayer::showTriesLeft(int tries) { triesLabel_->setText(std::to_string(tries)); }

Label* EventGameLayer::fittedText(const std::string& text, Color color, Size room, float wrap) {
    Label* label = textLabel(text, 1, color, {.align = HAlign::Center, .wrap = wrap});
    GameController::adapterLabelView(label, room);
    return label;
}

void EventGameLayer::askToLeave(std::function<void()> leave) {
    question_ = TipsLayer::ask(localText(kLeaveQuestionText), std::move(leave));
}

void EventGameLayer::finish(int plotTrendId, const std::vector<int>& prizes, bool prizesAsTrends) {
    TolmEventManager& events = *TolmEventManager::getInstance();
    // One commit holds the prizes and the closing trend, which comes last, so the save takes them
    // together.
    const TolmEventManager::Outcome settled = events.inOneCommit([&] {
        for (const int prize : prizes) {
            notActedOn(prizesAsTrends ? events.choosePlotTrend(events.eventTile, prize)
                                      : events.analysisPlotResult(events.eventTile, prize),
                       "transaction");
        }
        notActedOn(events.choosePlotTrend(events.eventTile, plotTrendId), "transaction");
    });
    TolmEventManager::tellNotKept(settled);
    removeFromParent();
}
