/*
 * Lets a report through once per stored flag, whichever truth value that flag starts with.
 */
#include "platform/OnceOnly.h"

void reportOnce(const Setting<bool>& flag, const std::function<void()>& report) {
    if (flag.get() != flag.unset) return;
    flag.set(!flag.unset);
    report();
}
