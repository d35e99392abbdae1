#pragma once

#include <algorithm>
#include <iterator>

#include "data/GoodsData.h"

/// What the inventory's source files do with lists of goods.
namespace goods_list {

template <class Test>
GoodsList where(const GoodsList& list, Test test) {
    GoodsList matches;
    std::ranges::copy_if(list, std::back_inserter(matches), test);
    return matches;
}

template <class Test>
GoodsData* first(const GoodsList& list, Test test) {
    const auto match = std::ranges::find_if(list, test);
    return match == list.end() ? nullptr : match->get();
}

inline GoodsData* withId(const GoodsList& list, int goodsId) {
    return first(list, [=](const GoodsData* goods) { return goods->goods_id == goodsId; });
}

/// In the bag, a stack is known by its goods id and its gold mark.
inline GoodsData* stackOf(const GoodsList& list, int goodsId, bool gilded) {
    return first(list,
                 [=](const GoodsData* goods) { return goods->goods_id == goodsId && goods->gold_point == gilded; });
}

inline bool contains(const GoodsList& list, const GoodsData* wanted) {
    return first(list, [=](const GoodsData* goods) { return goods == wanted; }) != nullptr;
}

inline GoodsList joined(GoodsList list, const GoodsList& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

/// The goods lives on until the end of the frame, for the sake of callers that still look at it.
inline void remove(GoodsList& list, const GoodsData* goods) {
    goods->retain();
    engine::pool::adopt(goods);
    std::erase_if(list, [=](const GoodsData* listed) { return listed == goods; });
}

}  // namespace goods_list
