#pragma once

#include <utility>

#include "foundation/XqUtils.h"
#include "map/model/TileData.h"

/// Any one item of a list that is not empty.
template <class List>
const auto& anyOf(const List& items) {
    return items[static_cast<std::size_t>(XqUtils::getRandomInt(0, static_cast<int>(items.size()) - 1))];
}

/// Takes any one item out of a list that is not empty; the others keep their order.
template <class T>
T takeAny(std::vector<T>& items) {
    const auto drawn = items.begin() + XqUtils::getRandomInt(0, static_cast<int>(items.size()) - 1);
    T item = std::move(*drawn);
    items.erase(drawn);
    return item;
}

/// Hands out some cells in random order, each once, drawing only as far as it is asked to.
class RandomOrder {
public:
    explicit RandomOrder(TileDatas tiles) : left_(std::move(tiles)) {}

    /// The next cell that passes the test; those before it are used up. Null when none is left.
    template <class Test>
    TileData* find(Test passes) {
        while (!left_.empty())
            if (TileData* tile = takeAny(left_); passes(std::as_const(*tile))) return tile;
        return nullptr;
    }

    /// Calls `take` with the next `count` cells that pass the test, or with as many as there are.
    template <class Test, class Take>
    void pick(int count, Test passes, Take take) {
        for (; count > 0; --count) {
            TileData* tile = find(passes);
            if (!tile) return;
            take(*tile);
        }
    }

private:
    TileDatas left_;
};
