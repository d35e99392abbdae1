#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine

/// The roster of all pets: the pet at war on its stand, the list of every pet to send to war or to rest, and the
/// skins of the pet at war to preview, choose and unlock.
class PetWarehouseLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static PetWarehouseLayer* create();
    ~PetWarehouseLayer() override;
    bool init();

    void refreshView();
    void refreshViewTwo();
    void refreshViewThree();
    void clickStage(engine::Ref* sender, int petId);
    void clickGotoWarStage(engine::Ref* sender, int petId);  ///< The game never calls it.

    bool inSkinMode() const { return skinMode_; }
    const std::string& previewedSkin() const { return previewedSkin_; }

private:
    void buildStand(int petId);
    void buildSkinButtons(int petId);
    void close();

    engine::Sprite* panel_ = nullptr;
    engine::Node* content_ = nullptr;
    engine::Sprite* lowerShelter_ = nullptr;
    engine::Sprite* upperShelter_ = nullptr;
    bool skinMode_ = false;
    std::string previewedSkin_;
    engine::Skeleton* bigPet_ = nullptr;
    engine::ScrollView* list_ = nullptr;
    engine::Vec2 savedOffset_{0, 1};
    bool closeMark_ = false;
    bool closing_ = false;
    engine::Vec2 touchStart_;
};
