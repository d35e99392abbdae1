#pragma once

#include "engine/scene/Node.h"

/// The strip of open tasks at the side of the dungeon screen.
class NotesTaskTolm : public engine::Node {
public:
    static NotesTaskTolm* create();

    void refreshNewTask();
    /// Folds the strip away until `endFight`.
    void startFight();
    void endFight();
};
