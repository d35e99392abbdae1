#include "platform/OnceOnly.h"

#include "foundation/Setting.h"

void reportOnce(std::string_view key, bool unset, const std::function<void()>& report) {
    const Setting<bool> flag{key, unset};
    if (flag.get() != unset) return;
    flag.set(!unset);
    report();
}
