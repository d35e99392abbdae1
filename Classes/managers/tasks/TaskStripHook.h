#pragma once

class NotesTaskEntity;

/// What the task rules ask of the mission strip of the dungeon screen. The strip registers an implementer; without
/// one, or without a dungeon screen, nothing happens.
class TaskStripHook {
public:
    virtual ~TaskStripHook() = default;
    /// Redraws the strip's task rows.
    virtual void refreshMissions() {}
    /// Redraws the strip's rows of a block mission.
    virtual void showBlockMission(NotesTaskEntity*) {}
};

TaskStripHook& taskStripHook();
/// Null goes back to the one that does nothing.
void registerTaskStripHook(TaskStripHook* hook);
