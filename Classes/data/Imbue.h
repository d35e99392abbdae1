#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Table.h"

/// What a potion heals, or what an enchanting material may grant.
class Imbue : public engine::Ref {
public:
    /// False for a missing entry and for one that says "none".
    bool initData(const engine::Table& entry);

    const std::string& getImbueAttr() const { return attribute_; }
    void setImbueAttr(std::string key) { attribute_ = std::move(key); }  ///< The game never calls it.
    const std::string& getDes() const { return des_; }
    void setDes(std::string text) { des_ = std::move(text); }  ///< The game never calls it.

    int level = 0;  ///< for a potion, the amount healed
    int rate = 0;   ///< percent

private:
    std::string attribute_;
    std::string des_;
};
