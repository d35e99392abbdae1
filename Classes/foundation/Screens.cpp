/*
 * Keeps one current Screens, never null; null restores the silent one.
 */
#include "foundation/Screens.h"

namespace {

Screens silent;
Screens* current = &silent;

}  // namespace

Screens& screens() { return *current; }

void serveScreens(Screens* served) { current = served ? served : &silent; }
