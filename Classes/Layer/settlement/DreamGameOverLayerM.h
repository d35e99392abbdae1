#pragma once

#include <vector>

#include "data/GoodsData.h"
#include "engine/scene/Layer.h"
#include "foundation/ScreenListeners.h"

class RewardBox;

/// The board that sums up a dream run in town. The score is paid as it opens; the boxes only reveal what was won.
class DreamGameOverLayerM : public engine::Layer, public BagRootLayerListener {
public:
    static DreamGameOverLayerM* create();
    DreamGameOverLayerM();
    ~DreamGameOverLayerM() override;
    bool init();

    void closeBagCallback() override;

private:
    /// What a tap does next.
    enum class Stage { Boxes, Bonus, Closable, Leaving };

    /// False when the save could not keep it, which the player has been told.
    [[nodiscard]] bool settle(int floor, bool cleared);
    /// False when the rewards do not fit into the bag or the save did not take them.
    [[nodiscard]] bool grantRewards();
    void buildBoard(int floor, bool cleared);
    void buildBoxes();

    void onTap(engine::Vec2 location);
    void openBox(std::size_t index);
    void fadeContentsForBonus();
    void showSurvivalBonus();

    void dismiss();
    void showClearBagTips();
    void close();

    engine::Node* backdrop_ = nullptr;
    std::vector<RewardBox*> boxes_;
    std::vector<engine::Node*> shown_;
    GoodsList rewards_;
    int score_ = 0;
    int bonus_ = 0;
    bool survived_ = false;
    bool granted_ = false;
    /// The last box has been open long enough to see what it held.
    bool allOpened_ = false;
    Stage stage_ = Stage::Boxes;
};
