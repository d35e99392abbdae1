#pragma once

#include "foundation/Served.h"

class PetSkillData;

/// What the pet records ask of the pets in play: whether the pet at war may cast a skill, and that the hero, who
/// counts the pet at war, sums his attributes again. The pets serve it while they live; until then no skill may be cast
/// and nobody is told.
class PetsInPlayView {
public:
    virtual ~PetsInPlayView() = default;

    virtual bool judgeUse(const PetSkillData& /*skill*/) { return false; }
    virtual void petAttributesChanged() {}
};

inline PetsInPlayView& petsInPlayView() { return Served<PetsInPlayView>::get(); }
inline void servePetsInPlayView(PetsInPlayView* view) { Served<PetsInPlayView>::serve(view); }
