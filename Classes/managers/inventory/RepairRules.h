#pragma once

#include "data/GoodsData.h"

/// What it takes to learn what an unidentified piece is, and the pool that the answer comes from.
struct AnalysisTerms {
    static AnalysisTerms of(const GoodsData& piece);

    int normalMaterial = 0;
    int specialMaterial = 0;
    int prizePool = 0;
};

/// What is left of smelted equipment.
struct SmeltingYield {
    static SmeltingYield of(const GoodsList& pieces);

    int normalMaterial = 0;
    int specialMaterial = 0;
    int ore = 0;
};
