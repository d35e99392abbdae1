/*
 * Keeps a pointer to one hook, which it does not own, and falls back to a plain TaskStripHook
 * without one.
 */
#include "managers/tasks/TaskStripHook.h"

namespace {

TaskStripHook*& registered() {
    static TaskStripHook nothing;
    static TaskStripHook* hook = &nothing;
    return hook;
}

}  // namespace

TaskStripHook& taskStripHook() { return *registered(); }

void registerTaskStripHook(TaskStripHook* hook) {
    static TaskStripHook nothing;
    registered() = hook ? hook : &nothing;
}
