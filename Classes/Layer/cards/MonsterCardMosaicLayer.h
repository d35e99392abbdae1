#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/CardData.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine
class Button;

/// One mosaic slot: locked with the level that opens it, or open, empty or holding a card, and tapped to choose one.
class MonsterCardMosaicCell : public engine::Node {
public:
    static MonsterCardMosaicCell* create(std::string slotId, CardPtr card);
    bool init(std::string slotId, CardPtr card);

private:
    void choose(int type);

    std::string slotId_;
    CardPtr card_;
};

/// The mosaic tab: five pages of five slots, the names of the complete decks and the bonuses that the cards give.
class MonsterCardMosaicLayer : public engine::Node, public engine::ScrollViewDelegate {
public:
    static MonsterCardMosaicLayer* create(float heightFactor);
    bool init(float heightFactor);

    void createView();
    void switchTabToMosaicOne();
    void switchTabToMosaicTwo();
    void switchTabToMosaicThree();
    void switchTabToMosaicFour();
    void switchTabToMosaicFives();
    void switchTabToType();
    void refreshCardMosaicView();
    void clearAndUpdateNodes();
    void createCardSlot();
    void createDeckDes();
    void createDeckAttribute();
    void checkGuide();

private:
    void switchToPage(int page);
    /// A side panel of paper with its title, left (-1) or right (1) of the middle.
    engine::Sprite* sidePanel(float side, int titleText, bool fitTitle);
    /// The panel's list, which opens at its top; an empty one says so.
    engine::ScrollView* hangList(engine::Sprite* paper, engine::Node* rows, float height, bool empty);

    int currentPage_ = 1;
    float heightFactor_ = 1;
    engine::Node* panel_ = nullptr;
    engine::Node* pageNode_ = nullptr;
    engine::Skeleton* book_ = nullptr;
    std::vector<Button*> tabs_;
    std::map<int, CardPtr> slots_;
    engine::ScrollView* deckList_ = nullptr;
    engine::ScrollView* bonusList_ = nullptr;
};
