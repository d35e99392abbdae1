#pragma once

#include "Layer/common/BaseLayer.h"

class ItemData;

/// The summary of a run from which the hero returns alive. Its one button finishes the return.
class TotalLayer : public BaseLayer {
public:
    /// The item is the one that he returns by, if any.
    static TotalLayer* create(ItemData* item) { return engine::makeWithInit<TotalLayer>(item); }
    /// The summary made last, until it is left.
    static TotalLayer* getInstanse() { return current_; }
    bool init(ItemData* item);

    void onKeyReleased(engine::Key key) override { logKeyReleased("TotalLayer", key); }

private:
    void returnToTown();

    static inline engine::WeakRef<TotalLayer> current_;

    engine::RefPtr<ItemData> item_;
};
