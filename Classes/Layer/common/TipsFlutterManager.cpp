/*
 * Builds a short notice as a node, lets it drift up through the middle of the window and has it
 * remove itself. A request first takes away the notice on screen, found by its node name, then
 * stores the new tip and shows it. Buffs get a dark panel with an icon and stacked effect lines,
 * while texts and gains get a strip. A tip whose goods, buff or icon cannot be found is dropped
 * without a message.
 */
#include "Layer/common/TipsFlutterManager.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "data/GoodsData.h"
#include "foundation/SoleInstance.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/buffs/BuffWording.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

using Tip = TipsFlutterManager::Tip;

constexpr int kGainedText = 700040;
/// Its icon has a toned-down twin.
constexpr int kBloodBuffId = 5090001;

std::string iconOfGain(const Tip& tip) {
    if (tip.type == TipsFlutterType::Gold) return "symbol_gaming_money.png";
    if (tip.type == TipsFlutterType::Diamond) return "symbol_gaming_diamond.png";
    const TOLM_MODE mode = GameController::getInstance()->getChooseTolmMode();
    const GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(mode, tip.value);
    // An id that yields no goods in the current mode gives an empty name, which makes stripTip
    // give up the tip.
    return goods ? goods->getIconName() : std::string();
}

/// The text on a strip; for a gain also its icon and amount.
Node* stripTip(const Tip& tip) {
    const std::string iconName = tip.type == TipsFlutterType::Text ? std::string() : iconOfGain(tip);
    if (tip.type == TipsFlutterType::Goods && iconName.empty()) return nullptr;

    Node* node = fadingGroup();
    Sprite* strip = place(node, sprite("ui_tips_article.png"), {});
    // Lets the text and icon placed on the strip fade together with the tip.
    strip->setCascadeOpacity(true);
    const float y = heightOf(strip) / 2;
    Label* text = textLabel(tip.text, 1, kCream);
    if (iconName.empty()) {
        placeCentred(strip, text);
        return node;
    }

    Sprite* icon = sprite(iconName);
    Label* count = tip.type == TipsFlutterType::Goods ? nullptr : textLabel(std::to_string(tip.count), 1, kCream);
    // Centres text, icon and amount as one row, with 10 for two gaps of 5. On a strip 400 wide, a
    // text of 100, an icon of 40 and an amount of 50 give textX 100 and iconX 225.
    const float textX = (widthOf(strip) - 10 - widthOf(text) - widthOf(icon) - (count ? widthOf(count) : 0)) / 2;
    const float iconX = textX + widthOf(text) + 5 + widthOf(icon) / 2;
    place(strip, text, {textX, y}, anchor::kLeft);
    place(strip, icon, {iconX, y});
    if (count) place(strip, count, {iconX + widthOf(icon) + 5, y});
    return node;
}

std::string effectLine(int textId, int value, BuffLineFormat format) {
    switch (format) {
        case BuffLineFormat::TextOnly: return localText(textId);
        case BuffLineFormat::Signed: return localText(textId, signedValueText(value));
        case BuffLineFormat::SignedPercent: return localText(textId, signedValueText(value, "%"));
        case BuffLineFormat::Bare: return localText(textId, value);
        default: return {};
    }
}

/// The effect lines and then the duration, centred on the parent's origin. Answers their height.
float stackBuffLines(Node* parent, const Table& buff) {
    constexpr float kGap = 2;
    const auto line = [](std::string text) {
        return textLabel(std::move(text), 0.67f, {254, 252, 227}, {.wrap = 200});
    };

    std::vector<Label*> lines;
    // The three lists run in parallel: entry i of each describes the same effect, so they need
    // equal lengths.
    for (int i = 0; i < buff["des_type"].size(); ++i) {
        const auto format = static_cast<BuffLineFormat>(buff["des_type"][i].asInt());
        lines.push_back(line(effectLine(buff["target_des"][i].asInt(), buff["target_value"][i].asInt(), format)));
        lines.back()->setTag(i);
    }
    lines.push_back(line(durationLine(buff, buff["timer_value"].intOr(0))));

    // Starting one gap below zero leaves gaps only between lines. Three lines of height 20 give
    // 64, so `top` starts at 32 and the labels sit at 22, 0 and -22.
    float height = -kGap;
    for (const Label* label : lines) height += label->getBoundingBox().size.height + kGap;
    float top = height / 2;
    for (Label* label : lines) {
        const float own = label->getBoundingBox().size.height;
        // -100 is half the wrap width of 200, which centres the text column on the parent; change
        // both together.
        place(parent, label, {-100, top - own / 2}, anchor::kLeft);
        top -= own + kGap;
    }
    return height;
}

Node* buffTip(int buffId) {
    const Table buff = GameController::getInstance()->tolmEventBuffConfig[buffId];
    if (!buff) return nullptr;
    std::string iconName = buff["icon"].stringOr("");
    if (buffId == kBloodBuffId)
        iconName = GameController::getIsInspection() ? "icon_effect_301_cn.png" : "icon_effect_301.png";
    if (iconName.empty()) return nullptr;

    Node* node = fadingGroup();
    Sprite* ground = place(node, sprite("ui_details_black.png"), {});
    const Sprite* icon = place(node, sprite(iconName), {-70, 0});
    // An icon 60 wide ends at x -40. The group then stands at 65 and its lines start 100 to the
    // left, at -35, leaving a gap of 5.
    Node* lines = place(node, fadingGroup(), {icon->getPositionX() + widthOf(icon) / 2 + 105, 0});
    const float height = std::max(stackBuffLines(lines, buff), heightOf(icon));
    // Only the ground is stretched; icon and lines are its siblings and keep their shape. With a
    // ground 100 high the room is 90, so content of 135 scales it by 1.5. Lower content leaves it
    // unscaled.
    if (const float room = heightOf(ground) - 10; height > room) ground->setScaleY(height / room);
    return node;
}

Action driftTo(Vec2 position, int opacity) {
    return act::spawn({act::easeSineInOut(act::moveTo(0.5f, position)), act::fadeTo(0.5f, opacity)});
}

}  // namespace

TipsFlutterManager* TipsFlutterManager::getInstance() {
    // The constructor is private, so the construction is passed in as a lambda, which has access
    // to it here.
    return soleInstance<TipsFlutterManager>([](void* at) { new (at) TipsFlutterManager; });
}

TipsFlutterManager::TipsFlutterManager() {
    loadSheets({"ui_tips.plist", "game_ui_details.plist", "general_icon_effect.plist"});
    loadGoodsSheets();
}

void TipsFlutterManager::addNormal(TipsFlutterType type, int value, int count, const std::string& text) {
    // Happens before the new tip is built, so the old notice goes even when the new one turns out
    // to have nothing to show.
    if (Scene* scene = runningScene()) scene->removeChildByName(kNodeName);
    current_ = Tip{{}, value, count, type};
    if (type == TipsFlutterType::Text)
        current_->text = text;
    else if (type != TipsFlutterType::Buff)
        current_->text = localText(kGainedText);
    showTips();
}

void TipsFlutterManager::showTips() {
    // The tip is kept after it has faded, so a direct call builds the last one again; before the
    // first request there is nothing to show.
    if (!current_) return;
    Node* tip = current_->type == TipsFlutterType::Buff ? buffTip(current_->value) : stripTip(*current_);
    if (!tip) return;

    constexpr Vec2 kRise{0, 100};
    tip->setOpacity(55);
    tip->setPosition(windowCentre() - kRise);
    present(named(tip, kNodeName), zorder::kOverScreen);
    // Half a second up to the centre, 1.5 s at rest and half a second out make 2.5 s in all. The
    // removal must come last, as it ends the node that runs the sequence.
    tip->runAction(act::sequence(
        {driftTo(windowCentre(), 255), act::delay(1.5f), driftTo(windowCentre() + kRise, 0), act::removeSelf()}));
}
