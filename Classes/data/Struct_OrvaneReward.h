#pragma once

#include <vector>

#include "engine/core/Ref.h"

class GoodsData;

/// A bundle of currencies and goods on its way to the player.
class Struct_OrvaneReward : public engine::Ref {
public:
    static Struct_OrvaneReward* create() { return engine::make<Struct_OrvaneReward>(); }

    int _goldNum = 0;
    int _crystalNum = 0;  ///< Diamonds.
    int _ticketNum = 0;   ///< Endless score.
    int _bookNum = 0;     ///< Runes score.
    int _petBookNum = 0;
    int _normalMaterialNum = 0;
    int _specialMaterialNum = 0;
    std::vector<engine::RefPtr<GoodsData>> goods;
};
