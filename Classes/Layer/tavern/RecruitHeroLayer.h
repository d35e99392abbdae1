#pragma once

#include <functional>
#include <string>

#include "Layer/common/BaseLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"

class Hero;
class RaceData;

/// A race's detail over the tavern: figure, ratings, talents, story, and the recruit button with its price.
class RecruitHeroLayer : public BaseLayer, public engine::ScrollViewDelegate {
public:
    static RecruitHeroLayer* create(RaceData* race, std::function<void()> callback);
    RecruitHeroLayer();
    bool init(RaceData* race, std::function<void()> callback);

    void showView();
    void createHeroPanel();
    engine::Node* createBilityBar(int type, float percent);
    /// Null for a talent that the tavern does not know.
    engine::Node* createTalentNode(const std::string& talentId);
    /// Back closes it as a tap beside the panel does, and the tavern behind it stays.
    void onKeyReleased(engine::Key key) override;

private:
    void addRecruitBlock();
    void addTalents();
    void recruit();
    void turnFigure();

    RaceData* race_ = nullptr;
    std::function<void()> callback_;
    engine::Sprite* panel = nullptr;
    engine::ScrollView* talentList = nullptr;
    Hero* figure_ = nullptr;
};
