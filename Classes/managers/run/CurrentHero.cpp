#include "managers/run/CurrentHero.h"

namespace {

Hero* bound = nullptr;

}  // namespace

Hero* currentHero() { return bound; }
void lookAtCurrentHero(Hero* hero) { bound = hero; }
