#pragma once

#include <array>
#include <vector>

#include "Layer/common/ShownBalances.h"
#include "engine/scene/Node.h"
#include "foundation/GameModes.h"

namespace engine {
class Label;
}

/// The strip of currencies over shops and workshops. It follows the game state and shows each change floating up.
class WealthStatusBar : public engine::Node {
public:
    /// Every value without a name shows gold and diamonds.
    enum class Type { GoldAndDiamonds = 1, Dream = 2, RepairMaterials = 10, Strengthening = 11, Remodelling = 12 };

    static WealthStatusBar* create(Type type) { return engine::makeWithInit<WealthStatusBar>(type); }
    static WealthStatusBar* create(TOLM_MODE mode) { return create(static_cast<Type>(mode)); }
    bool init(Type type);
    ~WealthStatusBar() override;

    void setGold(int value) { setValue(kGold, value); }              ///< The game never calls it.
    void setDiamond(int value) { setValue(kDiamond, value); }        ///< The game never calls it.
    void setDreamScore(int value) { setValue(kDreamScore, value); }  ///< The game never calls it.
    void setErmn(int value) { setValue(kErmn, value); }              ///< The game never calls it.
    void setErms(int value) { setValue(kErms, value); }              ///< The game never calls it.
    void setStrengthen(int value) { setValue(kStone, value); }       ///< The game never calls it.
    void setRemodel(int value) { setValue(kHammer, value); }         ///< The game never calls it.
    void animateForModified(int delta, engine::Vec2 from, engine::Vec2 to);

private:
    enum Currency { kGold, kDiamond, kDreamScore, kErmn, kErms, kStone, kHammer, kCurrencyCount };

    struct Panel {
        engine::Node* picture = nullptr;
        engine::Label* label = nullptr;
        int value = 0;
    };

    static std::vector<Currency> shownBy(Type type);
    void buildPanels();
    void buildPlusButton();
    void follow(Currency currency);
    void setValue(Currency currency, int value);
    shown_balances::Balance balanceOf(Currency currency) const;

    TOLM_MODE mode_ = TOLM_MODE_NORMAL;
    std::array<Panel, kCurrencyCount> panels_;
    std::vector<engine::RefPtr<engine::Listener>> listeners_;
};
