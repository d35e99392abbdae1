#pragma once

#include "foundation/Served.h"

namespace store {

/// What the store asks of the coupon spends, which stand above it: the purchases of a pack whose coupons are spent and
/// whose goods the save does not hold yet, as when the disk refused them. Each is a purchase of the pack as much as
/// one counted, so the pack's limit counts it, and the next game gives its goods and counts it then. The spends serve
/// it from the start of the process.
class PacksWaiting {
public:
    virtual ~PacksWaiting() = default;

    virtual int waitingPurchases(bool /*server*/, int /*packId*/) const { return 0; }
};

inline const PacksWaiting& packsWaiting() { return Served<PacksWaiting>::get(); }
inline void servePacksWaiting(PacksWaiting* view) { Served<PacksWaiting>::serve(view); }

}  // namespace store
