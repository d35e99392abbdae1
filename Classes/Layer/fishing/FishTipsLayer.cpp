/*
 * Shows the dialog for a spent pond, with a paid restock, a video or giving up. inDungeon picks
 * the texts, pictures and video place, and also whether a map cell or the town's count is
 * refreshed. Both ways of restocking go through FishManager and post an event on success so that
 * the pond's view can follow. For a dungeon pond the opener must call setNPCCoord before a button
 * is used, since the cell is looked up from that coordinate. In town a countdown also runs and
 * closes the dialog at its end.
 */
#include "Layer/fishing/FishTipsLayer.h"

#include <fmt/format.h>

#include "Layer/common/StoreOffer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "managers/fishing/FishManager.h"
#include "map/model/MapManager.h"
#include "platform/UPManager.h"
#include "state/CurrentGame.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kRefreshSound = 148;
constexpr int kTownText = 700035, kDungeonText = 700039, kCountdownCaption = 700036;
constexpr Color kRed{242, 10, 10}, kWhite{242, 242, 242};

/// What differs between the town's pond and a pond of the dungeon.
struct PondKind {
    int text;
    const char* payPicture;
    AdEventType video;
    const char* videoPlace;
};
constexpr PondKind kTownPond{kTownText, "ui_fish_btn_accelerate.png", AdEventType::TownPond, "ad_video_fish"};
constexpr PondKind kDungeonPond{kDungeonText, "ui_fish_btn_buy.png", AdEventType::DungeonPond, "ad_video_tolm_fish"};

const PondKind& pondKind() { return inDungeon() ? kDungeonPond : kTownPond; }

std::int64_t deviceSeconds() {
    const std::int64_t now = clock::nowSeconds();
    logInfo("CurrentTime MillSecond {}", now);
    return now;
}

TileData* pondAt(Vec2 coord) { return MapManager::getInstance()->getTileDataAtCoord(coord); }

/// A video's refresh, which must be granted even when the dialog has gone meanwhile. One that the save did not keep
/// gives nothing back and is told; the view is not counted, so that the player may watch again.
void applyVideoRefresh(AdEventType video, bool dungeon, Vec2 coord) {
    // The cell is looked up again from the coordinate, because the dialog may be gone by now. A
    // dungeon pond whose cell is missing ends here, before the view is counted; in town the
    // pointer stays null on purpose.
    TileData* pond = dungeon ? pondAt(coord) : nullptr;
    if (dungeon && !pond) return;
    const UPManager::VideoReward given =
        UPManager::giveCounted(video, [pond] { return FishManager::refreshByVideo(pond); });
    if (given == UPManager::VideoReward::NotSaved) tellNotSaved();
    if (given == UPManager::VideoReward::Held) tellSaveHeld();
    // The event and the sound are reserved for a refresh that was really given.
    if (given != UPManager::VideoReward::Given) return;
    events::post(dungeon ? kFishPondLookEvent : kFishPondRefreshedEvent);
    SoundController::PlaySoundWithType(kRefreshSound);
}

}  // namespace

FishTipsLayer* FishTipsLayer::create() { return makeWithInit<FishTipsLayer>(); }

FishTipsLayer::FishTipsLayer() { loadSheets({"ui_tips.plist", "ui_fish_tips_btn.plist"}); }

FishTipsLayer::~FishTipsLayer() { unloadSheets({"ui_fish_tips_btn.plist"}); }

// Writes each digit by itself, which pads with zeros: 3725 gives 01:02:05. From 100 hours on the
// first place takes two digits, so 360000 gives 100:00:00.
std::string FishTipsLayer::timeText(int s) {
    return fmt::format("{}{}:{}{}:{}{}", s / 36000, s % 36000 / 3600, s % 3600 / 600, s % 600 / 60, s % 60 / 10,
                       s % 10);
}

std::string FishTipsLayer::transformationTimeString() const { return timeText(_secondsLeft); }

bool FishTipsLayer::init() {
    if (!BaseLayer::init()) return false;
    // Comes before restockPrice is read below, so that the price is worked out after the paid
    // restocks have been counted for the present time.
    updateRefreshNum();
    const bool dungeon = inDungeon();
    const PondKind& kind = pondKind();
    const Vec2 centre = windowCentre();

    ColorLayer* shade = place(this, dimmer(128), {});
    listenToTouches(true, shade);
    Sprite* banner = place(this, sprite("ui_tips_banner.png"), centre);
    const float bw = widthOf(banner), bh = heightOf(banner);
    place(this, textLabel(localText(kind.text), 1, kCream, {.align = HAlign::Center, .wrap = bw - 60}),
          {centre.x, centre.y + bh * 0.22f});

    const Vec2 payAt{centre.x - bw * 0.182f, centre.y};
    place(this, pictureButton(kind.payPicture, [this] { accelerateCallback(); }), payAt);
    const int price = FishManager::restockPrice(dungeon);
    place(this, scaled(titleLabel(std::to_string(price), 1, kWhite), 0.8f), {payAt.x + 76, payAt.y}, 1);
    place(this, pictureButton("ui_fish_btn_abandon.png", [this] { abandonCallback(); }),
          {centre.x + bw * 0.182f, centre.y});
    Button* video = place(this, pictureButton("ui_fish_btn_video.png", [this] { adRotateMenuCallback(); }),
                          {centre.x, centre.y - bh * 0.195f});
    // Checked once, on opening; a video that becomes ready later does not bring the button up.
    video->setVisible(UPManager::getInstance()->isReady(kind.video));

    if (dungeon) return true;
    // The remaining time dates from the last network answer, so the seconds since then are taken
    // off: 600 left, answered 45 s ago, shows 555. A device clock set back would make the
    // difference negative; it then counts as 0, so the wait cannot grow.
    const std::int64_t sinceAnswer = std::max<std::int64_t>(0, deviceSeconds() - DataController::getNetworkLocalTime());
    _secondsLeft = static_cast<int>(std::max<std::int64_t>(0, GameController::calculationAfterWebTime() - sinceAnswer));
    Label* caption = textLabel(localText(kCountdownCaption), 1, kCream);
    _countdownLabel = textLabel(transformationTimeString(), 1, kRed);
    const float y = centre.y + bh * 0.14f;
    // Each label is moved by half the other's width plus 3, which centres the pair with a gap of
    // 6. For widths of 100 and 80 they span -93 to 7 and 13 to 93 about the centre.
    place(this, caption, {centre.x - widthOf(_countdownLabel) / 2 - 3, y});
    place(this, _countdownLabel, {centre.x + widthOf(caption) / 2 + 3, y});
    schedule("countdown", 1.0f, [this](float dt) { updateTimeLabel(dt); });
    return true;
}

void FishTipsLayer::updateRefreshNum() { FishManager::countPaidRestocksFrom(deviceSeconds()); }

void FishTipsLayer::updateTimeLabel(float) {
    // The old value is compared, then lowered: at 1 the label still changes to 00:00:00, and the
    // next tick closes the dialog. The return keeps the label from being touched after the
    // removal.
    if (_secondsLeft-- < 1) return removeFromParent();
    _countdownLabel->setText(transformationTimeString());
}

void FishTipsLayer::accelerateCallback() {
    const bool dungeon = inDungeon();
    TileData* pond = dungeon ? pondAt(_npcCoord) : nullptr;
    if (dungeon && !pond) return;
    // Every result except Restocked returns from here and leaves the dialog open, so the player
    // can try again or choose another way.
    switch (dungeon ? FishManager::restockDungeonPond(*pond) : FishManager::restockTownPond()) {
        case FishManager::Restock::TooFewDiamonds: return offerStoreForDiamonds();
        case FishManager::Restock::NotSaved: tellNotSaved(); return;
        case FishManager::Restock::Held: tellSaveHeld(); return;
        case FishManager::Restock::Unreadable: return;
        case FishManager::Restock::Restocked: break;
    }
    events::post(dungeon ? kFishPondLookEvent : kFishPondRefreshedEvent);
    SoundController::PlaySoundWithType(kRefreshSound);
    // Last, because the layer may be destroyed by its own removal.
    removeFromParent();
}

void FishTipsLayer::adRotateMenuCallback() {
    const PondKind& kind = pondKind();
    UPManager::getInstance()->checkADReady(
        kind.video, kind.videoPlace,
        [shown = WeakRef<Node>(this), video = kind.video, dungeon = inDungeon(), coord = _npcCoord] {
            applyVideoRefresh(video, dungeon, coord);
            if (shown) shown->runAction(act::sequence({act::delay(0.1f), act::removeSelf()}));
        });
}

void FishTipsLayer::abandonCallback() { removeFromParent(); }
