#pragma once

#include "engine/scene/Layer.h"

/// The fish and waves of the town's lake, in front of the building that the ring is turned to. The more attempts are
/// left today, the more fish leap.
class FishFarmingLakeLayer : public engine::Layer {
public:
    static FishFarmingLakeLayer* create();
    bool init();

    /// Counts the attempts again and starts the next cycle of fish.
    void refresh();
    void createWave();

    /// Fish a cycle for the attempts left: 4, 2, 1 or none.
    static int fishForAttempts(int remaining);

private:
    /// One fish or wave that lives for one play of its skeleton.
    void spawn(const char* stem, const char* clip, int building, bool wave);

    int _angleStep = 60;
    float _maxOffset = 260;
    float _minOffset = 100;
    float _behindOffset = 150;
    int _fishCount = 0;
    float _cycleTime = 10;
    /// Owned by the layer, which lets it go as it goes.
    engine::Listener* _pondListener = nullptr;
};
