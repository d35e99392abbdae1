#pragma once

#include <string>
#include <vector>

#include "engine/core/Table.h"

/// One step of the novice guide.
struct NoviceGuideEntity {
    int stepId = 0;     ///< also the id of its text
    int pictureId = 0;  ///< the shape of its highlight; 0 for none
    int textKey = 0;
};

/// The steps of the novice guide. Which of them have been shown is kept by `DataController::getIsFinishGuide`.
class NoviceGuideManage {
public:
    static NoviceGuideManage* getInstance();

    static std::vector<NoviceGuideEntity> getAllTaskEntityFromPlist();
    static engine::Table getTaskDictionary(const std::string& file) { return engine::Table::load(file); }
    const std::vector<NoviceGuideEntity>& getGuideArray() const { return steps_; }  ///< The game never calls it.
    /// All zero for a step that is not listed.
    NoviceGuideEntity findStep(int stepId) const;

    /// Every step is due again.
    static void setFistGuideData();

    /// A step counts as finished from the moment it is shown, but one whose overlay was still up when the game ended
    /// was never read: it is noted while it is up, from its showing until the player acknowledges it, and the next
    /// start makes it due again.
    static void noteOnScreen(int stepId);
    static void noteRead(int stepId);
    /// At the start, before any step can show.
    static void dueAgainIfUnread();

private:
    std::vector<NoviceGuideEntity> steps_ = getAllTaskEntityFromPlist();
};
