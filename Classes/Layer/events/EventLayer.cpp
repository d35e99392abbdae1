/*
 * Shows an event's text and options, and carries the player's choice to the event manager. The
 * object's id is resolved into shownId, from which the description and the option buttons are
 * built; a click judges the option again and asks the manager to choose its trend. Custom events
 * then rebuild the content, replace the text, close the dialogue or hold a result.
 * runExitFunction() settles a held result when the player leaves. shownId must be set before the
 * panels are built.
 */
#include "Layer/events/EventLayer.h"

#include <algorithm>
#include <cmath>

#include "Layer/common/TipsLayer.h"
#include "data/ItemData.h"
#include "data/SkillData.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "managers/events/TolmEventManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "roles/hero/Hero.h"
#include "roles/skills/SkillManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

using Trigger = EventLayer::EventPlotTriggerType;
using OptionState = EventLayer::OptionState;

constexpr const char* kSheet = "game_ui_event.plist";
constexpr const char* kBannerPicture = "ui_event_banner.png";
constexpr const char* kPanelPicture = "ui_option_back.png";
constexpr const char* kOptionPicture = "event_option_01.png";
constexpr const char* kGreyedOptionPicture = "event_option_01_disable.png";
constexpr Color kInk{42, 28, 11};
constexpr float kFadeSeconds = 0.5f;
constexpr float kPanelMiddle = 0.472f;

constexpr int kNeedsGoodsText = 700041;
constexpr int kNeedsHpText = 700042;
constexpr int kNeedsMpText = 700043;
constexpr int kNeedsSkillText = 700047;

enum ButtonType { kNoButton = 0, kContinueButton = 2, kFightButton = 3 };

int leaveText(int buttonType) {
    return buttonType == kContinueButton ? 700045 : buttonType == kFightButton ? 700046 : 700044;
}

// The gap shrinks as options are added, from 143 for one to 75 for five, and stays at 75 beyond
// that.
float optionSpacing(int count) { return static_cast<float>(160 - 17 * std::min(count, 5)); }

TolmEventManager& manager() { return *TolmEventManager::getInstance(); }

struct Verdict {
    OptionState state = OptionState::Usable;
    std::string tip = {};
};

Verdict greyedUnless(bool met, std::string tip) {
    return met ? Verdict{} : Verdict{OptionState::Greyed, std::move(tip)};
}
Verdict hiddenUnless(bool met) { return {met ? OptionState::Usable : OptionState::Hidden}; }

Verdict judgeGoods(TOLM_MODE mode, int goodsId) {
    const EquipmentManager& bag = *EquipmentManager::getInstance();
    const ItemData* held = bag.getItem(mode, goodsId, false);
    // The name for the tip is sought in the item table first and then in the attribute table; with
    // neither, the tip gets an empty name.
    Table name = bag.getItemDIct(mode)[goodsId]["name"];
    if (!name) name = bag.getAttributeDict(mode)[goodsId]["name"];
    return greyedUnless(held && !held->isWear, localText(kNeedsGoodsText, name ? localText(name.asString()) : ""));
}

Verdict judgeSkill(int skillId) {
    const SkillData* skill = SkillManager::getInstance()->getSkillData(skillId);
    // Without data for the skill the option is greyed with no tip, so a click on it says nothing.
    if (!skill) return {OptionState::Greyed};
    return greyedUnless(skill->skill_level >= 1, localText(kNeedsSkillText, skill->getSkillName()));
}

Verdict judge(Trigger kind, int value) {
    const GameController& game = *GameController::getInstance();
    const TOLM_MODE mode = game.getChooseTolmMode();
    const Hero* hero = GameLogic::getInstance()->getHero();
    const bool isSet = std::ranges::count(manager().eventOptionTriggers, value) > 0;
    switch (kind) {
        case Trigger::Item:
        case Trigger::Equipment: return judgeGoods(mode, value);
        case Trigger::Gold: return greyedUnless(game.getGold(mode) >= value, localText(kTooLittleGoldText));
        // Where there is no hero, the demands on HP and MP count as met. The limit itself is
        // enough: 10 HP satisfy an option that asks for 10.
        case Trigger::Hp: return greyedUnless(!hero || hero->getHp() >= value, localText(kNeedsHpText));
        case Trigger::Mp: return greyedUnless(!hero || hero->getMp() >= value, localText(kNeedsMpText));
        case Trigger::TriggerSet: return hiddenUnless(isSet);
        case Trigger::TriggerClear: return hiddenUnless(!isSet);
        case Trigger::Skill: return judgeSkill(value);
        default: return hiddenUnless(kind >= Trigger::None && kind < Trigger::Skill);
    }
}

OptionState stateOf(const Table& trend, bool withTip = false) {
    if (!trend.has("trigger") || !trend.has("trigger_value")) return OptionState::Hidden;
    return EventLayer::clickTriggerAndTip(Trigger{trend["trigger"].asInt()}, trend["trigger_value"].asInt(), withTip);
}

/// The spacing leaves room for every whole option but those that the event's flags hide, though only the options
/// that are not hidden get a button.
bool takesRoom(const Table& trend) {
    if (!trend.has("trigger") || !trend.has("trigger_value")) return false;
    const Trigger kind{trend["trigger"].asInt()};
    // An option of an unknown kind, such as 12, is hidden yet still counted; one hidden by a flag
    // is not.
    return (kind != Trigger::TriggerSet && kind != Trigger::TriggerClear) || stateOf(trend) != OptionState::Hidden;
}

Label* centredText(std::string text, Color color = {}, float wrap = 0) {
    return textLabel(std::move(text), 1, color, {.align = HAlign::Center, .wrap = wrap});
}

}  // namespace

EventLayer* EventLayer::create(Vec2 cell, int eventId) {
    EventLayer* dialogue = make<EventLayer>(eventId);
    return dialogue->init(cell) ? dialogue : nullptr;
}

EventLayer::EventLayer(int eventId)
    : eventRows(manager().eventTable), trendRows(manager().plotTrendTable), givenEventId(eventId) {
    loadSheets({kSheet});
}

EventLayer::~EventLayer() { unloadSheets({kSheet}); }

bool EventLayer::init(Vec2 cell) {
    // getObjectID() reads eventCell, and the panels read shownId, so the cell comes first and the
    // id before the base is initialised.
    manager().eventTile = eventCell = cell;
    manager().dialogueOpened();
    shownId = getObjectID();
    if (!SlideInUILayer::init()) return false;
    listenToTouches(true);
    listenToPlot();
    return true;
}

void EventLayer::listenToPlot() {
    // The object is resolved anew, since the tile may now hold a result. The fading copies come
    // last: they must lie over the new content, and clearing optionBack would take the lower one
    // away.
    listen(kRefreshDialogueEvent, [this] {
        shownId = getObjectID();
        setDescription(getEventDescription());
        createOrRefreshBottom();
        showUpDiffusionEffect();
        showDownDiffusionEffect();
    });
    listen(kDialogueTextEvent, [this](const Event& event) {
        setDescription(localText(event.value<std::string>()));
        optionBack->removeAllChildren();
        createBottomLeaveBut();
        showUpDiffusionEffect();
        showDownDiffusionEffect();
    });
    listen(kExitDialogueEvent, [this] { close(); });
    // Nothing is applied yet; runExitFunction() uses the held id and the click control when the
    // player leaves.
    listen(kHoldResultEvent, [this](const Event& event) { heldResultId = event.value<int>(); });
    listen(kClickControlEvent, [this](const Event& event) { clickControl = ClickControl{event.value<int>()}; });
    listen(kDialogueVisibleEvent, [this](const Event& event) { showAgain(event.value<bool>()); });
}

// What it shows

int EventLayer::getObjectID() const {
    // A given id wins over everything, so a refresh then shows the same object again. Otherwise
    // the town has its pending event, and in the dungeon a waiting result, marked by a
    // currentResult other than 0, comes before the tile's own object.
    if (givenEventId != 0) return givenEventId;
    if (!inDungeon()) return manager().townEvent();
    const TileData* tile = MapManager::getInstance()->getTileDataAtCoord(eventCell);
    if (!tile) return 0;
    return tile->currentResult != 0 ? tile->currentResult : tile->objectID;
}

std::string EventLayer::getEventDescription() const {
    const Table text = (isShowableResult(shownId) ? manager().plotResultTable : eventRows)[shownId]["description"];
    return text ? localText(text.asString()) : "";
}

OptionState EventLayer::clickTriggerAndTip(Trigger kind, int value, bool withTip) {
    const Verdict verdict = judge(kind, value);
    if (withTip && !verdict.tip.empty()) TipsLayer::tell(verdict.tip);
    return verdict.state;
}

// Panels

Node* EventLayer::createNodeAtDirection(UIDirection direction) {
    if (direction == UIDirection::Top) return createBanner();
    return direction == UIDirection::Bottom ? createOptionPanel() : nullptr;
}

Vec2 EventLayer::restShift(UIDirection direction) const {
    // The top panel moves down by the inset; the bottom one allows for its inset in its own height
    // instead.
    return direction == UIDirection::Top ? Vec2{0, -topInset()} : Vec2{};
}

Node* EventLayer::createBanner() {
    banner = sprite(kBannerPicture);
    Node* panel = edgePanel(banner->getContentSize(), {windowCentre().x, windowSize().height}, anchor::kTop);
    place(panel, banner, panel->getContentSize().centre() - Vec2{0, 10});
    setDescription(getEventDescription());
    return panel;
}

Node* EventLayer::createOptionPanel() {
    optionBack = sprite(kPanelPicture);
    // The option picture keeps 30 units of the panel above it and 30 plus the bottom inset below
    // it. With an inset of 40 the panel is 100 taller than the picture, whose centre is raised by
    // 20.
    const Size size{widthOf(optionBack), heightOf(optionBack) + 60 + bottomInset()};
    Node* panel = edgePanel(size, {windowCentre().x, -24}, anchor::kBottom);
    place(panel, optionBack, size.centre() + Vec2{0, bottomInset() / 2}, 2);

    Sprite* shade = place(panel, sprite("ui_option_black.png"), {size.width / 2, 0}, anchor::kBottom);
    shade->setFlippedY(true);
    shade->setScaleX(2);
    place(panel, sprite("ui_option_back2.png"), {size.width / 2, optionBack->getBoundingBox().maxY()}, anchor::kTop, 1);
    createOrRefreshBottom();
    return panel;
}

void EventLayer::setDescription(const std::string& text) {
    const Size room{widthOf(banner) - 90, heightOf(banner) - 90};
    discard(descriptionLabel);
    descriptionLabel =
        place(banner, centredText(text, kInk, room.width), banner->getContentSize().centre() + Vec2{0, 17});
    GameController::adapterLabelView(descriptionLabel, room);
}

void EventLayer::createOrRefreshBottom() {
    optionBack->removeAllChildren();
    const Table offered = eventRows[shownId]["option_list"];
    if (offered.empty()) return createBottomLeaveBut();

    std::vector<Table> options;
    int count = 0;
    for (const int trendId : offered.asInts()) {
        const Table trend = trendRows[trendId];
        if (stateOf(trend) != OptionState::Hidden) options.push_back(trend);
        if (takesRoom(trend)) ++count;
    }
    if (count == 0) {
        // With no option to place, a leave button appears only if lastButtonType names one;
        // otherwise the player leaves by the Back key or a touch outside the panels.
        if (manager().lastButtonType != kNoButton) createBottomLeaveBut();
        return;
    }

    const float spacing = optionSpacing(count);
    // The column is centred by the count, not by the buttons made. Three options are 109 apart and
    // start 109 above the middle; if one of them is hidden but counted, the lowest place stays
    // empty.
    Vec2 position{std::trunc(widthOf(optionBack) / 2),
                  std::trunc(spacing * (count - 1) / 2 + heightOf(optionBack) * kPanelMiddle)};
    for (const Table& trend : options) {
        addOption(trend, position);
        position.y -= spacing;
    }
}

void EventLayer::addOption(const Table& trend, Vec2 position) {
    const auto choose = [this, trend] {
        if (!canClick || closing_) return;
        playTapSound();
        // The state is judged again at the click, as gold, HP or goods may have changed since the
        // button was drawn. The second argument lets a greyed option say what it lacks.
        if (stateOf(trend, true) == OptionState::Usable)
            TolmEventManager::tellNotKept(manager().choosePlotTrend(eventCell, trend.intKey()));
    };
    const char* picture = stateOf(trend) == OptionState::Greyed ? kGreyedOptionPicture : kOptionPicture;
    const Button* button = place(optionBack, pictureButton(picture, choose), position);
    Label* words = place(optionBack, centredText(localText(trend["description"].asString())), position);
    GameController::adapterLabelView(words, {widthOf(button) - 28, heightOf(button) - 12});
}

void EventLayer::createBottomLeaveBut() {
    const auto leave = [this] {
        if (!canClick) return;
        playTapSound();
        if (acceptsLeaving()) runExitFunction();
    };
    const Vec2 position{std::trunc(widthOf(optionBack) / 2), heightOf(optionBack) * kPanelMiddle};
    place(optionBack, pictureButton(kOptionPicture, leave), position);
    place(optionBack, centredText(localText(leaveText(manager().lastButtonType))), position);
}

void EventLayer::showUpDiffusionEffect() { fadeCopyOver(banner, kBannerPicture); }
void EventLayer::showDownDiffusionEffect() { fadeCopyOver(optionBack, kPanelPicture); }

void EventLayer::fadeCopyOver(Node* panel, const char* picture) {
    // Clicks on the buttons are ignored until a copy has faded, half a second later. The copy
    // removes itself last, as its removal would end the sequence before canClick was set again.
    canClick = false;
    placeCentred(panel, sprite(picture))
        ->runAction(
            act::sequence({act::fadeOut(kFadeSeconds), act::call([this] { canClick = true; }), act::removeSelf()}));
}

// Leaving

void EventLayer::onKeyReleased(Key key) {
    if (acceptsLeaving() && !ignoresBack_) SlideInUILayer::onKeyReleased(key);
}

void EventLayer::showAgain(bool visible) {
    // A game that the Back key removes shows the dialogue again while that key is still being handed round, and the
    // dialogue comes after the game: the one press must not close it too.
    if (visible && !isVisible()) {
        // setVisible() below makes acceptsLeaving() true at once, so the flag has to hold the key
        // off until the delayed action clears it.
        ignoresBack_ = true;
        runAction(act::after(0, [this] { ignoresBack_ = false; }));
    }
    setVisible(visible);
}

void EventLayer::onTouchEnded(const Touch& touch) {
    if (acceptsLeaving() && isOutsidePanels(touch)) runExitFunction();
}

void EventLayer::runExitFunction() {
    // A result on show with no other instruction is itself the one to apply: with 42 on show, 42
    // is held and the dialogue closes before it is applied.
    if (isShowableResult(shownId) && clickControl == ClickControl::ApplyOnly) {
        heldResultId = shownId;
        clickControl = ClickControl::CloseFirst;
    }
    if (heldResultId == 0) return close();

    if (clickControl == ClickControl::CloseFirst) close();
    // The id is cleared before the call because applying a result may hold another through
    // kHoldResultEvent, and that one must survive.
    const int resultId = std::exchange(heldResultId, 0);
    if (const TolmEventManager::Outcome outcome = manager().analysisPlotResult(eventCell, resultId);
        outcome != TolmEventManager::Outcome::Applied) {
        // The result waits for the next time the player leaves the dialogue.
        heldResultId = resultId;
        TolmEventManager::tellNotKept(outcome);
        return;
    }
    // The refresh comes after success, so the dialogue is rebuilt from what the result has left
    // behind. Under ApplyOnly nothing more is done here.
    if (clickControl == ClickControl::Rebuild) events::post(kRefreshDialogueEvent);
}

void EventLayer::close() {
    // nodeWillHide() sets closing_, and later calls then do nothing.
    if (!closing_) cancel();
}
