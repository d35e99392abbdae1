/*
 * Turns a reward text into goods objects, in the order of the text, and labels the cells of
 * equipment that comes in numbers.
 */
#include "Layer/achievements/PassRewardGoods.h"

#include "data/GoodsData.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

std::vector<RefPtr<GoodsData>> passRewardGoods(const std::string& reward) {
    std::vector<RefPtr<GoodsData>> goods;
    for (const std::string& element : GameController::split(reward, ",")) {
        const std::vector<std::string> fields = GameController::split(element, ";");
        // An entry without a count is dropped: "12;3,45" can give only goods 12, with a count of
        // 3.
        if (fields.size() < 2) continue;
        GoodsData* shown =
            EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, toInt(fields[0]), true, false);
        if (!shown) continue;
        shown->setHaveNum(toInt(fields[1]));
        shown->gild();
        goods.emplace_back(shown);
    }
    return goods;
}

void labelEquipmentCount(Node* cell, const GoodsData& goods) {
    // A single piece gets no label; two or more do.
    if (goods.goodsType != GOODS_TYPE::Equipment || goods.have_num < 2) return;
    place(cell, numberLabel(std::to_string(goods.have_num), 0.7f), {34, -34}, anchor::kBottomRight, 20);
}
