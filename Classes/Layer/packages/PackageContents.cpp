/*
 * Turns a package's reward text into entries, makes goods to show for an entry, and hands entries
 * out through the reward manager. contentsOf and grant use the same text form, so entries can be
 * multiplied or picked between the two.
 */
#include "Layer/packages/PackageContents.h"

#include <fmt/format.h>

#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "state/GameController.h"

namespace package {

std::vector<PackageEntry> contentsOf(const GoodsData& package) {
    std::vector<PackageEntry> entries;
    for (const std::string& record : GameController::split(package.rewardvalue, ";")) {
        const std::vector<std::string> fields = GameController::split(record, ",");
        // A record needs an id and a count, so "0", with its single field, yields no entry.
        if (fields.size() >= 2) entries.push_back({toInt(fields[0]), toInt(fields[1])});
    }
    return entries;
}

GoodsData* preview(PackageEntry entry) {
    GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, entry.goodsId);
    if (goods && !goods->wasEquipment()) {
        // Equipment is returned as created, without the count.
        goods->setHaveNum(entry.count);
        goods->gild();
    }
    return goods;
}

void grant(const std::vector<PackageEntry>& entries, std::function<void()> onGranted) {
    std::string text;
    // Joins the entries again, with a semicolon before all but the first: {90030, 6} and {90010,
    // 2} become "90030,6;90010,2".
    for (const auto [goodsId, count] : entries) text += fmt::format("{}{},{}", text.empty() ? "" : ";", goodsId, count);

    using Rewards = MultifunctionControlManager;
    const auto answer = [onGranted = std::move(onGranted)](bool granted) {
        // A refusal is dropped here, so callers are not told and stay as they are.
        if (granted) onGranted();
    };
    Rewards::getInstance()->getRewardAndView(text, answer, false, Rewards::MultifunctionRewardType::GrantAndShow, true);
}

}  // namespace package
