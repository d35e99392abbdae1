#pragma once

#include <functional>

#include "engine/core/Table.h"
#include "engine/scene/Layer.h"

/// The full-screen show for a new pet or, with pet 0, for a new level of the house: story lines, a reveal, and an
/// end scene that a tap closes.
class PetPerformLayer : public engine::Layer {
public:
    /// Where the shows stand on the running scene: over every screen.
    static constexpr int kShowZ = 2997;

    /// Null when the show id has no entry, or an entry of a kind that shows nothing.
    static PetPerformLayer* create(int petId, int showId, std::function<void()> onEnd);
    ~PetPerformLayer() override;

    /// The end scene of a pet show.
    void showViewOne(int petId);
    bool isClosable() const { return closable_; }

private:
    enum Kind { kPetShow = 1, kHouseShow = 2 };

    bool init(int petId, const engine::Table& entry, std::function<void()> onEnd);
    float showStory(const engine::Table& entry, engine::Node* backdrop);
    void revealPet(int petId);
    void revealHouse(const engine::Table& entry, engine::Node* backdrop);
    void close();

    std::function<void()> onEnd_;
    bool closable_ = false;
    int kind_ = 0;
};
