#pragma once

#include <memory>
#include <string>
#include <vector>

/// One task of the main, branch, daily or weekly list. Screens keep the records they show, so a list that is rebuilt
/// while a screen is open must not free them: the lists share them.
struct NewTaskData {
    enum NewTaskType { None = 0, Main = 1, Branch = 2, Daily = 3, Week = 4 };

    int type = 0;
    int quality = 1;  ///< 1 to 4
    int taskTarget = 0;
    int quantity = 1;  ///< finished once `progress` reaches it
    int progress = 0;  ///< never capped
    std::string taskID;
    std::string des;
    bool received = false;  ///< a daily or weekly reward has been collected
    int taskMode = 0;
    std::string Rewards;
    std::string targetID = "0";

    bool finished() const { return progress >= quantity; }
    bool claimable() const { return finished() && !received; }
};

using NewTaskList = std::vector<std::shared_ptr<NewTaskData>>;
