#pragma once

#include <functional>
#include <string>
#include <vector>

class GoodsData;

/// Told how many packages were opened; it is the one that uses them up.
using PackagesOpened = std::function<void(int count)>;

/// One kind of goods in a package, and how many of it.
struct PackageEntry {
    int goodsId = 0;
    int count = 0;

    PackageEntry times(int factor) const { return {goodsId, count * factor}; }
};

namespace package {

inline constexpr int kBackdropOpacity = 150;

/// From a text like "90030,3;90010,1"; "0" is an empty package.
std::vector<PackageEntry> contentsOf(const GoodsData& package);
/// Goods to be shown, never stored. All but equipment look golden and carry the count. Null for an unknown id.
GoodsData* preview(PackageEntry entry);
/// Hands the goods out and runs `onGranted`, unless the bag lacks room for them.
void grant(const std::vector<PackageEntry>& entries, std::function<void()> onGranted);

}  // namespace package
