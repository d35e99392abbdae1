#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "managers/run/RunEntries.h"

namespace engine {
class Label;
}

/// The gold and the equipment card are shown only for three hours after their time stamp.
enum class ENDLESS_CELL_TYPE { Normal = 0, Hard = 1, Gold = 2, Equipment = 3 };

/// A timed card has run out.
inline constexpr char kEndlessRefreshEvent[] = "ENDLESS_LAYER_REFRESH";
/// A card was chosen; carries its type as an int.
inline constexpr char kEndlessStageEvent[] = "ENDLESS_LAYER_STAGE";

/// A card has this many stages. The endless difficulties of the hard card follow those of the normal one.
inline constexpr int kEndlessStages = run_entry::kDailyStages;

/// One card of the daily dungeon's list.
class EndlessCell : public engine::Node {
public:
    static constexpr int kCoverTag = 100;

    static EndlessCell* create(ENDLESS_CELL_TYPE type) { return engine::makeWithInit<EndlessCell>(type); }
    bool init(ENDLESS_CELL_TYPE type);

    static const char* iconOf(ENDLESS_CELL_TYPE type);
    /// Of a timed card's window; 0 or less once it has closed.
    static int secondsLeft(ENDLESS_CELL_TYPE type);
    /// How many of a card's stages the player may enter.
    static int openStages(ENDLESS_CELL_TYPE type);

    void updateTimeLabel();
    std::string transformationTimeString() const;

private:
    void addCostRow(float scale);
    void addTouchEvent();
    void choose() const;

    ENDLESS_CELL_TYPE type_ = ENDLESS_CELL_TYPE::Normal;
    engine::Node* banner_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    int remaining_ = 0;
};

/// The button that starts a daily run at one endless difficulty.
class DifficultBtnCell : public engine::Node {
public:
    static DifficultBtnCell* create(int difficulty) { return engine::makeWithInit<DifficultBtnCell>(difficulty); }
    bool init(int difficulty);

private:
    void startRun() const;

    int difficulty_ = 1;
};
