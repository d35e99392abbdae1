#pragma once

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "managers/achievements/AdventureLicenseTaskData.h"

class AchieveEntity;
struct NewTaskData;

/// The counts of the tasks, the achievements and the season pass's tasks as they stood. In a run they wait in memory
/// for the run's commit (the pass's for the operation's), so what an operation counted of work that the save did not
/// keep is taken back from them.
class CountsBefore {
public:
    CountsBefore();
    ~CountsBefore();
    CountsBefore(const CountsBefore&) = delete;
    CountsBefore& operator=(const CountsBefore&) = delete;

    void putBack() const;

private:
    std::tuple<std::string, std::string, std::string, std::string> texts_;
    std::vector<std::tuple<engine::RefPtr<AchieveEntity>, int, bool>> achievements_;
    std::vector<std::pair<std::shared_ptr<NewTaskData>, int>> tasks_;
    /// The lists in their order, which counting may change.
    std::array<std::vector<std::shared_ptr<NewTaskData>>, 4> taskLists_;
    std::string passTasks_;
    std::vector<AdventureLicenseTaskData> passTaskList_;
};
