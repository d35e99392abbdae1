#include "managers/run/CurrentHero.h"

#include "foundation/SoleInstance.h"

namespace {

/// Made anew with the run that binds it, so that no hero of a run let go of is looked at after it.
struct Binding {
    Hero* hero = nullptr;
};

Binding& binding() {
    return *soleInstance<Binding>([](void* at) { new (at) Binding; });
}

}  // namespace

Hero* currentHero() { return binding().hero; }
void lookAtCurrentHero(Hero* hero) { binding().hero = hero; }
