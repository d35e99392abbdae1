#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

/// The one tick that belongs to no scene: it drives the town's step and the day clock, and counts today's play time.
class GlobalSchedule : public engine::Ref {
public:
    /// Null until the first start.
    static GlobalSchedule* m_pSchedule;

    /// Does nothing when the schedule runs already.
    static void start(float interval, float delay);
    static void stop();

    void globalUpdate(float seconds);
    void antiAddictionUpdateTime(float seconds);
    /// Adds the time played since the last call to today's total, which restarts on a new day.
    void uupdateAntiAddiction();
    /// The player always counts as an adult.
    static bool isAntiAddiction() { return false; }

private:
    GlobalSchedule(float interval, float delay);

    engine::Timers timers_;
    float unflushedSeconds_ = 0;
    float elapsedSeconds_ = 0;
};
