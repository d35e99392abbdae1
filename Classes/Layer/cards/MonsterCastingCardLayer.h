#pragma once

#include <map>
#include <memory>

#include "data/CardData.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Label;
class Skeleton;
}  // namespace engine
class Button;

/// What the casting screen and its rows share about the time service while the screen lives.
struct CastingClock {
    bool screenAlive = false;
    /// A countdown that ran out asks once at a time, and after a failure waits for the player's next tap.
    bool countdownAsking = false;
    bool waitingForPlayer = false;
};

/// One casting slot: locked, empty, idle with a card, upgrading with its countdown, or finished.
class MonsterCastingCardCell : public engine::Node {
public:
    enum State { kIdle = 1, kUpgrading = 2, kFinished = 3 };

    static MonsterCastingCardCell* create(int slot, CastingPtr data, std::shared_ptr<CastingClock> clock);
    bool init(int slot, CastingPtr data, std::shared_ptr<CastingClock> clock);

    int getState() const { return state_; }
    bool isLocked() const { return locked_; }

private:
    void buildLocked();
    void buildCard(const CardPtr& card);
    void countdownStep();
    void tapSlot();
    void upgrade();
    void speedUp();
    void finish();
    /// Plays the tap sound, and counts as the player's action for the countdown.
    void tapped();

    CastingPtr data_;
    int slot_ = 1;
    bool locked_ = false;
    int remaining_ = 0;
    int state_ = kIdle;
    engine::Label* countdown_ = nullptr;
    std::shared_ptr<CastingClock> clock_;
};

/// The casting tab: the card book's level with the way to the card book, and one row for each casting slot. It is
/// built once the time service has answered, and rebuilds its rows after every change of a slot.
class MonsterCastingCardLayer : public engine::Node, public engine::ScrollViewDelegate {
public:
    static MonsterCastingCardLayer* create(float heightFactor);
    ~MonsterCastingCardLayer() override;
    bool init(float heightFactor);
    /// Answers that arrive while the screen is out of the scene change nothing.
    void onEnter() override;
    void onExit() override;

    void createView();
    void refreshView();
    void checkGuide();

private:
    void showBookLevel();

    float heightFactor_ = 1;
    engine::RefPtr<engine::Node> container_;
    engine::Node* listHolder_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Skeleton* book_ = nullptr;
    engine::Label* bookLevel_ = nullptr;
    Button* bookButton_ = nullptr;
    std::map<int, CastingPtr> slots_;
    std::shared_ptr<CastingClock> clock_ = std::make_shared<CastingClock>();
};
