/*
 * Lists the monsters of one band of difficulties in zones, each headed by a title, with floor
 * markers beside the list. Choosing a tab rebuilds everything under band_ from the manager's data.
 * Scrolling moves the highlight among the markers, while touching a marker scrolls the list. A tap
 * on a known monster opens a detail view over all known ones, which asks this layer for its pages
 * and has the list follow as they are switched.
 */
#include "Layer/bag/BagDocumentMonstersLayer.h"

#include <algorithm>
#include <cmath>

#include "Layer/bag/DocumentMonstersLayer.h"
#include "Layer/bag/FloorMarkers.h"
#include "Layer/common/LongWords.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kKnownBanner = "ui_monster_banner_known.png";
constexpr const char* kUnknown = "??????";
constexpr int kLowestBossId = 5001;
// A zone's rows are its title, its ordinary monsters and one boss. With 14 rows that makes 13
// monsters, 12 of them ordinary.
constexpr int kMonstersPerZone = FloorMarkers::kRowsPerZone - 1, kOrdinaryPerZone = kMonstersPerZone - 1;
constexpr float kRowGap = 10, kRowsInView = 9.2f;

struct Band {
    const char* name;
    TOLM_DIFFICULTY difficulty;
};
constexpr Band kBands[] = {{"mammox", TOLM_DIFFICULTY_NORMAL}, {"void", TOLM_DIFFICULTY_HELL}};

constexpr std::array kLowerZoneTitles{521061, 521062, 521063, 521064, 521065};
constexpr std::array kHigherZoneTitles{521086, 521105, 521106, 521107};

/// An entry of the detail view.
struct MetMonster : Ref {
    explicit MetMonster(int monsterId) : id(monsterId) {}
    const int id;
};

/// A boss follows every twelfth ordinary monster; those left over are not listed.
std::vector<const MonsterBase*> inListOrder(const std::vector<RefPtr<MonsterBase>>& monsters) {
    std::vector<const MonsterBase*> ordinary, bosses, listed;
    // The id alone tells a boss from an ordinary monster: 5000 is ordinary, 5001 a boss.
    for (const MonsterBase* monster : monsters)
        (monster->monsterId < kLowestBossId ? ordinary : bosses).push_back(monster);
    auto boss = bosses.begin();
    for (int i = 0; i < std::ssize(ordinary); ++i) {
        listed.push_back(ordinary[i]);
        // Once the bosses run out, ordinary monsters go on without one. buildRows cuts zones by
        // count, so its titles fall in the right place only while each full zone has its boss.
        if ((i + 1) % kOrdinaryPerZone == 0 && boss != bosses.end()) listed.push_back(*boss++);
    }
    return listed;
}

std::string zoneName(int zone, TOLM_DIFFICULTY difficulty) {
    const int firstFloor = zone * FloorMarkers::kFloorsPerZone + 1;
    // A zone is named once its first floor has been visited. If zones had 100 floors, zone 2 would
    // start at floor 201 and stay unknown at a maximum of 200.
    if (firstFloor > GameController::getInstance()->getVisitMaxFloor(TOLM_MODE_NORMAL, difficulty)) return kUnknown;
    // Past the end of its table the higher band shows the unknown name, while the lower band falls
    // back to the number of the zone's first floor.
    if (difficulty >= TOLM_DIFFICULTY_HELL)
        return zone < std::ssize(kHigherZoneTitles) ? localText(kHigherZoneTitles[zone]) : kUnknown;
    return zone < std::ssize(kLowerZoneTitles) ? localText(kLowerZoneTitles[zone]) : std::to_string(firstFloor);
}

}  // namespace

bool BagDocumentMonstersLayer::init() {
    loadSheets({"icon_monsterhead_sheet.plist", "game_ui_package_monsters.plist",
                "game_ui_package_monsters_diffcultyBtn.plist"});
    // Also builds the first list, so list_ and markers_ exist before the touch handlers that use
    // them are attached.
    buildTabs();
    TouchListener* touches = swallowTouches(this);
    touches->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    touches->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    touches->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    return true;
}

void BagDocumentMonstersLayer::buildTabs() {
    for (int i = 0; i < std::ssize(kBands); ++i) {
        const auto picture = [i](int state) { return formatText("ui_monster_tab_%s_%d.png", kBands[i].name, state); };
        tabs_[i] = pictureItem(picture(1), [this](MenuItem* tab) { switchDiffculty(tab); }, {.disabled = picture(2)});
        tabs_[i]->setTag(i + 1);
        place(this, Button::create(tabs_[i]),
              {windowCentre().x - 30 + (i - 0.5f) * widthOf(tabs_[i]), safeArea().maxY() - 100}, 999);
    }
    const TOLM_DIFFICULTY chosen = GameController::getInstance()->getChooseDifficulty(TOLM_MODE_NORMAL);
    // Each tab covers two difficulties, but the list it opens uses the one in kBands: a player on
    // nightmare gets the first tab and its normal monsters.
    const bool lowerBand = chosen == TOLM_DIFFICULTY_NORMAL || chosen == TOLM_DIFFICULTY_NIGHTMARE;
    doSwitchDiffculty(lowerBand ? tabs_.front() : tabs_.back(), false);
}

void BagDocumentMonstersLayer::doSwitchDiffculty(MenuItem* sender, bool playSound) {
    if (playSound) playTapSound();
    if (!sender) return;
    for (MenuItem* tab : tabs_) tab->setEnabled(tab != sender);
    updateScrollView(kBands[sender->getTag() - 1].difficulty);
}

void BagDocumentMonstersLayer::updateScrollView(TOLM_DIFFICULTY difficulty) {
    difficulty_ = difficulty;
    // difficulty_ and knownIds_ must be set before buildRows, which reads them for the zone names
    // and to tell known monsters from unknown ones.
    knownIds_.clear();
    for (const std::string& id : MonsterManager::getInstance()->getKnownMonstersID(TOLM_MODE_NORMAL, difficulty))
        knownIds_.push_back(toInt(id));
    // This takes the old list, rows, covers and markers along, so rows_, list_ and markers_ must
    // not be used until they are set again below.
    discard(band_);
    band_ = place(this, Node::create(), {}, 1);

    const Size cell = pictureSize(kKnownBanner);
    rowHeight_ = cell.height + kRowGap;
    const Size view{cell.width, rowHeight_ * kRowsInView};
    const float bars =
        pictureSize("ui_document_tab_monster_0.png").height - pictureSize("ui_banner_package_bottom.png").height;
    const Vec2 centre{windowCentre().x - 40, (windowSize().height + bars) / 2 + 40};
    list_ = place(band_, ScrollView::create(view), centre - view.centre(), 1);
    list_->setDirection(ScrollView::Direction::Vertical);
    buildRows();
    list_->scrollToTop();
    // Set after scrollToTop, because scrollViewDidScroll uses markers_, which still belongs to the
    // discarded band or is null at this point.
    list_->setDelegate(this);

    const Vec2 toCover{0, view.height / 2 + 10};
    place(band_, sprite("ui_document_cover_bottom.png"), centre - toCover, 2);
    place(band_, sprite("ui_monster_cover_top.png"), centre + toCover, 2);
    markers_ = place(band_, FloorMarkers::create(static_cast<int>(rows_.size())), {}, 999);
    markers_->alignLeft(centre + Vec2{view.width / 2 + 20, -10});
}

void BagDocumentMonstersLayer::buildRows() {
    const auto monsters = MonsterManager::getInstance()->getAllMonsters(TOLM_MODE_NORMAL, difficulty_, false);
    const auto listed = inListOrder(monsters);
    rows_.clear();
    for (int i = 0; i < std::ssize(listed); ++i) {
        // With 13 monsters to a zone, entries 0, 13 and 26 are preceded by the titles of zones 0,
        // 1 and 2.
        if (i % kMonstersPerZone == 0) rows_.push_back(createZoneTitle(i / kMonstersPerZone));
        rows_.push_back(createMonsterCell(*listed[i]));
    }

    // Rows are laid out downwards from the content's top. Three rows 100 high with a rowHeight_ of
    // 110 start at 330 and have their centres at 280, 170 and 60.
    float top = rowHeight_ * rows_.size();
    list_->setContentSize({windowSize().width, top});
    for (Node* row : rows_) {
        place(list_, row, {widthOf(rows_.front()) / 2, top - heightOf(row) / 2});
        top -= heightOf(row) + kRowGap;
    }
}

Node* BagDocumentMonstersLayer::createZoneTitle(int zone) const {
    Sprite* banner = sprite("ui_monster_banner_title.png");
    Label* title = placeCentred(banner, textLabel(zoneName(zone, difficulty_), 0.8f, kBrownInk), 10);
    if (hasLongWords()) {
        // The smaller scale and the narrow line width let a long name wrap inside the banner.
        title->setScale(0.7f);
        title->setMaxLineWidth(widthOf(banner) / 3);
        title->setAlignment(HAlign::Center);
    }
    return banner;
}

Node* BagDocumentMonstersLayer::createMonsterCell(const MonsterBase& monster) const {
    const bool known = isKnownMonster(monster.monsterId);
    Sprite* banner = sprite(known ? kKnownBanner : "ui_monster_banner_unknown.png");
    Sprite* head = sprite(known ? monster.getMonsterIcon() : "ui_monster_icon_unknown.png");
    const float middle = heightOf(banner) / 2;
    place(banner, head, {widthOf(head) / 2, middle}, 10);
    place(banner, textLabel(known ? monster.getMonsterName() : kUnknown, 0.8f, kBrownInk),
          {(widthOf(banner) - widthOf(head)) / 2 + 50, middle}, 10);
    // Unknown monsters are tagged as well, so whoever goes by the tag must check whether the
    // monster is known.
    banner->setTag(monster.monsterId);
    return banner;
}

bool BagDocumentMonstersLayer::isKnownMonster(int monsterId) const {
    return std::ranges::find(knownIds_, monsterId) != knownIds_.end();
}

void BagDocumentMonstersLayer::scrollViewDidScroll(ScrollView* view) {
    // The last zone cannot scroll to the top, so its markers run ahead of the list.
    constexpr int kLastZoneRow = 56, kLastRow = 69;
    constexpr float kScrollPerExtraRow = 22.133333f;

    if (view != list_) return;
    // The offset is negative while content lies below the view. Pulling the list beyond its end
    // makes it positive, which counts as 0.
    const float belowView = std::max(-view->getContentOffset().y, 0.0f);
    // This is the distance scrolled from the top. With 70 rows of 100 and a view of 920, an offset
    // of -6080 gives 0 and an offset of -5080 gives 1000, which is row 10.
    const float scrolled = std::abs(belowView - rowHeight_ * rows_.size()) - view->getViewSize().height;
    int row = static_cast<int>(scrolled / rowHeight_);
    if (row >= kLastZoneRow)
        row = std::min(static_cast<int>(row + (scrolled - kLastZoneRow * rowHeight_) / kScrollPerExtraRow), kLastRow);
    markers_->highlightRow(row);
}

void BagDocumentMonstersLayer::scrollToItem(const Node* row) {
    // Finds the offset that puts the top of the row's slot at the top of the view. A centre at
    // 3000, rows of 100 and a view of 920 give -2130; a row near the end would need a positive
    // offset and gets 0.
    const float belowView = row->getPositionY() + rowHeight_ / 2 - list_->getViewSize().height;
    // Movement still under way could otherwise shift the list off the row again.
    list_->stopScrolling();
    list_->setContentOffset({list_->getContentOffset().x, -std::max(belowView, 0.0f)});
}

void BagDocumentMonstersLayer::checkTouchFloorNum(Vec2 point) {
    for (Node* marker : markers_->getMarkers()) {
        const Vec2 distance = worldPositionOf(marker) - point;
        // A marker reacts within 10 units above or below and 50 to either side, measured in world
        // coordinates.
        if (std::abs(distance.y) >= 10 || std::abs(distance.x) >= 50 || !markers_->floorNumNeedUpdate(marker)) continue;
        // The marker's tag is an index into rows_, unlike the tags of the rows, which are monster
        // ids.
        if (const int row = marker->getTag(); row >= 0 && row < std::ssize(rows_)) scrollToItem(rows_[row]);
    }
}

bool BagDocumentMonstersLayer::onTouchBegan(const Touch& touch) {
    farthestDrag_ = 0;
    // Remembered for the whole touch, so that a drag begun on the list does not jump to a floor
    // when it strays over the markers.
    touchBeganOutside_ = !list_->getViewRect().contains(touch.location);
    return true;
}

void BagDocumentMonstersLayer::onTouchMoved(const Touch& touch) {
    // Keeps the greatest distance rather than the last, so a finger that moves 40 away and comes
    // back still counts as having dragged.
    farthestDrag_ = std::max(farthestDrag_, std::abs(touch.location.y - touch.start.y));
    if (touchBeganOutside_) checkTouchFloorNum(touch.location);
}

void BagDocumentMonstersLayer::onTouchEnded(const Touch& touch) {
    if (farthestDrag_ > kTapSlop) return;
    checkTouchFloorNum(touch.location);
    // Rows scrolled out of view keep their positions, so without this check a tap beside the list
    // could hit one of them.
    if (!list_->getViewRect().contains(touch.location)) return;
    const auto row =
        std::ranges::find_if(rows_, [&](const Node* each) { return each->containsWorldPoint(touch.location); });
    if (row == rows_.end() || !isKnownMonster((*row)->getTag())) return;
    playTapSound();
    showDetaliView((*row)->getTag());
}

void BagDocumentMonstersLayer::showDetaliView(int monsterId) {
    const auto found = std::ranges::find(knownIds_, monsterId);
    Node* bag = getParent() ? getParent()->getParent() : nullptr;
    if (found == knownIds_.end() || !bag) return;
    DetailLayer::Entries entries;
    // Entries follow the order of knownIds_, not that of the list. switchPageCallback depends on
    // this when it turns a page index back into an id.
    for (const int id : knownIds_) entries.emplace_back(make<MetMonster>(id));
    const auto start = static_cast<int>(found - knownIds_.begin());
    bag->addChild(DetailLayer::createWithAdapter(std::move(entries), start, this), zorder::kScreen);
}

Node* BagDocumentMonstersLayer::createPageView(Ref* entry) {
    const auto* met = dynamic_cast<MetMonster*>(entry);
    // Entries of other types get no page.
    if (!met) return nullptr;
    loadSheets({"game_ui_ItemMonsterInfo.plist"});
    MonsterBase* monster = MonsterManager::getInstance()->createMonster(TOLM_MODE_NORMAL, met->id, difficulty_, 0);
    return DocumentMonstersLayer::create(monster, difficulty_);
}

void BagDocumentMonstersLayer::switchPageCallback(int index) {
    if (index < 0 || index >= std::ssize(knownIds_)) return;
    const auto row = std::ranges::find(rows_, knownIds_[index], &Node::getTag);
    // A known monster can lack a row, as with a boss left over by inListOrder; the list then stays
    // where it is.
    if (row != rows_.end()) scrollToItem(*row);
}

void BagDocumentMonstersLayer::updatePageView(Node* holder) {
    auto* page = holder ? holder->getChildByTag<DocumentMonstersLayer>(TAG_DETAILBG_NODE) : nullptr;
    if (!page || !page->bgSprite) return;
    if (auto* monster = page->bgSprite->getChildByTag<MonsterBase>(TAG_MONSTER_NODE))
        page->createDiffcultyMenu(monster, difficulty_);
}
