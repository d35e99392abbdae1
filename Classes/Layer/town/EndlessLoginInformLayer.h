#pragma once

#include "engine/scene/Layer.h"

enum class ENDLESS_CELL_TYPE;

/// The entry to the daily dungeon: a list of cards, and for the card chosen a list of its stages.
class EndlessLoginInformLayer : public engine::Layer {
public:
    static EndlessLoginInformLayer* create() { return engine::makeWithInit<EndlessLoginInformLayer>(); }
    bool init();
    ~EndlessLoginInformLayer() override;

    void refreshView();
    void showSelectStageNode(ENDLESS_CELL_TYPE card);

private:
    void addCards();
    void addScoreRow(engine::Node* stone);
    void closeOnTapOutside();
    /// Shrinks away; a second tap or key while it shrinks does nothing more.
    void close();

    engine::Node* panel_ = nullptr;
    engine::Node* stageList_ = nullptr;
    bool closing_ = false;
};
