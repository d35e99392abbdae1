#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Layer/common/BaseLayer.h"

namespace engine {
class Label;
}

/// The base of the games that an event can start. The dialogue is hidden while one is played; the game hands its
/// outcome back as plot results and a closing plot trend. The Back key abandons it without either.
class EventGameLayer : public BaseLayer {
public:
    ~EventGameLayer() override;

    void onExit() override;

protected:
    /// `sheet` holds the game's own pictures.
    explicit EventGameLayer(const char* sheet);
    bool init();

    /// The board in the middle of the screen, under a header with the rules and the count of tries under its caption.
    engine::Node* createBoard(int rulesText, const std::string& counterCaption, int tries);
    void showTriesLeft(int tries);
    /// A centred text, fitted into `room`.
    static engine::Label* fittedText(const std::string& text, engine::Color color, engine::Size room, float wrap = 0);

    void askToLeave(std::function<void()> leave);
    /// Applies the prizes, or offers them as trends, then chooses the closing trend, in one commit, and removes the
    /// game; one that the save did not keep is told.
    void finish(int plotTrendId, const std::vector<int>& prizes = {}, bool prizesAsTrends = false);

private:
    const char* sheet_;
    engine::Label* triesLabel_ = nullptr;
    engine::WeakRef<engine::Node> question_;
};
