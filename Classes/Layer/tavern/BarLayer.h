#pragma once

#include <functional>
#include <vector>

#include "Layer/common/BaseLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"

class BarCell;

/// The tavern keeper's screen: every race as a card, to choose, recruit or read about.
class BarLayer : public BaseLayer, public engine::ScrollViewDelegate {
public:
    static BarLayer* create(std::function<void()> onClose);
    BarLayer();
    ~BarLayer() override;
    bool init(std::function<void()> onClose);

    /// Builds the panel's content and the list anew; the cards call it after every choice.
    void showView();
    /// Back closes it as a tap beside the panel does.
    void onKeyReleased(engine::Key key) override;

private:
    void slideIn();
    void placeCards(engine::Node* content);
    engine::Rect closingArea() const;
    void close();

    std::function<void()> onClose_;
    engine::Sprite* panel = nullptr;
    engine::ScrollView* list = nullptr;
    std::vector<BarCell*> cells;
    bool ready_ = false;
};
