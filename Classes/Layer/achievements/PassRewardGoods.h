#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

class GoodsData;

/// The goods of a pass reward text ("goods;count,goods;count"), golden as they will be granted and stored nowhere.
/// An id that makes no goods is left out.
std::vector<engine::RefPtr<GoodsData>> passRewardGoods(const std::string& reward);

/// Equipment shows no count of its own, so a stack of it is labelled on its cell.
void labelEquipmentCount(engine::Node* cell, const GoodsData& goods);
