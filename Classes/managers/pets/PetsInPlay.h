#pragma once

#include "data/PetsInPlayView.h"

/// The pets' answers to the pet records (PetsInPlay.cpp). The launch serves them (`openServices()`).
class PetsInPlay : public PetsInPlayView {
public:
    static void serve();

    bool judgeUse(const PetSkillData& skill) override;
    void petAttributesChanged() override;
};
