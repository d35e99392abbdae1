#pragma once

#include <string>

#include "Layer/common/SlideInUILayer.h"
#include "engine/core/Table.h"
#include "managers/events/EventRules.h"

namespace engine {
class Label;
}

/// The dialogue of an event: its text above and its options below. The event manager drives it through custom events.
class EventLayer : public SlideInUILayer {
public:
    /// What an option asks for. The kinds between these ask for nothing, and those beyond are never shown.
    enum class EventPlotTriggerType {
        None = 0,
        Item = 1,
        Equipment = 2,
        Gold = 3,
        Hp = 4,
        Mp = 5,
        TriggerSet = 9,
        TriggerClear = 10,
        Skill = 11,
    };
    enum class OptionState { Hidden = 0, Usable = 1, Greyed = 2 };

    /// The id 0 asks for the event of the cell, or in the town for the pending one.
    static EventLayer* create(engine::Vec2 cell, int eventId);
    explicit EventLayer(int eventId);
    ~EventLayer() override;
    bool init(engine::Vec2 cell);

    void onKeyReleased(engine::Key key) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// The event that is in place now, or the result that waits there.
    int getObjectID() const;
    std::string getEventDescription() const;
    /// With `withTip`, a message box says what is lacking.
    static OptionState clickTriggerAndTip(EventPlotTriggerType kind, int value, bool withTip);
    /// Leaves the dialogue and applies the result that it holds.
    void runExitFunction();

protected:
    engine::Node* createNodeAtDirection(UIDirection direction) override;
    engine::Vec2 restShift(UIDirection direction) const override;
    void nodeWillHide() override { closing_ = true; }

private:
    void listenToPlot();
    engine::Node* createBanner();
    engine::Node* createOptionPanel();
    void setDescription(const std::string& text);
    void createOrRefreshBottom();
    void addOption(const engine::Table& trend, engine::Vec2 position);
    void createBottomLeaveBut();

    // New content appears from under a fading copy of its panel.
    void showUpDiffusionEffect();
    void showDownDiffusionEffect();
    void fadeCopyOver(engine::Node* panel, const char* picture);

    bool acceptsLeaving() const { return isShown && isVisible() && !closing_; }
    void showAgain(bool visible);
    void close();

    engine::Table eventRows;
    engine::Table trendRows;
    int givenEventId;
    int shownId = 0;
    engine::Vec2 eventCell;
    int heldResultId = 0;
    ClickControl clickControl = ClickControl::ApplyOnly;
    bool canClick = true;
    bool closing_ = false;
    bool ignoresBack_ = false;  ///< for the rest of the Back key that removed a game

    engine::Sprite* banner = nullptr;
    engine::Sprite* optionBack = nullptr;
    engine::Label* descriptionLabel = nullptr;
};
