#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

class Button;
class MonsterCardDeckCell;

/// The card tab: every card, owned ones first, or every deck, complete ones first, in one list to browse.
class MonsterCardLayer : public engine::Node, public engine::ScrollViewDelegate {
public:
    static MonsterCardLayer* create(float heightFactor);
    bool init(float heightFactor);

    void createView();
    void switchTabToCard();
    void switchTabToCardDeck();
    void switchTabToType();
    void refreshCardView();
    void refreshCardDeckView();
    void checkGuide();

private:
    enum Tab { kCards = 1, kDecks = 2 };

    /// Hangs the rows in a list of the tab's width that opens at its top.
    void showList(float width, float x, engine::Node* rows, float height);

    float heightFactor_ = 1;
    engine::Node* container_ = nullptr;
    Button* cardTab_ = nullptr;
    Button* deckTab_ = nullptr;
    int currentTab_ = kCards;
    engine::ScrollView* scrollView_ = nullptr;
    std::vector<MonsterCardDeckCell*> decksOfThree_, decksOfFour_, decksOfFive_;
};
