#pragma once

#include "Layer/common/BaseLayer.h"

/// Blocks all touches while the game waits. The Back key removes it: the only way out when no answer ever comes.
class LockViewLayer : public BaseLayer {
public:
    static LockViewLayer* create(bool darken, bool showSpinner) {
        return engine::makeWithInit<LockViewLayer>(darken, showSpinner);
    }
    bool init(bool darken, bool withSpinner);

    void lock();
    void unLock();
    bool onTouchBegan(const engine::Touch&) override { return !unlocked; }

private:
    engine::Node* spinner = nullptr;
    bool showSpinner = true;
    bool unlocked = false;
};
