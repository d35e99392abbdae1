#pragma once

namespace engine {
class ScrollView;
}
class GoodsView;

/// A gilded goods cell that only shows a reward: a tap describes the goods. Equipment, whose cell shows no count,
/// gets a count label when there are several. Null for an id that makes no goods.
GoodsView* rewardCell(int goodsId, int count, engine::ScrollView* list = nullptr);
