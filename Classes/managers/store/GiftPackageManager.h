#pragma once

#include <memory>
#include <vector>

#include "net/web/GiftPackageData.h"

/// The server's packs as it last listed them. A screen that shows one keeps it while a new list replaces them.
class GiftPackageManager {
public:
    static GiftPackageManager* getInstance();

    /// The first with the id.
    std::shared_ptr<GiftPackageData> getPackageDataById(int id) const;

    std::vector<std::shared_ptr<GiftPackageData>> packages;
};
