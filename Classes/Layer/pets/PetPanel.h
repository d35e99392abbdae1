#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class GoodsData;
class GoodsView;
class Pet;

class PetEquipLayerListener {
public:
    virtual ~PetEquipLayerListener() = default;
    virtual void switchEquipCallback() = 0;
};

/// The pet on its backdrop with its name, its equipment score and the three slots of what it wears. The cell of
/// slot n is the child "equip<n>".
class PetPanel : public engine::Node {
public:
    using Goods = std::vector<engine::RefPtr<GoodsData>>;

    static PetPanel* createWithAdapterAndPet(const Goods& worn, Pet* pet, PetEquipLayerListener* listener);
    bool myInit(const Goods& worn, Pet* pet, PetEquipLayerListener* listener);
    void updateView(const Goods& worn);
    engine::Size getContentSize() const override;

    std::vector<engine::RefPtr<GoodsView>> equipViews;
    /// Head, amulet, clothes.
    std::vector<engine::Sprite*> slotSprites;
    engine::RefPtr<Pet> pet;
    engine::Sprite* petBg = nullptr;

private:
    void createView();
    void placeScoreSymbol();

    PetEquipLayerListener* listener_ = nullptr;
    bool hasListener_ = false;
    engine::Label* scoreLabel_ = nullptr;
    engine::Sprite* scoreSymbol_ = nullptr;
};
