#pragma once

#include <string>

#include "Layer/common/BaseLayer.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// A modal panel that shows a long fixed text in a vertical view over the dimmed screen. Touches never reach what
/// lies below it. The agreement, the privacy panels and the play-time rules differ only in what they place on it.
class TextPanelLayer : public BaseLayer, public engine::ScrollViewDelegate {
public:
    float getContentHeight() const { return contentHeight; }
    engine::ScrollView* getScrollView() const { return scrollView; }

protected:
    /// The dimmed window, the grey under the panel and the panel itself, centred.
    void buildGround(const std::string& panelPicture);
    /// Hangs `label` from the top of a new view of `viewSize` at `corner` on the panel, leaving `room` below it for
    /// what `container` holds under the text, and opens it at the first line.
    void hangText(engine::Node* container, engine::Label* label, engine::Size viewSize, engine::Vec2 corner,
                  float room = 0);
    /// The strips that mask the text where it scrolls past the view's edges.
    void addOcclusions();
    void listenOnTop();

    engine::TouchListener* touchListener = nullptr;
    engine::ScrollView* scrollView = nullptr;
    float contentHeight = 0;
    engine::Sprite* panel = nullptr;
    engine::Sprite* occlusionTop = nullptr;
    engine::Sprite* occlusionBottom = nullptr;
};

/// The colour of all the panels' texts.
inline constexpr engine::Color kPanelInk{82, 68, 46};
