/*
 * Creating a card popup runs onClose before the layer is made, so the callback must not be empty
 * or expect the layer.
 */
#include "Layer/cards/GetMonsterCardLayer.h"
#include "Layer/cards/MonsterCardRootLayer.h"
#include "Layer/common/NotAvailable.h"
#include "managers/cards/MonsterCardManager.h"

GetMonsterCardLayer* GetMonsterCardLayer::create(int, std::function<void()> onClose) {
    onClose();
    return engine::make<GetMonsterCardLayer>();
}
MonsterCardRootLayer* MonsterCardRootLayer::create() { return notAvailable<MonsterCardRootLayer>(); }
