#pragma once

#include <string>
#include <vector>

#include "Layer/events/EventGameLayer.h"
#include "engine/core/Table.h"

/// The memory game: twelve cards may be turned, two at a time, and every pair found wins its prize.
class FlipPokerGameLayer : public EventGameLayer {
public:
    /// Null when the table holds no prize.
    static FlipPokerGameLayer* create() { return engine::makeWithInit<FlipPokerGameLayer>(); }
    FlipPokerGameLayer() : EventGameLayer("ui_minigame.plist") {}
    bool init();

    void onTouchEnded(const engine::Touch& touch) override;

private:
    static constexpr int kNoPick = -1;

    struct Card {
        int prize;
        std::string picture;
        std::string caption;
        bool tappable = true;
        engine::Node* node = nullptr;
        engine::Node* back = nullptr;
        engine::Node* face = nullptr;
    };

    void initGameData();
    void initView();
    void createFlipPoker();
    static engine::Node* createFlipAnimation(std::string_view clip, bool loop = false, bool removeWhenDone = true);

    void turn(int index);
    /// Hides both sides of the card while the clip plays in their place.
    static void animate(const Card& card, std::string_view clip);
    void takePair(int first, int second);
    void turnBack(int first, int second);
    void showPrize(const std::string& picture);
    void endIfOver();
    void gameOverResult();
    int closingTrend() const;

    engine::Table config_ = engine::Table::load("flipPokerGame.plist");
    std::vector<Card> deck_;
    int flipsLeft = 12;
    int pairsFound = 0;
    int firstPick = kNoPick;
    int secondPick = kNoPick;
    std::vector<int> wonResults;

    engine::Node* board_ = nullptr;
    std::vector<engine::Node*> prizeBoxes_;
    int prizesShown_ = 0;
};
