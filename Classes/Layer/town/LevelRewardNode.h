#pragma once

#include <vector>

#include "data/GoodsData.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Skeleton;
struct ClipEvent;
}  // namespace engine
class LevelRewardData;

/// The chest on the stage selector that shows the next target-floor reward of the chosen difficulty: a caption
/// while it is out of reach, an eager chest once it can be collected, and nothing when all are collected.
class LevelRewardNode : public engine::Node {
public:
    static LevelRewardNode* create();

    bool init();
    void updateReward(bool first);
    void getReward();

    /// What the chest is doing, for those who test it.
    bool isCollectableShown() const { return collectableShown; }
    LevelRewardData* currentReward() const { return reward; }

private:
    void onClipComplete(const engine::ClipEvent& event);
    void onTapped(const engine::Touch& touch);
    void play(int track, const char* clip, bool loop);

    engine::RefPtr<LevelRewardData> reward;
    std::vector<engine::RefPtr<GoodsData>> wonGoods;
    int wonGold = 0;
    int wonDiamonds = 0;
    bool collectableShown = false;
    engine::Skeleton* chest = nullptr;
    engine::Label* caption = nullptr;
};
