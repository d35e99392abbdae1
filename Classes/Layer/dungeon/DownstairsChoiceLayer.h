#pragma once

#include <array>
#include <functional>
#include <string>

#include "Layer/common/BaseLayer.h"
#include "foundation/ScreenListeners.h"
#include "managers/run/StairsReward.h"

namespace engine {
class Label;
}

/// The two reward cards offered at the stairs: one is free, both cost a video.
class DownstairsChoiceLayer : public BaseLayer, public BagRootLayerListener {
public:
    using Callback = std::function<void()>;

    /// `rewards` is "id,count;id,count". Exactly one of the callbacks runs, just before the panel goes.
    static DownstairsChoiceLayer* create(const std::string& rewards, int price, Callback proceed, Callback stay);
    DownstairsChoiceLayer(Callback proceed, Callback stay);
    ~DownstairsChoiceLayer() override;
    bool init(const std::string& rewards, int price);

    void onKeyReleased(engine::Key key) override;
    void closeBagCallback() override;

private:
    /// A buff, a currency or goods.
    struct Card {
        int id = 0;
        int count = 0;
        bool chosen = false;
        engine::Node* frame = nullptr;
        engine::Node* checkMark = nullptr;
    };

    void parsingRewardIDs(const std::string& rewards);
    static std::string getItemOrBuffName(int id);
    static engine::Node* createItemOrBuff(int id, int count);
    void buildCard(engine::Node* panel, Card& card, float x);
    static void buildCostBadge(engine::Node* panel, int price);

    int chosenCount() const;
    void toggle(Card& card);
    void updateSpriteVisible();

    void goDown();
    void watchVideo();
    std::vector<stairs_reward::Card> chosenCards() const;
    void giveReward();
    void askForRoom(const stairs_reward::Reward& reward);
    void leave(const Callback& callback);

    Callback proceed_;
    Callback stay_;
    std::array<Card, 2> cards_;
    engine::Label* hint_ = nullptr;
    engine::Node* goDownButton_ = nullptr;
    engine::Node* videoButton_ = nullptr;

    // What lies over the panel has the Back key to itself.
    engine::WeakRef<engine::Node> dialog_;
    bool inBag_ = false;
};
