#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/io/Preferences.h"
#include "foundation/DBUtil.h"
#include "platform/UPManager.h"

/// Judges what a kill left of a rewarded video, as the next start finds the save and the settings: the view is
/// counted against its daily cap once when the save kept what it gave (`given`, read from the save), and not at all
/// when it did not.
inline bool countedExactlyWhenGiven(int watchedBefore, int (*watched)(), const std::function<bool()>& given) {
    DBUtil::releaseFiles();
    engine::preferences::reload();
    UPManager::finishVideosAtStart();
    const bool kept = given();
    const int counted = watched() - watchedBefore;
    EXPECT_EQ(counted, kept ? 1 : 0) << "the video's reward is " << (kept ? "kept" : "not kept");
    return counted == (kept ? 1 : 0);
}
