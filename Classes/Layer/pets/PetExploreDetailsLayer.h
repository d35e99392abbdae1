#pragma once

#include <vector>

#include "Layer/common/BaseLayer.h"
#include "data/PetExploreData.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollView.h"
#include "net/web/HttpRequestTimeServerListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Button;
class PetInfoExploreCell;

/// The party set-up of one expedition point: its rewards and the goods it may bring, and every owned pet as a row.
/// While the point is idle the player ticks one or two pets and sends them; a party of two brings the rewards twice.
/// While a party is out it shows the time left. It builds nothing before it has the server time, and asks again before
/// it sends, so that expeditions rest on the server's clock.
class PetExploreDetailsLayer : public BaseLayer,
                               public engine::ScrollViewDelegate,
                               public HttpRequestTimeServerListener {
public:
    static PetExploreDetailsLayer* create(PetExploreData* record);
    PetExploreDetailsLayer();
    ~PetExploreDetailsLayer() override;

    bool init(PetExploreData* record);
    void onExit() override;
    void httpRequestTimeServerCallback(bool success) override;
    void refeshView();
    void closePEDView();

    const std::vector<engine::RefPtr<PetInfoExploreCell>>& rows() const { return rows_; }  ///< The game never calls it.

private:
    void buildView();
    void refreshChoice();
    void send();
    void showTimeLeft();

    engine::RefPtr<PetExploreData> expedition_;
    engine::Sprite* panel_ = nullptr;
    engine::Node* content_ = nullptr;
    std::vector<engine::RefPtr<PetInfoExploreCell>> rows_;
    int secondsLeft_ = 0;
    bool sendPending_ = false;
    engine::Label* fixedHeading_ = nullptr;
    engine::Label* dropHeading_ = nullptr;
    engine::Label* goldLabel_ = nullptr;
    engine::Label* bookLabel_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    Button* sendButton_ = nullptr;
    std::vector<engine::Node*> badges_;
};
