#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class PetData;

/// Sent after a pet went to war or to rest, and after a skin was unlocked: the roster builds itself again.
inline constexpr char kPetLayerRefreshEvent[] = "PET_LAYER_REFRESH";
/// Carries a skin name, which the roster then previews on its pet at war.
inline constexpr char kPetLayerTopSpineEvent[] = "PET_LAYER_REFRESH_TOP_SPINE";

/// The list part of the roster, in its content node: only touches in here reach the rows.
inline constexpr float kRosterListX = 49, kRosterListY = 45, kRosterListWidth = 474, kRosterListHeight = 445;

/// One row of the roster: a pet of the game, owned or not, with its details and the war or rest button.
class PetInfoCell : public engine::Node {
public:
    static PetInfoCell* create(int petId);
    bool init(int petId);

private:
    void build(const PetData* owned);
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded();

    int petId_ = 0;
    engine::Sprite* strip_ = nullptr;
    engine::Node* magnifier_ = nullptr;
    engine::Node* state_ = nullptr;
    bool magnifierPressed_ = false;
    bool statePressed_ = false;
};

/// One card of the skins of the pet at war; an empty skin id is its default look.
class PetSkinCell : public engine::Node {
public:
    static PetSkinCell* create(int petId, const std::string& skinId);
    bool init(int petId, const std::string& skinId);

    const std::string& getSkinName() const { return skinName_; }
    void setHighlighted(bool shown);
    bool isOwned() const { return owned_; }  ///< The game never calls it.

private:
    void offerUnlock();
    void unlock();

    int petId_ = 0;
    engine::RefPtr<PetData> record_;
    std::string skinId_;
    std::string skinName_;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* highlight_ = nullptr;
    engine::Sprite* hook_ = nullptr;
    engine::Label* status_ = nullptr;
    bool owned_ = false;
};
