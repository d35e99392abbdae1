#pragma once

#include <functional>

#include "engine/scene/Node.h"

class RaceData;

namespace engine {
class Sprite;
}

/// One race's card in the tavern: its box, figure and name, and what can be done with it now.
class BarCell : public engine::Node {
public:
    enum BAR_CELL_TYPE { LIST_CARD = 1 };
    enum class State { InUse, Chosen, Recruitable, Locked };

    static BarCell* create(int type, int raceId, std::function<void()> callback);
    BarCell();
    bool init(int type, int raceId, std::function<void()> callback);

    int getRaceId() const { return raceId_; }
    State getState() const { return state_; }
    /// Whether the race's record says it is in use; the list orders by it.
    bool isStoredInUse() const;
    /// The button under the name, when the race can be chosen or recruited.
    engine::Node* stateButton() const;

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

private:
    void addFigure();
    void addStateWidget();
    void chooseRace();

    int type_ = LIST_CARD;
    int raceId_ = 0;
    RaceData* record_ = nullptr;
    State state_ = State::Locked;
    engine::Sprite* box_ = nullptr;
    engine::Sprite* setOffButton_ = nullptr;
    engine::Sprite* recruitButton_ = nullptr;
    std::function<void()> callback_;
    bool tapArmed_ = false;
};
