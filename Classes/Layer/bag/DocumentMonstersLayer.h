#pragma once

#include "Layer/common/ScrollHints.h"
#include "foundation/GameModes.h"

class MonsterBase;

/// One monster's card in the monster book, centred on its origin. What the player has not met reads "???".
class DocumentMonstersLayer : public engine::Node, public engine::ScrollViewDelegate {
public:
    static DocumentMonstersLayer* create(MonsterBase* monster, TOLM_DIFFICULTY difficulty);
    /// False without a monster.
    bool myInit(MonsterBase* monster, TOLM_DIFFICULTY difficulty);

    void doUpdatePageView(MonsterBase* monster, TOLM_DIFFICULTY difficulty);
    void updateView(MonsterBase* monster, TOLM_DIFFICULTY difficulty);
    /// Also scrolls the description back to its top.
    void createDiffcultyMenu(MonsterBase* monster, TOLM_DIFFICULTY difficulty);

    void scrollViewDidScroll(engine::ScrollView* view) override { arrows_.follow(*view); }

    /// Holds the card, the tagged monster and menu among it.
    engine::Node* bgSprite = nullptr;

private:
    void buildPortrait(MonsterBase* monster, TOLM_DIFFICULTY difficulty);
    void buildName(const MonsterBase& monster);
    void buildRewards(const MonsterBase& monster, bool known);
    void buildStats(const MonsterBase& monster, bool known);
    void buildElements(MonsterBase* monster, bool known);
    void buildWeakness(const MonsterBase& monster, bool known);
    void buildDescription(const MonsterBase& monster);
    void switchDifficulty(int monsterId, TOLM_DIFFICULTY difficulty);

    engine::ScrollView* description_ = nullptr;
    ScrollHints arrows_;
};
