/*
 * Builds a panel that lists the held buffs, each with an icon, its effect lines and its duration.
 * The constructor does all the building, so the panel shows the buffs as they were at that moment.
 * Entries are built and measured first, because the background's height has to be known before
 * they can be placed from the top down. The first touch removes the panel.
 */
#include "Layer/dungeon/BuffTipsLayer.h"

#include <algorithm>
#include <vector>

#include "engine/render/NineSlice.h"
#include "roles/buffs/BuffWording.h"
#include "roles/buffs/TolmBuffManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kWidth = 320;
constexpr float kMargin = 10;
constexpr float kLineOverlap = 6;

/// The effect lines and then the duration, centred on y = 0. Answers their height.
float stackLines(Node* entry, const Table& definition, const BuffData& buff, float x) {
    const auto line = [](std::string text) {
        return textLabel(std::move(text), 0.67f, {254, 252, 227}, {.wrap = 200});
    };
    std::vector<Label*> lines;
    for (int i = 0; i < definition["target_des"].size(); ++i) {
        lines.push_back(line(heldEffectLine(definition, buff, i)));
        lines.back()->setTag(i);
    }
    lines.push_back(line(durationLine(definition, buff.timerValue)));

    // Neighbouring lines overlap by 6, and the starting 6 makes up for the one overlap too many.
    // Three lines of 20 give 6 + 3 * 14 = 48, so they are centred at 14, 0 and -14.
    float height = kLineOverlap;
    for (const Label* label : lines) height += heightOf(label) - kLineOverlap;
    float top = height / 2;
    for (Label* label : lines) {
        place(entry, label, {x, top - heightOf(label) / 2}, anchor::kLeft);
        top -= heightOf(label) - kLineOverlap;
    }
    return height;
}

/// Its content is centred on its origin.
Node* buffEntry(const Table& definition, const BuffData& buff, bool separated) {
    Node* entry = fadingGroup();
    const Sprite* icon = place(entry, scaled(sprite(definition["icon"].asString()), 0.8f), {-70, 0});
    // The text starts 5 units right of the scaled icon, and the taller of the two sets the entry's
    // height.
    float height = std::max(stackLines(entry, definition, buff, icon->getBoundingBox().maxX() + 5), heightOf(icon));
    if (separated) {
        // The margin is added before the line is placed, so that the line sits on the entry's
        // lower edge: a height of 48 becomes 58 and the line goes to -29.
        height += kMargin;
        place(entry, sprite("ui_details_line.png"), {0, -height / 2})->setScaleX(1.5f);
    }
    entry->setContentSize({kWidth, height});
    return entry;
}

}  // namespace

BuffTipsLayer* BuffTipsLayer::create() { return make<BuffTipsLayer>(); }

BuffTipsLayer::BuffTipsLayer() {
    // A note that any touch closes goes with the Back key too, which nothing beneath it hears.
    BaseLayer::init();
    // The sheet has to be loaded before initShow creates its sprites.
    loadSheets({"game_ui_details.plist"});
    initShow();
    listenToTouches(false);
}

void BuffTipsLayer::initShow() {
    Node* container = place(this, fadingGroup(), {windowCentre().x - kWidth / 2, safeArea().maxY() - 200});
    auto* background = place(container, NineSlice::createWithFrameName("ui_details_9.png"), {}, anchor::kTopLeft);

    const BuffList& held = TolmBuffManager::getInstance()->heroBuffs;
    std::vector<Node*> entries;
    float top = 2 * kMargin;
    for (const BuffPtr& buff : held) {
        const Table definition = GameController::getInstance()->tolmEventBuffConfig[buff->id];
        // Buffs without an icon or without a row in the config get no entry.
        if (!buff->isIcon || !definition) continue;
        const std::size_t number = entries.size() + 1;
        // The last entry goes without a separator when every held buff has an entry, because the
        // number is compared with the count of held buffs.
        entries.push_back(named(buffEntry(definition, *buff, number < held.size()), fmt::format("desNode{}", number)));
        top += heightOf(entries.back());
    }
    background->setContentSize({kWidth, top});

    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The lift makes up for half the margin that a separated entry includes below its content.
        // With entries of 58 and 48 the background is 126 high. The first is centred at 126 - 29 -
        // 10 + 5 = 92 and the second at 68 - 24 - 10 = 34, which leaves 10 free at both ends and
        // the separator 5 from either content.
        const float lift = i + 1 == held.size() ? 0 : kMargin / 2;
        place(background, entries[i], {kWidth / 2, top - heightOf(entries[i]) / 2 - kMargin + lift});
        top -= heightOf(entries[i]);
    }
}

bool BuffTipsLayer::onTouchBegan(const Touch&) {
    // Removal may release the panel, so no member may be used after it.
    removeFromParent();
    return true;
}
