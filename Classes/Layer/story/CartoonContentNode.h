#pragma once

#include "engine/core/Table.h"
#include "widgets/Builders.h"

/// One comic episode: revealed panel by panel as the player taps, or whole at once. Collecting it is up to the caller.
class CartoonContentNode : public engine::Node {
public:
    /// Null for an episode that is not defined. Its close button, and Back once the button shows, remove its
    /// grandparent, as `open` arranges.
    static CartoonContentNode* create(int episodeId, bool showAll) {
        return engine::makeWithInit<CartoonContentNode>(episodeId, showAll);
    }
    bool init(int episodeId, bool showAll);

    /// The episode on its background, centred on the origin; null when it is not defined.
    static engine::Node* createPage(int episodeId, bool showAll);
    /// Plays the episode over the running scene.
    static void open(int episodeId, int zOrder = zorder::kScreen);

private:
    void showView(int panel, bool showAll);
    void showLabel(int panel);
    void addCaption(const std::string& text, const engine::Rect& box);
    void rest(int panel);
    void advance();
    void close();
    bool isOnLastPanel() const { return current_ >= panelCount_ - 1; }

    engine::Table episode_;
    int panelCount_ = 0;
    int current_ = 0;
    /// The last panel whose reveal has ended.
    int settled_ = -1;
    engine::Skeleton* panels_ = nullptr;
    engine::Node* closeButton_ = nullptr;
};
