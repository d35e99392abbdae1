#pragma once

#include <map>
#include <utility>
#include <vector>

#include "data/GoodsData.h"
#include "foundation/Notices.h"

/// Serves the notices while it lives, as a player who leaves the bag-full question open: the test gives his answer,
/// or drops it as a game that ends would. The goods last shown or offered are kept.
class FullBagAnswers : public Notices {
public:
    FullBagAnswers() { serveNotices(this); }
    ~FullBagAnswers() override { serveNotices(nullptr); }
    FullBagAnswers(const FullBagAnswers&) = delete;
    FullBagAnswers& operator=(const FullBagAnswers&) = delete;

    Notice showNoRoom(Goods goods, Currencies, std::vector<int> amounts, Answer onMakeRoom, Answer onLeave) override {
        offered = std::move(goods);
        atRisk = std::move(amounts);
        makeRoom = std::move(onMakeRoom);
        letGo = std::move(onLeave);
        return {};
    }
    Notice showGoods(Goods goods, Currencies, std::vector<int>, Answer) override {
        offered = std::move(goods);
        return {};
    }

    /// Each id of the goods last shown or offered, with its count.
    std::map<int, int> offeredCounts() const {
        std::map<int, int> counts;
        for (const auto& goods : offered) counts[goods->goods_id] += goods->have_num;
        return counts;
    }
    void forget() {
        makeRoom = {};
        letGo = {};
    }

    Goods offered;
    /// The currencies that the last bag-full question said would be lost with the goods.
    std::vector<int> atRisk;
    Answer makeRoom, letGo;
};
