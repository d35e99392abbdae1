#pragma once

#include "data/PetsInPlayView.h"

/// The pets' answers to the pet records (PetsInPlay.cpp). The pet manager serves them from its start.
class PetsInPlay : public PetsInPlayView {
public:
    static void serve();

    bool judgeUse(const PetSkillData& skill) override;
    void petAttributesChanged() override;
};
