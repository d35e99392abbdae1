#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "foundation/GameModes.h"

class Button;
class GameModeInfer;

/// The banners from which the difficulty of the normal or the dream mode is chosen.
class SelectModeLayer : public engine::Layer {
public:
    static SelectModeLayer* createSelect(GameModeInfer* listener);
    explicit SelectModeLayer(GameModeInfer* listener) : listener_(listener) {}
    ~SelectModeLayer() override;

    virtual bool initUi();
    void showSelectModeNode(TOLM_MODE mode);
    /// The item's tag is its difficulty.
    void clickMode(const engine::Node* item);
    /// The normal mode shows three of its four banners at a time.
    void clickScroll();
    void dismissSelectModeNode();

private:
    Button* makeBanner(TOLM_DIFFICULTY difficulty);
    bool isLocked(TOLM_DIFFICULTY difficulty) const;
    bool isDream() const { return mode_ == TOLM_MODE_DREAM; }
    void markChoice(int difficulty);
    void addScrollButtons(const engine::Node* background);
    void finishScroll();

    GameModeInfer* listener_;
    TOLM_MODE mode_ = TOLM_MODE_NORMAL;
    engine::WeakRef<engine::Node> panel_;
    engine::Node* list_ = nullptr;
    std::vector<Button*> banners_;
    Button* upButton_ = nullptr;
    Button* downButton_ = nullptr;
    bool scrolled_ = false;
};
