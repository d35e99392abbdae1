#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Layer/common/BaseLayer.h"
#include "engine/core/Ref.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Label;
class Skeleton;
class Sprite;
}  // namespace engine
class GamePlayer;
class GoodsData;
class Hero;
class HeroPanel;
class RaceData;

/// What the two detail screens of another player share: the paper with the level and name on its header, the hero
/// dressed in the player's look and equipment, and the five values under him.
class PlayerDetailPaper : public BaseLayer {
public:
    using Goods = std::vector<engine::RefPtr<GoodsData>>;

    ~PlayerDetailPaper() override;

    /// Shows the profile; it must be there.
    void updateUI();
    virtual void updateHeroPanel();
    void showSelectSpine(engine::Vec2 point);
    void dismissSelectSpine();

    std::uint32_t playerId = 0;
    engine::RefPtr<GamePlayer> player;
    engine::Skeleton* selectAnimation = nullptr;
    engine::Sprite* topRule = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* nameLabel = nullptr;
    HeroPanel* heroPanel = nullptr;
    Hero* hero = nullptr;
    engine::Node* statsNode = nullptr;
    /// From the bottom row up.
    std::vector<engine::RefPtr<engine::Label>> valueLabels;
    Goods equipments;

protected:
    PlayerDetailPaper();

    /// The backdrop, the paper and its header, and the hero in his panel at the paper's left.
    void buildPaper(float heroScale, RaceData* race);
    /// The five rows of values at the paper's foot.
    void buildStats(engine::HAlign captionAlignment);
    virtual std::string shownName() const;
    /// Whether a value that was never told (9999) shows as "???".
    virtual bool hidesUnknownValues() const { return false; }
    bool insidePaper(engine::Vec2 world) const;

    engine::Sprite* paper = nullptr;
};
