#include "managers/store/GiftPackageManager.h"

#include <algorithm>

GiftPackageManager* GiftPackageManager::getInstance() {
    static GiftPackageManager instance;
    return &instance;
}

std::shared_ptr<GiftPackageData> GiftPackageManager::getPackageDataById(int id) const {
    const auto found = std::ranges::find(packages, id, &GiftPackageData::id);
    return found == packages.end() ? nullptr : *found;
}
