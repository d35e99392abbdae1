/*
 * Null selects the silent view, so callers need no check.
 */
#include "managers/town/TownView.h"

namespace {

TownView silent;
TownView* current = &silent;

}  // namespace

TownView& townView() { return *current; }

void showTownView(TownView* view) { current = view ? view : &silent; }
