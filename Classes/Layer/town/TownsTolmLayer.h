#pragma once

#include "Layer/town/TownsGateLayer.h"

/// The dungeon gate, where a run of the normal mode begins.
class TownsTolmLayer : public TownsGateLayer {
public:
    static TownsTolmLayer* create() { return engine::makeWithInit<TownsTolmLayer>(); }
    TownsTolmLayer();
    bool init();

    /// Starts the run, or first asks for the stage when a checkpoint has been reached.
    void enterTolm();
    void showSelectStageNode(int checkpoint, TOLM_DIFFICULTY difficulty);
    /// The tag of a stage's button is its first floor.
    void clickStage(const engine::Node* item);

    void animBeginDuring() override;
    void leaveTheScene() override;

private:
    void onTapped(engine::Vec2 point) override;
    void triggerBoundBox(const std::string& box) override;
    void enterDream();
    void closeStagePanel(bool atOnce);

    void selShowGuardDialog();
    void showGuardDialog();
    void dismissGuardDialog();
    int drawGuardLine() const;

    bool ready_ = false;
    engine::WeakRef<engine::Node> stagePanel_;
    int lastGuardLine_ = 0;
    engine::Skeleton* bubble_ = nullptr;
};
