#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine

/// A row of skill buttons in the battle panel, the hero's or the pet's. Using one skill locks them all for a while.
class BattleSkillRow : public engine::Node {
public:
    enum class Owner { Hero, Pet };
    struct Skill {
        std::string icon;
        int cost;
    };

    static constexpr float kLockSeconds = 2;
    /// A button's tag while it cannot be used.
    static constexpr int kDisabledTag = 101;

    /// The row is centred in the window at height `y`.
    static BattleSkillRow* create(Owner owner, const std::vector<Skill>& skills, float y);
    BattleSkillRow(Owner owner, const std::vector<Skill>& skills, float y);

    /// Does nothing while the row is locked.
    void refreshUsable(const std::function<bool(int index)>& isUsable);
    void disableAll();
    /// The index of the button under a point of the window, if it can be used now.
    std::optional<int> usableButtonAt(engine::Vec2 world) const;
    /// Null for a row without skills.
    const engine::Node* firstButton() const;

    void lock();
    void showFreeSpell();
    void dismissFreeSpell();

private:
    struct Look;
    struct SkillButton {
        engine::Sprite* box;
        engine::Sprite* icon;
        engine::Skeleton* readyEffect;

        bool isUsable() const;
        void setUsable(bool usable) const;
        void setLit(bool lit) const;
    };

    static const Look& lookOf(Owner owner);
    SkillButton buildButton(const Skill& skill) const;

    const Look& look_;
    std::vector<SkillButton> buttons_;
    std::vector<engine::Skeleton*> freeSpellEffects_;
    bool locked_ = false;
};
