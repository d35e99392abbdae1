/*
 * Builds one announcement panel and handles taps on its title bar. `init` notes the announcement
 * as seen if it is open, measures the lines, sizes the body to fit and then places them, all
 * before `updatePanelPos` lays out title and body. A tap flips the record in the manager's list
 * and calls back to the board, which replaces the panels with new ones.
 */
#include "Layer/announcements/AnnouncementLayer.h"
#include "Layer/common/StyledLabel.h"
#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "net/web/MailManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr char kSeenSeparator[] = ";";
constexpr float kLeftLineWidth = 420;
/// The body tucks this far under the title bar.
constexpr float kBodyTuck = 8;

enum class Alignment { Left, Centre, Right };

// Any value other than "center" and "left", an empty one included, counts as right.
Alignment alignmentOf(const AnnouncementData& line) {
    if (line.align == "center") return Alignment::Centre;
    return line.align == "left" ? Alignment::Left : Alignment::Right;
}

/// Records the announcement as seen; tells whether it was new.
bool noteSeen(int id, bool open) {
    std::string seen = DataController::getSeenAnnouncementID();
    const std::vector<std::string> pieces = GameController::split(seen, kSeenSeparator);
    // Whole pieces are compared, so id 7 is not taken as seen because of a stored 17.
    const bool isNew = std::ranges::find(pieces, std::to_string(id)) == pieces.end();
    if (!open) return isNew;
    // With "3;7" stored, opening 9 stores "3;7;9". While 9 is closed nothing is written and it
    // goes on counting as new. An open announcement is reported as not new, so its panel shows no
    // hint.
    if (isNew) seen = pieces.empty() ? std::to_string(id) : seen + kSeenSeparator + std::to_string(id);
    DataController::setSeenAnnouncementID(seen);
    return false;
}

/// The space a line takes in the body: its height with its margins above and below.
float lineSpan(Alignment alignment, float height) { return alignment == Alignment::Centre ? height + 30 : height + 6; }

}  // namespace

AnnouncementPanelCell* AnnouncementPanelCell::create(std::shared_ptr<AnnouncementCellData> data,
                                                     AnnouncementLayerType layerType, bool open,
                                                     std::function<void()> refreshCallback) {
    auto* panel = make<AnnouncementPanelCell>();
    panel->init(std::move(data), layerType, open, std::move(refreshCallback));
    return panel;
}

Label* AnnouncementPanelCell::lineLabel(const AnnouncementData& line) const {
    const bool left = alignmentOf(line) == Alignment::Left;
    // Only left-aligned lines are given the line width; the others pass 0.
    return styledLabel(line, static_cast<float>(line.fontSize), left ? kLeftLineWidth : 0);
}

bool AnnouncementPanelCell::init(std::shared_ptr<AnnouncementCellData> data, AnnouncementLayerType tab, bool open,
                                 std::function<void()> onToggle) {
    cellData = std::move(data);
    isOpen = open;
    layerType = tab;
    refreshCallback = std::move(onToggle);
    setAnchorPoint(anchor::kCentre);
    const bool isNew = noteSeen(cellData->id, open);

    titleBar_ =
        place(this, sprite(tab == ANNOUNCEMENT_LAYER_ACTIVITY ? "ui_gonggao_title_02.png" : "ui_gonggao_title_01.png"),
              {}, 1);
    const float titleWidth = widthOf(titleBar_), titleHeight = heightOf(titleBar_);
    if (isNew) {
        Sprite* hint = sprite("fx-firstchargeget-hint2.png");
        place(titleBar_, hint, {titleWidth - widthOf(hint) / 2, titleHeight - heightOf(hint) / 2});
    }
    if (cellData->title) place(titleBar_, styledLabel(*cellData->title), {30, 40}, anchor::kBottomLeft);
    place(titleBar_, textLabel(MailManager::parseMailTimeIntoString(toLong(cellData->startTime)), 0.6f, {90, 65, 50}),
          {titleWidth - 98, 14}, anchor::kBottomRight);

    // The lines are made and measured first, because their positions count up from the bottom of
    // the body and so need its final height.
    std::vector<Label*> lines;
    for (const AnnouncementData& line : cellData->content) {
        lines.push_back(lineLabel(line));
        bodyHeight += lineSpan(alignmentOf(line), heightOf(lines.back()));
    }
    NineSlice* body = NineSlice::createWithFrameName("ui_gonggao_bg.png");
    const Size original = body->getOriginalSize();
    // Keeps a border of 10 on each side out of the stretching, so that the edges hold their shape
    // at any body height.
    body->setCapInsets({10, 10, original.width - 20, original.height - 20});
    body->setContentSize({original.width, bodyHeight});
    body_ = place(this, body, {}, anchor::kTopLeft);

    float offset = 10;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Alignment alignment = alignmentOf(cellData->content[i]);
        const float height = heightOf(lines[i]);
        if (alignment == Alignment::Centre) {
            offset += height / 2 + 15;
            place(body_, lines[i], {232, bodyHeight - offset}, anchor::kCentre);
            offset += height / 2 + 15;
        } else {
            offset += height + 3;
            place(body_, lines[i], {alignment == Alignment::Left ? 24.0f : 444.0f, bodyHeight - offset},
                  alignment == Alignment::Left ? anchor::kBottomLeft : anchor::kBottomRight);
            offset += 3;
        }
    }

    arrow_ = place(titleBar_, sprite("ui_gonggao_arrow.png"), {titleWidth - 48, titleHeight / 2});
    if (cellData->isHot) place(titleBar_, sprite("ui_gonggao_hot_01.png"), {17, titleHeight - 12});
    updatePanelPos();
    listenToTitleBar();
    return true;
}

void AnnouncementPanelCell::updatePanelPos() {
    const Size title = titleBar_->getContentSize();
    // With a title of 80 and a body of 50, an open panel is 130 high and a closed one 80. Open,
    // the title covers 50 to 130 and the body 8 to 58, so 8 of the body lie behind the title,
    // which is drawn above it.
    setContentSize({title.width, title.height + (isOpen ? bodyHeight : 0)});
    body_->setVisible(isOpen);
    arrow_->setFlippedY(!isOpen);
    titleBar_->setPosition({widthOf(this) / 2, heightOf(this) - title.height / 2});
    body_->setPosition({0, heightOf(this) - title.height + kBodyTuck});
}

void AnnouncementPanelCell::listenToTitleBar() {
    TouchListener* touches = titleBar_->addTouchListener(false);
    touches->began = [this](const Touch& touch) {
        isTracking = false;
        // The second test rejects a title bar, or a part of one, that has been scrolled out of the
        // list's window but would still be under the finger.
        if (!titleBar_->containsWorldPoint(touch.location) || !insideListWindow(this, touch.location, kListWindow))
            return false;
        isTracking = true;
        arrow_->setScale(1.1f);
        return true;
    };
    touches->moved = [this](const Touch& touch) {
        if (!isTracking || !hasStrayed(touch)) return;
        // A finger that strays is scrolling, so the touch is given up and its end toggles nothing.
        isTracking = false;
        arrow_->setScale(1);
    };
    touches->ended = [this](const Touch&) {
        if (!std::exchange(isTracking, false)) return;
        arrow_->setScale(1);
        isOpen = !isOpen;
        const AnnouncementManager& manager = *AnnouncementManager::getInstance();
        const AnnouncementList& list =
            layerType == ANNOUNCEMENT_LAYER_ACTIVITY ? manager.activityAnnouncements : manager.gameAnnouncements;
        for (const auto& record : list) {
            // The record is looked up by id because the manager's list may have been replaced
            // since this panel was built, and then `cellData` is no longer the record that the
            // rebuild will read.
            if (record->id == cellData->id) record->isOpen = !record->isOpen;
        }
        if (refreshCallback) {
            playTapSound();
            // Comes last: the rebuild takes this panel down, so no member may be used afterwards.
            refreshCallback();
        }
    };
}
