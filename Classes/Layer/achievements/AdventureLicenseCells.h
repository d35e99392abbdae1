#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "managers/achievements/AdventureLicenseTaskData.h"

namespace engine {
class ScrollView;
}

/// A pass task on its banner: what it asks, the experience it pays, and its claim or video button. It shows the task
/// as it was when built; the screen builds it again after every change.
class AdventureLicenseTaskCell : public engine::Node {
public:
    static AdventureLicenseTaskCell* create(AdventureLicenseTaskData* task);

    bool init(AdventureLicenseTaskData* task);

private:
    void onTapped();

    /// The task is found again by its id: the list that held it may have been rebuilt since.
    std::string taskId_;
    engine::Sprite* banner_ = nullptr;
    engine::Node* button_ = nullptr;
};

/// One level's reward on one track of the pass, claimable when reached and not taken, locked on the paid track while
/// the pass is not bought.
class AdventureLicenseEquipCell : public engine::Node {
public:
    static AdventureLicenseEquipCell* create(AdventureLicenseData* level, bool advanced, engine::ScrollView* view);

    bool init(AdventureLicenseData* level, bool advanced, engine::ScrollView* view);

private:
    int levelId_ = 0;
    bool claimable_ = false;
    bool advanced_ = false;
    engine::Sprite* background_ = nullptr;
    engine::ScrollView* view_ = nullptr;
};
