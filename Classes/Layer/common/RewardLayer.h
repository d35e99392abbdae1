#pragma once

#include <string>

#include "Layer/common/ScrollHints.h"
#include "data/GoodsData.h"
#include "engine/scene/Layer.h"
#include "roles/hero/HeroTypes.h"

/// Where the record is shown: as a page of the bag's archive, or in the summary of a run.
enum class REWARD_TYPE { Bag = 0, Summary = 1 };

/// What the hero has gained in the current run: experience, gold, attribute pluses and rare goods.
class RewardLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static RewardLayer* create(REWARD_TYPE type) { return engine::makeWithInit<RewardLayer>(type); }
    bool init(REWARD_TYPE type);

    void scrollViewDidScroll(engine::ScrollView* view) override { arrows_.follow(*view); }

    static engine::Node* createTitle(const std::string& text);
    static engine::Node* createRoleInfo(const std::string& name, const std::string& value);
    /// Null for an attribute that has no rune.
    static engine::Node* createRunes(HERO_ATTR_TYPE type, int plus);

private:
    void createGains();
    void createPluses();
    void createNotes();
    engine::Node* createItem();
    static engine::Node* createItemLayer(const GoodsList& goods, engine::ScrollView* list);
    bool inSummary() const { return type_ == REWARD_TYPE::Summary; }

    REWARD_TYPE type_ = REWARD_TYPE::Bag;
    ScrollHints arrows_;
};
