#pragma once

#include "foundation/Served.h"

/// What the bag tells the wardrobe, which stands above it. The wardrobe serves it from its first use on; until then
/// it has nothing to collect.
class LooksView {
public:
    virtual ~LooksView() = default;

    /// A piece of equipment has come into the bag; the costumes that it unlocks are collected.
    virtual void equipmentGained() {}
};

inline LooksView& looksView() { return Served<LooksView>::get(); }
inline void serveLooksView(LooksView* view) { Served<LooksView>::serve(view); }
