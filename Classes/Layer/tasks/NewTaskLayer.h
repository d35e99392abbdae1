#pragma once

#include <functional>
#include <memory>

#include "engine/render/ProgressNode.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "managers/tasks/NewTaskData.h"

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine

/// The missions tab of the notice board: the four lists of tasks, with the luck bars of the paid replacements.
class NewTaskLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    /// `refreshCallback` runs at the start of every rebuild; `viewOnly` lets tasks be looked at but not touched.
    static NewTaskLayer* create(std::function<void()> refreshCallback, bool viewOnly);

    NewTaskLayer();
    virtual bool init(std::function<void()> refreshCallback, bool viewOnly);
    void refreshView();

private:
    /// A section's heading; the daily and weekly ones also carry the luck panel of their counter, whose bar and text
    /// it hands back through `luckBar` and `luckText`.
    engine::Node* addHeading(engine::Node* container, int textId, float y, int luckCounter,
                             engine::ProgressNode** luckBar = nullptr, engine::Label** luckText = nullptr);
    void refreshLuck();

    engine::Listener* refreshListener = nullptr;
    engine::Listener* luckListener = nullptr;
    bool viewOnly = false;
    engine::Vec2 savedOffset;
    std::function<void()> refreshCallback;
    engine::ProgressNode* dailyLuckBar = nullptr;
    engine::Label* dailyLuckText = nullptr;
    engine::ProgressNode* weeklyLuckBar = nullptr;
    engine::Label* weeklyLuckText = nullptr;
    engine::ScrollView* scrollView = nullptr;
};

/// One task of the panel: its description, progress, quality and rewards. A finished task is claimed by a tap, and a
/// daily or weekly one can be replaced for coupons.
class NewTaskCell : public engine::Node {
public:
    static NewTaskCell* create(std::shared_ptr<NewTaskData> task, bool viewOnly, engine::ScrollView* listView);
    ~NewTaskCell() override;

    bool init(std::shared_ptr<NewTaskData> task, bool viewOnly, engine::ScrollView* listView);
    void refreshView(std::shared_ptr<NewTaskData> task);

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void claim();
    void replace();
    void addRewardIcons();

    std::shared_ptr<NewTaskData> shownTask;
    engine::Sprite* background = nullptr;
    engine::Vec2 touchStart;
    bool touchArmed = false;
    engine::Skeleton* rewardSkeleton = nullptr;
    bool completed = false;
    bool viewOnly = false;
    engine::ScrollView* listView = nullptr;
    bool holdsLock = false;
};
