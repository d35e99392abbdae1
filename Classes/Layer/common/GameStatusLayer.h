#pragma once

#include <optional>
#include <tuple>
#include <utility>

#include "engine/input/Events.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}
class HeroData;
class PetData;

/// Whose bars they are.
enum class TAGET_TYPE { Hero = 0, Pet = 1 };
/// Where they are shown.
enum class STATUS_TYPE { Dungeon = 1, Bag = 2 };

/// The HP, MP, experience and gold rows. One instance for the hero and one for pets move from screen to screen:
/// a screen takes one from its parent without clean-up, adds it and calls `setType`. Each frame they read what they
/// show and redraw a row whose values have changed since they last drew it, so the rules need not tell them.
class GameStatusLayer : public engine::Layer {
public:
    static GameStatusLayer* getInstance() { return shared(heroInstance_, TAGET_TYPE::Hero); }
    static GameStatusLayer* getPetInstance() { return shared(petInstance_, TAGET_TYPE::Pet); }
    /// The hero's bars if a screen has asked for them yet; there is nothing to refresh before that.
    static GameStatusLayer* existing() { return ofThisLife(heroInstance_); }
    static GameStatusLayer* create(TAGET_TYPE target) { return engine::make<GameStatusLayer>(target); }
    explicit GameStatusLayer(TAGET_TYPE target);
    ~GameStatusLayer() override;

    void onEnter() override;
    void update(float seconds) override;

    void setType(STATUS_TYPE type);
    void refreshAllStatus();
    void refreshHp();
    void refreshMp();
    void refreshXp();
    void refreshCoin();
    /// Previews HP and MP for a candidate record.
    void tryRefresh(HeroData* hero, PetData* pet);
    /// Switches the experience row between the level and the numbers.
    void clickXp();

    engine::Vec2 getBottomVec() const;
    engine::Vec2 getHpVec() const;

private:
    struct RowLook;
    /// A row whose label has two halves, "current/" and "maximum".
    struct Gauge {
        engine::Node* bar = nullptr;
        engine::Label* current = nullptr;
        engine::Label* maximum = nullptr;
    };
    enum class XpDisplay { Level = 1, Numbers = 2 };
    /// A gauge's values: current and maximum.
    using Pair = std::pair<int, int>;
    /// The experience row: level, progress and span.
    using Progress = std::tuple<int, int, int>;

    static GameStatusLayer* shared(GameStatusLayer*& instance, TAGET_TYPE target);
    /// The instance, unless the managers whose values it shows were made anew since it was made: then it is let go
    /// of with them, and the next screen that asks makes another.
    static GameStatusLayer* ofThisLife(GameStatusLayer*& instance);
    bool isPet() const { return target_ == TAGET_TYPE::Pet; }
    bool inBag() const { return type_ == STATUS_TYPE::Bag; }

    void initHeroStatus();
    void initPetStatus();
    /// `drop` is the distance below the top row. Answers the row's bar, if it has one.
    engine::Node* addRow(const RowLook& look, float drop);
    engine::Label* addLabel(float drop);
    Gauge addGauge(const RowLook& look, float drop);

    void fill(engine::Node* bar, int value, int maximum) const;
    void show(const Gauge& gauge, int value, int maximum);
    void preview(const Gauge& gauge, int value, int maximumNow, int maximumThen);
    void refreshHpMpLabelPosition();
    std::optional<Pair> readHp() const;
    std::optional<Pair> readMp() const;
    std::optional<Progress> readXp() const;
    std::optional<int> readGold() const;

    static inline GameStatusLayer* heroInstance_ = nullptr;
    static inline GameStatusLayer* petInstance_ = nullptr;

    const TAGET_TYPE target_;
    const unsigned generation_;
    STATUS_TYPE type_ = STATUS_TYPE::Dungeon;
    float barWidth = 0;
    float labelCentreX = 0;
    engine::Color labelColour;
    XpDisplay xpDisplayMode = XpDisplay::Level;
    Gauge hp_;
    Gauge mp_;
    engine::Node* xpBar_ = nullptr;
    engine::Label* xpLabel_ = nullptr;
    engine::Label* goldLabel_ = nullptr;
    engine::RefPtr<engine::Listener> goldListener_;

    // What the rows last drew from the readings; a preview draws without changing these.
    std::optional<Pair> drawnHp_;
    std::optional<Pair> drawnMp_;
    std::optional<Progress> drawnXp_;
    std::optional<int> drawnGold_;
};
