#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "widgets/Taps.h"

class GoodsData;

/// One of the goods that a relic offers, with the mark that shows it is ticked.
class RelicCell : public engine::Node {
public:
    /// Only the part of the cell that lies in `window` can be tapped.
    static RelicCell* create(GoodsData* goods, std::function<void()> onTap, HitTest window);

    /// Ticks or unticks it.
    void chooseRelic() { checkMark->setVisible(!isSelectRelic()); }
    bool isSelectRelic() const { return checkMark->isVisible(); }

    engine::RefPtr<GoodsData> goods;

private:
    bool tapping = false;  ///< The touch in progress came down on the cell and has not strayed.
    engine::Node* checkMark = nullptr;
};
