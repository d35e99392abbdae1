#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Layer/common/BaseLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// One step of the novice guide: a dark cover with a hole over the thing explained, a pointer, a text and a button.
class NoviceGuideLayer : public BaseLayer {
public:
    /// `position` is a point of the window. Unless `keepRunning`, the rest of the scene stands still meanwhile.
    static NoviceGuideLayer* create(int step, engine::Vec2 position, std::function<void()> onClose = {},
                                    bool keepRunning = false);
    bool init();

    /// From here on the step counts as finished, whether it is read or not.
    void show();
    /// Closes the step.
    void callbackFun();
    int getStep() const { return step_; }

    void onKeyReleased(engine::Key key) override;

    static void pauseRecursive(engine::Node* node, bool pause);  ///< The game never calls it.
    /// A blurred picture of the running scene without this step's text, button and outline.
    engine::Sprite* clippingView();  ///< The game never calls it.

private:
    void initDtat();
    void buildText(const std::string& text);
    /// Shrinks the text to the height of `lines` lines; answers by how much its box shrank.
    float squeezeText(int lines);
    void CreateGauss(int pictureId);
    void buildPointer();
    void stopScene();
    void restartScene();
    void finish();

    int step_ = 0;
    engine::Vec2 target_;
    std::function<void()> onClose_;
    bool keepRunning_ = false;
    bool closing_ = false;
    /// What was standing still before, such as the dungeon under the bag, is not ours to restart.
    std::vector<engine::WeakRef<engine::Node>> stopped_;

    engine::TouchListener* touchListener_ = nullptr;
    engine::Node* content_ = nullptr;
    engine::Node* cover_ = nullptr;
    engine::Node* stencil_ = nullptr;
    engine::Node* outline_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::Node* button_ = nullptr;
};
