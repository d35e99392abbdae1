#pragma once

#include "engine/scene/Node.h"

/// The dream score drawn like goods, anchored at its centre.
class DreamScoreIconNode : public engine::Node {
public:
    /// A count of 0 is not shown.
    static DreamScoreIconNode* create(int count);
    explicit DreamScoreIconNode(int count);
};
