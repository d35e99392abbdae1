#pragma once

#include "engine/scene/Layer.h"

class HeroData;
class PetData;

/// Whose bars they are.
enum class TAGET_TYPE { Hero = 0, Pet = 1 };
/// Where they are shown.
enum class STATUS_TYPE { Dungeon = 1, Bag = 2 };

/// The HP, MP, experience and gold rows. One instance for the hero and one for pets move from screen to screen.
class GameStatusLayer : public engine::Layer {
public:
    static GameStatusLayer* getInstance();
    static GameStatusLayer* getPetInstance();
    /// The hero's bars if a screen has asked for them yet; there is nothing to refresh before that.
    static GameStatusLayer* existing() { return heroInstance_; }

    void setType(STATUS_TYPE type);
    void refreshAllStatus();
    void refreshHp();
    void refreshMp();
    void refreshXp();
    void refreshCoin();
    /// Previews HP and MP for a candidate record.
    void tryRefresh(HeroData* hero, PetData* pet);
    engine::Vec2 getBottomVec() const;
    engine::Vec2 getHpVec() const;

private:
    static inline GameStatusLayer* heroInstance_ = nullptr;
};
