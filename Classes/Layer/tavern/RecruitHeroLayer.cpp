/*
 * Shows one race in detail: name, quality, a figure that can be turned, three rating bars, talents
 * and, if it is not yet recruited, a recruit button. init keeps the race and callback, then
 * showView fills the panel. recruit hands the decision to the tavern manager; the callback given
 * to it closes this screen and then runs the caller's own callback, which for a race card rebuilds
 * the list behind.
 */
#include "Layer/tavern/RecruitHeroLayer.h"

#include <algorithm>

#include "Layer/common/HelperLayer.h"
#include "Layer/common/TipsFlutterManager.h"
#include "Layer/tavern/RaceFigure.h"
#include "data/GoodsData.h"
#include "engine/render/ProgressNode.h"
#include "managers/home/HomeManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/tavern/RaceData.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kInk{54, 41, 10}, kTalentNameColour{57, 41, 4}, kTalentTextColour{105, 84, 49};
constexpr Color kTooFewColour{251, 11, 11}, kEnoughColour{251, 255, 240};
constexpr int kTalentsText = 540003, kNoTalentsText = 540004, kNotReachedText = 540013;
constexpr Size kTalentView{434, 200};
constexpr float kTalentWidth = 426, kTalentTextWidth = 364;
constexpr float kFigureScale = 1.2f;

struct Quality {
    int text;
    Color colour;
};
constexpr Quality kQualities[] = {{521243, {255, 255, 255}},
                                  {521244, {18, 106, 168}},
                                  {521245, {126, 14, 144}},
                                  {521246, {219, 98, 0}},
                                  {521254, {214, 20, 0}}};

struct Bar {
    const char* sign;
    int title;
    const char* picture;
};
constexpr Bar kBars[] = {{"ui_tavern_sign_01.png", 3960201, "ui_tavern_schedule_01.png"},
                         {"ui_tavern_sign_02.png", 540005, "ui_tavern_schedule_02.png"},
                         {"ui_tavern_sign_03.png", 540006, "ui_tavern_schedule_03.png"}};

// Races other than the werewolf and the goblin share the Race200 story. The caller leaves out the
// player's own looks, which get no story button.
HELPER_LAYER_TYPE storyOf(const RaceData& race) {
    switch (race.race) {
        case RaceData::kWerewolf: return HELPER_LAYER_TYPE::Race400;
        case RaceData::kGoblin: return HELPER_LAYER_TYPE::Race300;
        default: return HELPER_LAYER_TYPE::Race200;
    }
}

/// The way the figure faces after a turn: up, right, down, left and round again.
Direction turned(Direction facing) {
    // Four turns bring the figure back to where it began; a direction outside these four is left
    // as it is.
    switch (facing) {
        case Direction::Up: return Direction::Right;
        case Direction::Right: return Direction::Down;
        case Direction::Down: return Direction::Left;
        case Direction::Left: return Direction::Up;
        default: return facing;
    }
}

}  // namespace

RecruitHeroLayer* RecruitHeroLayer::create(RaceData* race, std::function<void()> callback) {
    return makeWithInit<RecruitHeroLayer>(race, std::move(callback));
}

RecruitHeroLayer::RecruitHeroLayer() { loadSheets({"race.plist", "race_btn.plist", "general_icon_skill.plist"}); }

bool RecruitHeroLayer::init(RaceData* race, std::function<void()> callback) {
    // Refused here because the rest of the class uses race_ without testing it.
    if (!race) return false;
    race_ = race;
    callback_ = std::move(callback);
    BaseLayer::init();
    addChild(dimmer(150));
    panel = place(this, sprite("ui_tavern_bg_04.png"), windowCentre());
    showView();
    onTapEndingOutside(this, panel, [this] { removeFromParent(); });
    return true;
}

void RecruitHeroLayer::onKeyReleased(Key key) {
    logKeyReleased("RecruitHeroLayer", key);
    if (key == Key::Back) removeFromParent();
}

void RecruitHeroLayer::showView() {
    discard(talentList);
    panel->removeAllChildren();
    const float width = widthOf(panel), height = heightOf(panel);
    MammoxBarManager& tavern = *MammoxBarManager::getInstance();

    // The name ends at 20 right of the middle and the quality begins at 25, so the gap between
    // them stays 5 whatever their lengths.
    place(panel, textLabel(tavern.getRaceNameByData(race_), 0.75f, kInk), {width / 2 + 20, height - 78},
          anchor::kRight);
    // A quality outside 0 to 4 has no name or colour of its own and shows as empty white brackets.
    const bool known = race_->quality >= 0 && race_->quality < static_cast<int>(std::size(kQualities));
    const Quality quality = known ? kQualities[race_->quality] : Quality{0, {255, 255, 255}};
    place(panel, textLabel(fmt::format("({})", known ? localText(quality.text) : ""), 0.65f, quality.colour),
          {width / 2 + 25, height - 78}, anchor::kLeft);

    if (race_->race != RaceData::kOwnLooks) {
        const HELPER_LAYER_TYPE story = storyOf(*race_);
        place(panel,
              pictureButton("ui_arrow_btn_story.png", [story] { HelperLayer::open(story); }, {.pressedScale = 1}),
              {width - 118, height - 73});
    }
    createHeroPanel();
    const float ratings[] = {race_->attackRating, race_->survivalRating, race_->functionRating};
    // Types count from 1 and the ratings from 0. The bars stand at heights 518, 468 and 418.
    for (int type = 1; type <= 3; ++type)
        place(panel, createBilityBar(type, ratings[type - 1]), {274, 568 - 50.0f * static_cast<float>(type)});

    // A race with a record in the manager is already recruited, and the player's own looks never
    // need recruiting.
    if (!tavern.getRaceDataById(race_->id) && race_->race != RaceData::kOwnLooks) addRecruitBlock();
    place(panel, textLabel(localText(kTalentsText), 0.75f, kInk), {width / 2, 365});
    addTalents();
}

void RecruitHeroLayer::addRecruitBlock() {
    const float width = widthOf(panel);
    const char* picture =
        race_->unlockType == RaceData::kByProgress ? "ui_arrow_btn_recruit_02.png" : "ui_arrow_btn_recruit.png";
    Button* button = place(panel, pictureButton(picture, [this] { recruit(); }, {.pressedScale = 1}), {width / 2, 64});
    // The button is already placed, so the returns from here on leave out just the price.
    if (race_->unlockType != RaceData::kByPayment) return;

    const auto price = MammoxBarManager::unlockNumbers(*race_);
    if (!price) return;
    const auto [goodsId, count] = *price;
    GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId, true, true);
    if (!goods) return;
    Sprite* icon = sprite(goods->getIconName());
    // Shrinks tall icons to 40 high but never enlarges: 80 high gives a scale of 0.5, 20 high
    // stays at 1.
    icon->setScale(std::min(40 / heightOf(icon), 1.0f));
    // Places the icon 54 in from the button's left edge, so it follows the width of the button's
    // picture.
    const Vec2 at{width / 2 - widthOf(button) / 2 + 54, 64};
    place(panel, icon, at);
    // Too small a stock only changes the colour of the number. The button still works, and
    // recruitRace settles the outcome.
    const bool tooFew = HomeManager::getInstance()->getItemOrCurrencyNumberByGoodsId(goodsId) < count;
    place(panel, bitmapLabel(kNumberFont, std::to_string(count), 0.75f, tooFew ? kTooFewColour : kEnoughColour),
          at + Vec2{23, 0}, anchor::kLeft);
}

void RecruitHeroLayer::addTalents() {
    const float width = widthOf(panel);
    std::vector<Node*> rows;
    // Ids with no entry in the talent table give no row and are skipped.
    for (const std::string& id : GameController::split(race_->talent, ";"))
        if (Node* row = createTalentNode(id)) rows.push_back(row);
    // The layout goes by the ids listed, not by the rows made, so two ids of which one is unknown
    // still use the scrolling list.
    const std::size_t listed = GameController::split(race_->talent, ";").size();

    if (listed == 0) {
        place(panel, textLabel(localText(kNoTalentsText), 1.5f, kTalentNameColour), {width / 2, 244});
    } else if (listed == 1) {
        // The row is anchored at its lower left, so half its height is taken off to centre it on
        // 244: a row 60 high starts at 214.
        if (!rows.empty())
            place(panel, rows[0], {(width - widthOf(rows[0])) / 2, 244 - heightOf(rows[0]) / 2}, anchor::kBottomLeft);
    } else {
        Node* content = Node::create();
        // Rows hang downwards from 0 with a margin of 7. Rows of 60 and 80 leave top at -147, and
        // the list gets 7 + 147 = 154, which includes the same margin below.
        float top = -7;
        for (Node* row : rows) {
            place(content, row, {0, top}, anchor::kTopLeft);
            top -= heightOf(row);
        }
        talentList = place(panel, verticalList(kTalentView, content, 7 - top), {62, 130});
        talentList->setDelegate(this);
    }
}

void RecruitHeroLayer::createHeroPanel() {
    figure_ = createRaceFigure(kFigureScale, race_);
    // The figure comes without views. The cards in the list need only the side, but this one can
    // be turned, so back and front are made as well before it is given a direction and a face.
    figure_->initBack(false);
    figure_->initFront(false);
    figure_->initSide(true, false);
    figure_->changeDirection(Direction::Right);
    putOnTavernFace(figure_, *race_);
    place(panel, figure_, {158, 436});

    place(panel, pictureButton("ui_arrow_left.png", [this] { turnFigure(); }), {68, 477});
    place(panel, pictureButton("ui_arrow_right.png", [this] { turnFigure(); }), {238, 472});
}

void RecruitHeroLayer::turnFigure() {
    playTapSound();
    // The figure itself remembers which way it faces; this layer keeps no copy.
    figure_->changeDirection(turned(figure_->getLastRunDirection()));
    figure_->runIdle();
}

Node* RecruitHeroLayer::createBilityBar(int type, float percent) {
    // A type outside 1 to 3 takes the look of the first bar.
    const Bar& look = type >= 1 && type <= 3 ? kBars[type - 1] : kBars[0];
    Node* bar = Node::create();
    Sprite* sign = place(bar, sprite(look.sign), {}, anchor::kBottomLeft);
    Sprite* ground = place(bar, sprite("ui_tavern_schedule_bg.png"), {widthOf(sign) - 6, -6}, anchor::kBottomLeft, 10);
    place(bar, titleLabel(localText(look.title), 0.55f), {widthOf(sign) + 8, 21}, anchor::kBottomLeft, 11);
    // Fills from the left edge and grows in width alone.
    ProgressNode* fill = ProgressNode::createBar(sprite(look.picture), {0, 0}, {1, 0});
    fill->setPercentage(percent);
    placeCentred(ground, fill);
    return bar;
}

Node* RecruitHeroLayer::createTalentNode(const std::string& talentId) {
    MammoxBarManager& tavern = *MammoxBarManager::getInstance();
    const Table entry = tavern.raceTalentMap[talentId];
    // addTalents relies on this null to leave out unknown talents.
    if (!entry) return nullptr;
    Sprite* icon = scaled(sprite(entry["icon"].asString()), 0.65f);
    Label* name = textLabel(localText(entry["name"].asString()), 0.7f, kTalentNameColour);
    Label* text =
        textLabel(tavern.getRaceDes(talentId), 0.6f, kTalentTextColour, {.dimensions = {kTalentTextWidth, 0}});
    // The sizes read here do not include the scale, so the factors given to the icon and labels
    // are applied again.
    const float iconWidth = widthOf(icon) * 0.65f;
    // Takes the taller of the two sides. Text 100, name 30 and icon 100 high give 60 + 21 + 5 = 86
    // against 65, so the row is 86 high.
    const float height = std::max(heightOf(text) * 0.6f + heightOf(name) * 0.7f + 5, heightOf(icon) * 0.65f);

    Node* row = Node::create();
    // addTalents stacks and centres the rows by this size.
    row->setContentSize({kTalentWidth, height});
    place(row, icon, {iconWidth / 2, height / 2});
    place(row, name, {iconWidth + 8, height}, anchor::kTopLeft);
    place(row, text, {iconWidth + 8, height - 25}, anchor::kTopLeft);
    return row;
}

void RecruitHeroLayer::recruit() {
    playTapSound();
    // Worked out before recruitRace, which may remove this layer through its callback; afterwards
    // only this local value is used. It is true just for a race unlocked by progress whose unlock
    // numbers can be read and whose floor is not reached.
    const bool unmet = race_->unlockType == RaceData::kByProgress && MammoxBarManager::unlockNumbers(*race_) &&
                       !MammoxBarManager::getInstance()->hasReachedUnlockFloor(*race_);
    // The lambda carries its own copy of the callback, because removeFromParent may free the layer
    // and its member before the call.
    MammoxBarManager::getInstance()->recruitRace(race_, [this, callback = callback_] {
        removeFromParent();
        if (callback) callback();
    });
    if (unmet) TipsFlutterManager::getInstance()->addNormal(TipsFlutterType::Text, 0, 0, localText(kNotReachedText));
}
