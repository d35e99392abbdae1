#pragma once

#include "data/PetExploreData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class Table;
struct Touch;
}  // namespace engine
class PetData;

/// How many rows of the party set-up are ticked now; the set-up screen starts it at 0 with each rebuild.
namespace petExplore {
inline int chosenCount = 0;
}

/// One owned pet in the party set-up of an expedition: its icon, its state or a check box, and the bonuses it carries,
/// those of this point in another ink. A resting pet with expeditions left today may be ticked while the point is idle.
class PetInfoExploreCell : public engine::Node {
public:
    static constexpr engine::Size kSize{473, 113};

    static PetInfoExploreCell* create(int petId, PetExploreData* record);
    bool init(int petId, PetExploreData* record);

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

    int getPetId() const { return petId_; }
    bool isTickable() const { return tickable_; }
    void setTickable(bool tickable) { tickable_ = tickable; }
    bool hasCheckBox() const { return checkBox_ != nullptr; }
    bool isTicked() const;
    bool isDimmed() const;
    void setDimmed(bool dimmed);

private:
    void showState(const PetData& state);
    void listBonuses(const engine::Table& definition);
    int petId_ = 0;
    engine::Sprite* strip_ = nullptr;
    engine::Sprite* mask_ = nullptr;
    engine::Sprite* checkBox_ = nullptr;
    engine::Sprite* tick_ = nullptr;
    engine::Vec2 touchStart_;
    bool tapArmed_ = false;
    bool tickable_ = false;
    engine::RefPtr<PetExploreData> record_;
};
