#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Layer/common/BaseLayer.h"
#include "managers/events/RelicOffer.h"

class Button;
class GoodsData;
class RelicCell;
class UnknownItemPanelLayer;

namespace engine {
class Label;
class ScrollView;
class Skeleton;
}  // namespace engine

/// Sells up to three of a relic's goods for one price in coupons.
class RelicLayer : public BaseLayer {
public:
    /// Learns whether something was bought.
    using CloseCallback = std::function<void(bool bought)>;

    /// `relicText` is "difficulty;floor;serial", as the relic's cell keeps it.
    static RelicLayer* create(const std::string& relicText, CloseCallback onClose);
    bool init(const std::string& text, CloseCallback callback);

    void onKeyReleased(engine::Key key) override;
    void refreshView();
    /// Describes the goods and offers to tick or untick it.
    void showEquipView(GoodsData* goods);

private:
    void readOffer(const std::string& text);
    void buildTexts();
    void buildBuyButton();
    void addCell(engine::Node* content, int index, const std::string& record);
    int tickedCount() const;
    std::string tickedRewards() const;
    void showCount();
    void buy();
    void pay(const std::string& rewardText);
    void close(bool bought);

    bool outsideTouch = false;  ///< A touch came down outside the window and none has strayed since.
    CloseCallback onClose;
    engine::Table relicTable;  ///< read as the screen is made
    std::string relicText;     ///< which relic it is, for good: its spend names it
    int price = RelicOffer::kUnnamedPrice;
    std::string rewards;

    engine::Node* panel = nullptr;
    engine::ScrollView* listView = nullptr;
    engine::Skeleton* selectEffect = nullptr;
    std::vector<RelicCell*> cells;
    engine::Node* placeholder = nullptr;
    UnknownItemPanelLayer* detailPanel = nullptr;
    engine::Label* countLabel = nullptr;
    // The tick and the untick button of the description; one of the two menus is shown.
    engine::Node* selectMenu = nullptr;
    engine::Node* cancelMenu = nullptr;
    Button* selectItem = nullptr;
    Button* buyItem = nullptr;
};
