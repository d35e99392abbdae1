/*
 * Builds the prize wheel's screen and brings it from a covered, loading state to one where the
 * player can turn it or get another spin. init draws an empty wheel; once the enter transition has
 * finished, selInit settles an owed prize, reads the day's prizes and fills in the blocks. Unless
 * initRewardData reports a fresh wheel, the cover goes back up until the time server answers, and
 * httpRequestTimeServerCallback then decides whether a new day has begun. The buttons are rebuilt
 * from the current spin count, tickets and inspection state instead of being updated in place.
 */
#include "Layer/casino/SpinnerLayer.h"

#include <fmt/format.h>

#include "Layer/casino/LampLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "data/ItemData.h"
#include "foundation/Answers.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "managers/inventory/EquipmentManager.h"
#include "platform/UPManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr std::initializer_list<const char*> kSheets{"ui_icon_loadingcircle.plist",    "camp_shop_spin.plist",
                                                     "camp_shop_spin_btn.plist",       "general_icon_misc.plist",
                                                     "general_icon_item.plist",        "general_ui_symbol.plist",
                                                     "box_quality_sheet.plist",        "general_icon_equipment.plist",
                                                     "general_icon_equipment_2.plist", "pet_icon_equipment.plist"};
constexpr Color kLightBlock{201, 189, 149}, kDarkBlock{190, 154, 92};
constexpr int kCoverZ = 10, kTopZ = 999;

/// A picture with its amount under it.
Node* withAmount(const std::string& picture, int amount, float labelScale, float kerning) {
    Node* holder = Node::create();
    // Raised by half its height, the picture stands on the holder's origin and the label hangs
    // below it. With a picture 60 high and a label drawn 20 high, their centres are at 30 and -10.
    Sprite* icon = place(holder, sprite(picture), {0, pictureSize(picture).height / 2});
    Label* label = scaled(numberLabel(fmt::format("x{}", amount), 1, {}, kerning), labelScale);
    const float labelHeight = heightOf(label) * labelScale;
    place(holder, label, {0, icon->getPosition().y - heightOf(icon) / 2 - labelHeight / 2});
    return holder;
}

/// A picture of a button's other state, 1.1 times as large about the normal picture's centre.
void growAboutCentre(const Node* normal, Node* grown) {
    grown->setScale(1.1f);
    // For two pictures of 200 by 80 this gives (100, 40) - (110, 44) = (-10, -4), so the larger
    // one overlaps evenly on all sides.
    grown->setPosition(normal->getContentSize().centre() - grown->getContentSize().centre() * 1.1f);
}

}  // namespace

SpinnerLayer* SpinnerLayer::create() { return makeWithInit<SpinnerLayer>(); }

// The time request hands over this layer as listener, and its answer may come after the layer has
// closed, so the listener is withdrawn here.
SpinnerLayer::~SpinnerLayer() { GameController::getInstance()->removeHttpRequestTimeServerListener(this); }

bool SpinnerLayer::init() {
    if (!BaseLayer::init()) return false;
    createView();
    listenToTouches(true);
    schedule("tick", 0, [this](float dt) { updateRotationSound(dt); });
    // Cover and loading circle hide the wheel while it has no prizes; selInit takes them away.
    showCantRotateBg();
    showLoadingSp();
    _inspection = GameController::getIsInspection();
    return true;
}

void SpinnerLayer::createView() {
    // Read first, because the choice of title pictures and buttons below depends on it.
    _inspection = GameController::getIsInspection();
    // A record that could not be made is made again by the day's wheel, which then keeps no new day.
    notActedOn(initTable(), "retried");
    _wheelCenter = {windowSize().width * 0.5f, windowSize().height * 0.5f + 60};
    loadSheets(kSheets);
    _bgSprite = place(this, sprite("ui_spin_bg.png"), _wheelCenter);
    const Vec2 at = _bgSprite->getPosition();
    const float height = heightOf(_bgSprite);
    if (!_inspection) {
        place(this, sprite("ui_spin_title.png"), at);
    } else {
        place(this, sprite("ui_spin_btn_tips2.png"), {at.x, at.y - height / 2 - 40});
        place(this, sprite("ui_spin_title_andriod3.png"), at, 11);
        place(this, sprite("ui_spin_title_andriod2.png"), at);
    }
    _rimSprite = place(this, sprite("ui_spin_cover.png"), at, 1);
    _pointerSprite = place(this, sprite("ui_spin_pointer.png"), {at.x, at.y + height / 2 - 155}, kTopZ);
    refreshButtons();
    _lampLayer = place(this, LampLayer::create(), _wheelCenter);
    _wheelNode = place(this, Node::create(), at);
    for (int index = 0; index < kAreas; ++index) {
        Sprite* block = place(_wheelNode, sprite("ui_spin_block.png"), {}, anchor::kBottom);
        block->setColor(index % 2 == 0 ? kLightBlock : kDarkBlock);
        // The blocks are anchored at their lower edge on the wheel's centre, so rotation fans them
        // out: index 3 stands at 108 degrees, and ten steps make the full circle.
        block->setRotation(36.f * static_cast<float>(index));
    }
}

// A spin in hand disables both buttons, so no further one can be bought before it is used.
// Otherwise the wheel is covered and buying is open, except under inspection once kInspectionSpins
// are used up.
void SpinnerLayer::refreshButtons() {
    if (getCanRotate()) return showAgainMenu(0, false);
    showCantRotateBg();
    showAgainMenu(0, !_inspection || getSpinnerTimes() < kInspectionSpins);
}

// Replaces the whole wheel with one drawn from _areaKinds. _blocks is emptied along with the old
// node, so it never lists blocks of the former wheel, and each new block carries its prize kind as
// its tag. If there are fewer kinds than areas, the loop stops at the last kind.
void SpinnerLayer::updateSpinner() {
    _blocks.clear();
    discard(_wheelNode);
    _wheelNode = place(this, Node::create(), _bgSprite->getPosition());
    for (int index = 0; index < kAreas && index < static_cast<int>(_areaKinds.size()); ++index) {
        Sprite* block = place(_wheelNode, sprite("ui_spin_block.png"), {}, anchor::kBottom);
        block->setColor(index % 2 == 0 ? kLightBlock : kDarkBlock);
        block->setRotation(36.f * static_cast<float>(index));
        block->setTag(_areaKinds[index]);
        place(block, createRewardView(_areaKinds[index]), {widthOf(block) / 2, heightOf(block) - 80});
        _blocks.push_back(block);
    }
}

// Returns a node even when the goods are missing or the kind is unknown, so updateSpinner can
// place the result without testing it; such a block simply stays without a picture.
Node* SpinnerLayer::createRewardView(int kind) {
    Node* holder = Node::create();
    GoodsData* goods = rewardGoods(kind);
    switch (kind) {
        case REWARD_ZONE3_GOODS:
        case REWARD_ZONE2_GOODS: {
            if (!goods) return holder;
            Sprite* frame = place(holder, GoodsView::createRareBox(goods), {});
            Sprite* badge = sprite("symbol_rank_equipmentlevel.png");
            Label* level = scaled(numberLabel(fmt::format("{}", goods->level)), 0.6f);
            // Centres badge and level as a pair. A badge 30 wide and a label drawn 24 wide make
            // 54: the badge's centre is at -27 + 15 = -12, and the label starts at -27 + 30 = 3.
            const float pairWidth = widthOf(badge) + widthOf(level) * 0.6f;
            // The badge's lower edge overlaps the top of the frame by 10.
            const float y = heightOf(frame) / 2 - 10 + heightOf(badge) / 2;
            place(holder, badge, {-pairWidth / 2 + widthOf(badge) / 2, y}, 1);
            place(holder, level, {-pairWidth / 2 + widthOf(badge), y}, anchor::kLeft, 1);
            (void)frame;
            return holder;
        }
        // The 300 is written here, while the stones ask DailyWheel for their amount, so a change
        // to the diamond prize has to be made on this line as well.
        case REWARD_DIAMONDS: return withAmount("symbol_gaming_diamond.png", 300, 0.9f, 1);
        case REWARD_ZONE4_GOODS:
            if (goods) place(holder, sprite(goods->getIconName()), {});
            return holder;
        case REWARD_AGAIN: place(holder, sprite("ui_spin_icon_again.png"), {}); return holder;
        case REWARD_STONES_SMALL:
        case REWARD_STONES:
        case REWARD_STONES_LARGE: return withAmount("symbol_ore.png", DailyWheel::stoneAmount(kind), 0.9f, 1);
        case REWARD_GOLDEN_GOODS:
        case REWARD_SECOND_GOLDEN_GOODS:
            if (goods) place(holder, GoodsView::createRareBox(goods), {});
            return holder;
        default: return holder;
    }
}

Node* SpinnerLayer::priceButtonFace(const std::string& picture, const std::string& icon, int amount, bool disabled) {
    Sprite* face = sprite(picture);
    place(face, scaled(sprite(icon + (disabled ? "_disable.png" : ".png")), 0.6f), {205, heightOf(face) / 2});
    Label* price = numberLabel(fmt::format("{}", amount));
    // Adding half the label's width fixes its left edge 66 right of the middle, however many
    // digits the price has.
    place(face, price, {widthOf(face) / 2 + 66 + widthOf(price) / 2, heightOf(face) / 2});
    return face;
}

// Discards both buttons and the counter and builds them anew, so it can be called whenever the
// spin count, the tickets or the inspection state may have changed. The first argument is not
// used. Passing false for enabled greys out the paid button and hides the video button.
void SpinnerLayer::showAgainMenu(int, bool enabled) {
    discard(_againMenu);
    discard(_videoMenu);
    discard(_countTitle);
    // The items belong to the menus just discarded, so their pointers must not be kept.
    _againItem = _videoItem = nullptr;
    const int bought = getSpinnerTimes();
    const ItemData* tickets = EquipmentManager::getInstance()->getItem(chosenMode(), kTicketId, false);
    // The price depends on the spins already bought and the tickets held; a missing ticket item
    // counts as 0 tickets.
    const SpinPrice price = DailyWheel::spinPrice(bought, tickets ? tickets->have_num : 0);
    const char* icons[] = {"icon_9028_money", "icon_9030_lottery", "icon_9027_diamond"};
    // The currency's value serves as the index, so the order of the icons must match the order of
    // the currencies.
    const std::string icon = icons[price.currency];

    Node* normal = priceButtonFace("ui_spin_btn_again.png", icon, price.amount, false);
    Node* pressed = priceButtonFace("ui_spin_btn_again.png", icon, price.amount, false);
    Node* disabled = priceButtonFace("ui_spin_btn_again_disable.png", icon, price.amount, true);
    // Sits on the disabled face, so it can be seen only while the button is disabled, and then
    // only once the inspection limit is reached.
    if (_inspection)
        placeCentred(disabled, sprite("ui_spin_btn_again3.png"), 2)->setVisible(bought >= kInspectionSpins);
    auto* item = MenuItemSprite::create(normal, pressed, disabled, [this](MenuItem*) { againRotateMenuCallback(); });
    growAboutCentre(normal, pressed);
    _againItem = item;
    _againMenu = Button::create(item);
    const Vec2 at = _bgSprite->getPosition();
    place(this, _againMenu, {at.x, at.y - heightOf(_bgSprite) / 2 + 10}, kTopZ);
    item->setEnabled(enabled);

    if (_inspection) {
        const int left = kInspectionSpins - bought;
        const auto digit = [](int number) { return sprite(fmt::format("ui_spin_title_andriod2_{}.png", number)); };
        // Two digits are drawn only before the first purchase. With a limit of 10 that shows 1 and
        // 0, and after three purchases the single digit 7. Counts past the limit show 0, since
        // there is no picture for a negative number.
        if (bought < 1) {
            _countTitle = place(this, digit(left / 10), {at.x + 206, at.y + 305}, kTopZ);
            place(_countTitle, digit(left % 10), {20.5f, 13.5f});
        } else {
            _countTitle = place(this, digit(std::max(left, 0)), {at.x + 213, at.y + 303}, kTopZ);
        }
        _countTitle->setRotation(27);
    }

    Sprite* videoNormal = sprite("ui_spin_btn_free.png");
    Sprite* videoDisabled = sprite("ui_spin_btn_free_disable.png");
    growAboutCentre(videoNormal, videoDisabled);
    auto* video = MenuItemSprite::create(videoNormal, sprite("ui_spin_btn_free.png"), videoDisabled,
                                         [this](MenuItem*) { adRotateMenuCallback(); });
    _videoItem = video;
    _videoMenu = Button::create(video);
    place(this, _videoMenu, {at.x, _againMenu->getPosition().y - 120}, kTopZ);
    video->setEnabled(enabled);
    _videoMenu->setVisible(SpinnerRecord::exists() && enabled &&
                           UPManager::getInstance()->isReady(AdEventType::SpinWheel));
}

void SpinnerLayer::showCantRotateBg() {
    // Several paths show the cover without checking for one, so the old one goes first and covers
    // never stack up.
    discard(_blockCover);
    _blockCover = place(this, sprite("ui_spin_bg_black.png"), _bgSprite->getPosition(), kCoverZ);
}

void SpinnerLayer::dismissCantRotateBg() { discard(_blockCover); }

void SpinnerLayer::showLoadingSp() {
    discard(_loadingSprite);
    _loadingSprite = place(this, sprite("ui_icon_loadingcircle.png"), _bgSprite->getPosition(), kTopZ);
    _loadingSprite->runAction(act::repeatForever(act::rotateTo(2, 720)));
}

void SpinnerLayer::dismissLoadingSp() { discard(_loadingSprite); }

void SpinnerLayer::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    // The set-up must run once, even if the layer enters the scene again.
    if (std::exchange(_entered, true)) return;
    scheduleOnce("first set-up", 0, [this](float dt) { selInit(dt); });
}

void SpinnerLayer::selInit(float) {
    // The wheel is not drawn from guesses while another program holds the save: the player is told, and it closes.
    if (!takeOwedPrize()) return removeFromParent();
    const bool fresh = initRewardData();
    // Without the day's record there are no prizes to draw, so the layer closes before uncovering
    // anything.
    if (!_dayRead) return removeFromParent();
    dismissCantRotateBg();
    dismissLoadingSp();
    updateSpinner();
    refreshButtons();
    checkGoodsIfBagFull();
    scheduleOnce("result pictures", PicturesAhead::kDelay, [this](float) { prepareResultPictures(); });
    // A fresh wheel is ready to use; for a stored one, the server's time has to show whether its
    // day is over.
    if (fresh) return;
    showCantRotateBg();
    showLoadingSp();
    GameController::getInstance()->httpRequestTimeServer(this);
}

void SpinnerLayer::prepareResultPictures() {
    // The skeleton is made just to learn which pictures it uses, and is released when this method
    // ends.
    const RefPtr<Skeleton> result = Skeleton::create(kResultSkeleton, kResultAtlas);
    _resultPictures.prepare(result->getPictures());
}

void SpinnerLayer::httpRequestTimeServerCallback(bool ok) {
    // A new day's wheel must not replace one that is turning.
    if (_isRotating) {
        // The answer is kept in these two fields instead of being lost, and the screen stays as it
        // is while the wheel turns.
        _timeAnswerWaiting = true;
        _timeAnswerOk = ok;
        return;
    }
    dismissLoadingSp();
    // Without a server time the cover put up by selInit stays, so the stored wheel remains
    // covered.
    if (!ok) {
        TipsLayer::createSingle(localText(kNoServerTimeText), "", {})->show();
        return;
    }
    // A new day's wheel is stored with its free spin, or not at all.
    if (DataController::isAfterOneDayCross12PM(getSpinnerDate(), DataController::getNetworkTime())) {
        initRewardData();
        updateSpinner();
    }
    // Unlike refreshButtons, this also has to remove the cover, which has been up since the
    // request was sent.
    if (getCanRotate()) {
        dismissCantRotateBg();
        showAgainMenu(0, false);
        return;
    }
    showCantRotateBg();
    showAgainMenu(0, !_inspection || getSpinnerTimes() < kInspectionSpins);
}

void SpinnerLayer::onKeyReleased(Key key) {
    logKeyReleased("SpinnerLayer", key);
    // Back waits for the wheel.
    if (key == Key::Back && !_isRotating) removeFromParent();
}
