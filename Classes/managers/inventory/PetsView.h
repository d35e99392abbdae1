#pragma once

#include "foundation/Served.h"

/// What the bag and the town ask of the pets, which stand above them. The pets serve it from their first use on;
/// until then the player owns none.
class PetsView {
public:
    virtual ~PetsView() = default;

    virtual bool ownsPet(int /*petId*/) const { return false; }
    /// Whether the pet of this id stays at home: it is not the one at war, and the player owns some pet besides it.
    virtual bool staysAtHome(int /*petId*/) const { return false; }
};

inline const PetsView& petsView() { return Served<PetsView>::get(); }
inline void servePetsView(PetsView* view) { Served<PetsView>::serve(view); }
