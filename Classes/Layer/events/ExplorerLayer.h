#pragma once

#include "Layer/common/SlideInUILayer.h"

namespace engine {
class Label;
}

/// Hires the explorer for the rest of the run, at one of three levels.
class ExplorerLayer : public SlideInUILayer {
public:
    static ExplorerLayer* create() { return engine::makeWithInit<ExplorerLayer>(); }
    ExplorerLayer();
    ~ExplorerLayer() override;
    bool init();

    void onTouchEnded(const engine::Touch& touch) override;

    /// In gold; 0 for a level that is not on offer.
    static int getCost(int level);

protected:
    engine::Node* createNodeAtDirection(UIDirection direction) override;
    engine::Vec2 restShift(UIDirection direction) const override;

private:
    engine::Node* createGreeting();
    engine::Node* createLevels();
    void addLevel(int level);
    engine::Node* createDetail();
    engine::Node* taggedButton(const std::string& picture, int tag, bool enabled = true);

    void clickFunction(engine::Node* button);
    void hire();
    void refreshDetail();
    void refreshOther();
    /// Floats a gain or a loss from one point of the screen to another.
    void animateForModified(int amount, engine::Vec2 from, engine::Vec2 to);

    int selectedLevel = 0;
    engine::Sprite* detailPanel = nullptr;
    engine::Sprite* levelPanel = nullptr;
    engine::Skeleton* selectMarker = nullptr;
    engine::Label* goldLabel = nullptr;
    engine::Label* greetingLabel = nullptr;
    engine::Sprite* goldStrip = nullptr;
};
