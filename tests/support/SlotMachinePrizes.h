#pragma once

#include <string>

#include "data/GoodsTypes.h"
#include "managers/casino/OneArmBanditManager.h"

/// The first prize of the slot machine's table that is a piece of equipment, and the rates of the entries that its
/// draw walks before it: a die that lands one above them draws it.
struct MachinesFirstPiece {
    std::string entry;
    int ratesBefore = 0;
};

inline MachinesFirstPiece machinesFirstPiece() {
    const OneArmBanditManager& bandit = *OneArmBanditManager::getInstance();
    MachinesFirstPiece piece;
    for (const std::string& id : bandit.walkOrder()) {
        const engine::Table entry = bandit.treasureList[id];
        if (id != OneArmBanditManager::kJackpot && isEquipmentId(entry["itemID"].asInt())) {
            piece.entry = id;
            return piece;
        }
        piece.ratesBefore += entry["rate"].asInt();
    }
    return {};
}
