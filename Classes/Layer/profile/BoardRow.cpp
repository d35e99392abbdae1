/*
 * Lays out a leaderboard row once in init and lets the setters refill it, so the same row can
 * serve another entry. In init the head is placed from the medal's edge and the name from the
 * head's, so their order matters. The player's own row differs in its banner and in how a high
 * rank is written. The dream rows send both score and type through updateScoreUI, which turns
 * floor codes into floors.
 */
#include "Layer/profile/BoardRow.h"

#include <map>

#include "Layer/common/WebSprite.h"
#include "foundation/MyUtil.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kPlayerBanner = "ui_noticeboard_banner_rank_player.png";
constexpr float kHeadSide = 44;
/// A long name shrinks to stay on its one line.
constexpr Size kNameArea{200, 30};
constexpr float kScoreIconScale = 0.9f;
/// Floor codes count 100 floors a difficulty.
constexpr int kFloorsADifficulty = 100;

const char* medalOf(int rank) {
    switch (rank) {
        case 1: return "ui_noticeboard_icon_rank_1.png";
        case 2: return "ui_noticeboard_icon_rank_2.png";
        case 3: return "ui_noticeboard_icon_rank_3.png";
        default: return "ui_noticeboard_icon_rank_normal.png";
    }
}

std::string scoreIconOf(LeaderboardType type) {
    // The hero level icon depends on what getIsInspection says at the call, so it stays out of the
    // static map, which is built once.
    if (type == LeaderboardType::HeroLevel)
        return GameController::getIsInspection() ? "ui_noticeboard_icon_lv_cn.png" : "ui_noticeboard_icon_lv.png";
    static const std::map<LeaderboardType, const char*> icons = {
        {LeaderboardType::AchievementPoints, "ui_noticeboard_icon_achievement.png"},
        {LeaderboardType::EquipmentScore, "ui_noticeboard_icon_equipment.png"},
        {LeaderboardType::Gold, "ui_noticeboard_icon_money.png"},
        {LeaderboardType::DreamFloor, "ui_noticeboard_icon_dreamfloor_02.png"},
        {LeaderboardType::DreamScore, "ui_noticeboard_icon_dreamcrystal.png"},
        {LeaderboardType::DreamNightmareFloor, "ui_noticeboard_icon_dreamfloor_01.png"},
    };
    const auto found = icons.find(type);
    // A type without an icon gives the empty string, on which showScoreIcon clears the frame.
    return found == icons.end() ? std::string() : found->second;
}

}  // namespace

bool BoardRow::init() {
    // The folder is a static of WebSprite, not a setting of this row's picture, and is set before
    // that picture is made.
    WebSprite::CacheFolderName = kHeadIconsFolder;
    banner = sprite(kPlayerBanner);
    const Size size = banner->getBoundingBox().size;
    setContentSize(size);
    place(this, banner, {size.width * 0.5f, size.height * 0.5f});

    // Rank 0 gives the normal medal, which serves until setRank. The label, head and name take
    // their places from its bounds and are not moved when the medal changes.
    rankMedal = place(this, sprite(medalOf(0)), {14, size.height * 0.546875f}, anchor::kLeft);
    const Rect medal = rankMedal->getBoundingBox();
    rankLabel = bitmapLabel(kTextFont, {}, 0.65f, kDarkInk);
    place(this, rankLabel, {medal.centre().x, medal.minY() + medal.size.height * 0.45f});

    const Vec2 head{medal.maxX() + 5 + kHeadSide * 0.5f, size.height * 0.57f};
    iconSprite = place(this, WebSprite::create(), head, anchor::kCentre);
    iconSprite->displaySize = {kHeadSide, kHeadSide};
    iconSprite->setContentSize({kHeadSide, kHeadSide});
    headFrame = place(this, sprite("ui_noticeboard_banner_head.png"), head, anchor::kCentre);
    const Rect frame = headFrame->getBoundingBox();
    place(this, sprite("ui_noticeboard_banner_head_cover.png"), frame.centre(), anchor::kCentre);

    nameLabel = Label::createWithSystemFont({}, "Helvetica-Bold", 25, {0, kNameArea.height}, HAlign::Left, VAlign::Top);
    nameLabel->setTextColor(kDarkInk);
    place(this, nameLabel, {frame.maxX() + 5, size.height * 0.58f}, anchor::kLeft);

    scoreIcon = place(this, Sprite::create(), {345, size.height * 0.575f}, anchor::kCentre);
    scoreLabel = bitmapLabel(kTextFont, {}, 0.6f, kDarkInk);
    place(this, scoreLabel, {400, size.height * 0.575f});
    return true;
}

void BoardRow::setRank(int value) {
    rank = value;
    showRankText();
    rankMedal->setFrameName(medalOf(rank));
}

void BoardRow::showRankText() {
    // In the player's own row rank 20 shows as "20" and 35 as "20+"; in another player's row 35
    // stays "35".
    rankLabel->setText(rank > kLastShownRank && isMe ? std::to_string(kLastShownRank) + "+" : std::to_string(rank));
}

void BoardRow::setIcon(const std::string& url) {
    iconSprite->setUrl(url);
    headFrame->setVisible(url.empty());
}

void BoardRow::setName(const std::string& value) {
    name = value;
    nameLabel->setText(name);
    // The scale goes back to 1 first, so that a short name does not inherit the small scale of a
    // long one set before.
    nameLabel->setScale(1);
    shrinkToWidth(nameLabel, kNameArea.width);
}

void BoardRow::setScore(int value) {
    score = value;
    scoreLabel->setText(MyUtil::getAdjustedNumberStringB(score));
}

void BoardRow::setType(LeaderboardType value) {
    type = value;
    showScoreIcon();
    // Plain digits here, where setScore writes the adjusted form, so the later of the two calls
    // decides how the score reads.
    scoreLabel->setText(std::to_string(score));
}

void BoardRow::showScoreIcon() {
    const std::string icon = scoreIconOf(type);
    if (icon.empty())
        scoreIcon->setFrame(nullptr);
    else
        scoreIcon->setFrameName(icon);
    scoreIcon->setScale(kScoreIconScale);
}

void BoardRow::setIsMe(bool value) {
    isMe = value;
    if (isMe)
        banner->setFrameName(GameController::getIsInspection() ? "ui_noticeboard_banner_rank_me_cn.png"
                                                               : "ui_noticeboard_banner_rank_me.png");
    else
        banner->setFrameName(kPlayerBanner);
    // A rank set before the row was marked as the player's own was written in full; this rewrites
    // it, so 35 becomes "20+".
    if (isMe && rank > kLastShownRank) showRankText();
}

template <class Row>
static Row* madeRow() {
    auto* row = make<Row>();
    return row->init() ? row : nullptr;
}

LeaderboardEntry* LeaderboardEntry::create() { return madeRow<LeaderboardEntry>(); }
ClientLeaderboardEntry* ClientLeaderboardEntry::create() { return madeRow<ClientLeaderboardEntry>(); }

DreamLeaderboardEntry* DreamLeaderboardEntry::create() {
    DreamLeaderboardEntry* row = madeRow<DreamLeaderboardEntry>();
    // Set directly and not by setType, so that updateScoreUI does nothing until a board is given.
    // Score and type can then come in either order.
    if (row) row->type = kNoBoard;
    return row;
}

void DreamLeaderboardEntry::setScore(int value) {
    score = value;
    updateScoreUI();
}

void DreamLeaderboardEntry::setType(LeaderboardType value) {
    type = value;
    updateScoreUI();
}

int DreamLeaderboardEntry::floorOfCode(int code) {
    // Codes 1 to 100, 101 to 200 and 201 to 300 all map to floors 1 to 100: 245 loses 200 and 145
    // loses 100, and both give 45. The tests are strict, so 200 gives 100, not 0.
    if (code > 2 * kFloorsADifficulty) code -= 2 * kFloorsADifficulty;
    if (code > kFloorsADifficulty) code -= kFloorsADifficulty;
    return code;
}

void DreamLeaderboardEntry::updateScoreUI() {
    if (type == kNoBoard) return;
    showScoreIcon();
    const bool floorBoard = type == LeaderboardType::DreamFloor || type == LeaderboardType::DreamNightmareFloor;
    scoreLabel->setText(MyUtil::getAdjustedNumberStringB(floorBoard ? floorOfCode(score) : score));
}
