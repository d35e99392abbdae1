#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/CardData.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
}  // namespace engine
class Button;
class FilterSprite;

/// A card's face: its picture in the frame of its kind and quality, its name, and at will its level and the mark of
/// a new card. A card the player does not own is grey unless its colour is kept.
class MonsterCardCell : public engine::Node {
public:
    static MonsterCardCell* create(CardPtr card, bool showLevel, bool keepColour);
    bool init(CardPtr card, bool showLevel, bool keepColour);

private:
    CardPtr card_;
    FilterSprite* frame_ = nullptr;
    bool showLevel_ = false;
    bool keepColour_ = false;
};

/// A card on a sheet of paper with its bonus lines; with a callback, a tap on it (not a scroll) picks it.
class MonsterCardDetailsCell : public engine::Node {
public:
    using Callback = std::function<void(MonsterCardDetailsCell*)>;

    static MonsterCardDetailsCell* create(CardPtr card, Callback callback, engine::ScrollView* scrollView,
                                          bool showActivation);
    bool init(CardPtr card, Callback callback, engine::ScrollView* scrollView, bool showActivation);

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    /// Where a tap may begin, in the window: the visible part of its list.
    engine::Rect getClickRect() const;

    const CardPtr& getCard() const { return card_; }
    bool showsActivationTag() const { return activationShown_; }

private:
    CardPtr card_;
    Callback callback_;
    MonsterCardCell* face_ = nullptr;
    FilterSprite* paper_ = nullptr;
    engine::WeakRef<engine::ScrollView> scrollView_;
    bool showActivation_ = false;
    bool activationShown_ = false;
    engine::Vec2 touchStart_;
    bool tapValid_ = false;
};

/// One deck with its name, its description and the faces of its cards, owned or not.
class MonsterCardDeckCell : public engine::Node {
public:
    static MonsterCardDeckCell* create(std::string deckId);
    bool init(std::string deckId);

    const std::string& getDeckId() const { return deckId_; }
    int getCardCount() const { return cardCount_; }

private:
    std::string deckId_;
    int cardCount_ = 0;
    FilterSprite* background_ = nullptr;
};

/// What the card screens share.
namespace cards {

/// Greys a picture of a card that is not owned.
void grey(FilterSprite* picture);
/// A colour-matrix sprite of a loaded frame or an image file. Never null.
FilterSprite* filterSprite(const std::string& frame);
/// Black of 150 over the window, and the panel in its middle.
engine::Sprite* modalPanel(engine::Node* popup, const std::string& picture);
/// A button whose three pictures are one.
Button* plainButton(const std::string& picture, std::function<void()> action);
/// A row of tabs: the chosen one shows its disabled picture and cannot be pressed.
void chooseTab(const std::vector<Button*>& tabs, std::size_t chosen);
/// Asks the time service behind a screen lock: `onStored` runs once the time is stored, `onFailed` on any other answer.
void askServerTime(std::function<void()> onStored, std::function<void()> onFailed = {});

}  // namespace cards
