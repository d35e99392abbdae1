#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ScreenListeners.h"
#include "net/web/HttpRequestTimeServerListener.h"

namespace engine {
class Sprite;
}
class PetExploreData;

/// The map of the pets' expeditions: its points with their boxes, parties and countdowns, and around it the sign with
/// the time to the next refresh and the refresh by hand, help, the bonus list and the recall. It draws only from a
/// fresh server time, and asks for one whenever its data may have changed.
class PetExploreLayer : public engine::Layer,
                        public HttpRequestTimeServerListener,
                        public BagRootLayerListener,
                        public engine::ScrollViewDelegate {
public:
    static PetExploreLayer* create();
    PetExploreLayer();
    ~PetExploreLayer() override;

    bool init();
    void httpRequestTimeServerCallback(bool success) override;
    void closeBagCallback() override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    /// Redraws the sign and the map from the manager.
    void refreshView();
    /// The refresh by hand: the free one, or a paid one.
    void refreshBox(bool paid);

    int mapCountdown() const { return mapCountdown_; }
    bool handlesAnswers() const { return answerHandling_; }

private:
    void askTime();
    void followClock();
    void buildButtons();
    void buildSign();
    void buildRefreshControl(engine::Node* at);
    void drawPoint(int pointId);
    void drawChest(int pointId, const PetExploreData& record, engine::Vec2 at);
    void drawExpedition(int pointId, const PetExploreData& record, const char* picture, engine::Vec2 at, long long now);
    void openReward(int pointId);
    /// The refresh at its settled price; the player is asked first when some points have a party out, and agreed.
    void refreshNow(int cost, bool paid, bool othersAgreed);
    void watchVideo();
    void payForRefresh();
    void close();

    engine::ScrollView* viewport_ = nullptr;
    int mapCountdown_ = 0;
    engine::Node* map_ = nullptr;
    engine::Sprite* sign_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Vec2 touchStart_;
    bool closeCandidate_ = false;
    bool closing_ = false;
    bool answerHandling_ = true;
    /// One time request at a time, and one box to say that it failed.
    bool timeAsked_ = false;
    bool failureShown_ = false;
    /// When the clock was last looked at.
    std::int64_t lastLook_ = 0;
};
