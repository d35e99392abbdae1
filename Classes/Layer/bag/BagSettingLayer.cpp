/*
 * Builds the settings tab and answers its taps. init() adds the rows from top to bottom, and
 * buttons made by taggedButton() report to clickFunction(), which tells them apart by tag alone.
 * The four switches share one table, so its order, the tags from kMusic on and the slots of
 * checkMarks_ must agree. Positions are written for the design frame and stretched to the window
 * by at(). Taps on the cloud buttons and on reset start longer flows that come back through
 * callbacks and share timePurpose_ and the three boxes.
 */
#include "Layer/bag/BagSettingLayer.h"

#include "Layer/bag/BagGuides.h"
#include "Layer/common/LongWords.h"
#include "Layer/common/ShareLayer.h"
#include "Layer/common/TipsLayer.h"
#include "engine/core/Log.h"
#include "foundation/Answers.h"
#include "foundation/CommonTexts.h"
#include "foundation/DesignSize.h"
#include "foundation/Screens.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/profile/iCloudManager.h"
#include "managers/run/GameLogic.h"
#include "net/NetworkManager.h"
#include "platform/AndroidAccountManager.h"
#include "roles/FloorView.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// createFunctionButton() gives the label this name, and refreshAccountLabel() finds it again by
// the same name.
constexpr const char* kAccountLabel = "GoogleAccountLabel";

constexpr int kControlsText = 513011;
constexpr int kCloudInRunText = 513012;
constexpr int kCloudText = 513019;
constexpr int kNoAccountText = 700112;
constexpr int kBlockedText = 700107;
constexpr int kAbandonQuestion = 700009;

/// Dream and endless runs are left for the town, and all else for the title.
bool leavesForTown() {
    // The mode counts only inside a dungeon: with the dream mode chosen but no dungeon entered,
    // the answer is false and the leave button goes to the title.
    const TOLM_MODE mode = chosenMode();
    return inDungeon() && (mode == TOLM_MODE_DREAM || mode == TOLM_MODE_ENDLESS);
}

// One switch row. The accessors are plain function pointers, so lambdas in the table cannot
// capture anything. `y` is in design units, and a null `icon` places the caption at a fixed spot
// instead of beside a picture.
struct Switch {
    int caption;
    const char* icon;
    float y;
    bool (*read)();
    bool (*write)(bool);
};

/// In the order of their tags.
constexpr Switch kSwitches[] = {
    {513008, "ui_option_icon_music.png", 954, [] { return game().getMusicFlag(); },
     [](bool on) { return game().setMusicFlag(on); }},
    {513009, "ui_option_icon_sound.png", 872, [] { return game().getSoundFlag(); },
     [](bool on) { return game().setSoundFlag(on); }},
    {513010, nullptr, 790, GameController::getExitFlag, GameController::setExitFlag},
    {521075, nullptr, 708, [] { return HeroManager::getInstance()->equipSwitch; },
     [](bool on) { return HeroManager::getInstance()->setModelEquipSwitch(on); }},
};

/// A point of the design frame in the window.
Vec2 at(float x, float y) { return {x * windowSize().width / kDesignWidth, y * windowSize().height / kDesignHeight}; }
// Cuts the fraction off the height only: a result of 602.4 becomes 602, while x keeps its
// fraction.
Vec2 atWholeHeight(float x, float y) { return {at(x, y).x, std::trunc(at(x, y).y)}; }

Label* rowCaption(int textId) { return textLabel(localText(textId), hasLongWords() ? 0.9f : 1, kBrownInk); }

// `_0` is the normal picture, `_1` the pressed and `_2` the disabled one. The disabled picture is
// what the player sees for the mode in force, because showOperation() disables that button.
ButtonLook controlLook(const std::string& stem) {
    return {.disabled = stem + "_2.png", .pressed = stem + "_1.png", .pressedScale = 1};
}

}  // namespace

BagSettingLayer::BagSettingLayer() {
    // Loaded in the constructor, so that the frames are there when init() asks for sprites by
    // name.
    loadSheets({"game_ui_package_option.plist", "game_ui_package_option_language.plist", "ui_general_share.plist",
                "ui_icon_loadingcircle.plist"});
}

BagSettingLayer::~BagSettingLayer() {
    iCloudManager::setAwaitsRestart(false);
    // The request was made with this tab as its listener, so it has to be withdrawn before the
    // object is gone.
    game().removeHttpRequestTimeServerListener(this);
    // No answer can reach the tab any more, so nothing else would take these away.
    discard(uploadBox_);
    discard(downloadBox_);
    discard(resetBox_);
}

bool BagSettingLayer::init() {
    createTitle();
    createMusic();
    createSound();
    createExitNotice();
    createEquipShow();
    createOperation();
    createCenter();
    createFunctionButton();
    return true;
}

// The tag goes on the inner menu item, not on the button: the callback is handed the item, and
// clickFunction() reads the tag from its sender.
Button* BagSettingLayer::taggedButton(Tag tag, const std::string& picture, const ButtonLook& look) {
    Button* button = pictureButton(
        picture, [this](MenuItem* item) { clickFunction(item); }, look);
    button->item()->setTag(tag);
    return button;
}

void BagSettingLayer::createTitle() { place(this, sprite("ui_option_line_top.png"), at(320, 1023)); }

void BagSettingLayer::createSwitch(Tag tag) {
    // The distance from kMusic is the row: kEquipShow gives 104 - 101 = 3, the last entry. Only
    // the four switch tags may be passed.
    const Switch& row = kSwitches[tag - kMusic];
    if (row.icon) {
        // The icon is placed first, because the caption starts at its right edge, level with its
        // middle.
        const Rect icon = place(this, sprite(row.icon), at(143, row.y))->getBoundingBox();
        place(this, rowCaption(row.caption), {icon.maxX(), icon.centre().y}, anchor::kLeft);
    } else {
        place(this, rowCaption(row.caption), at(190, row.y));
    }
    place(this, taggedButton(tag, "ui_option_btn_tick_0.png"), at(452, row.y));
    // The tick is a sprite of its own over the box. Showing or hiding it is the whole display of
    // the state; the button keeps its picture.
    checkMarks_[tag - kMusic] = place(this, sprite("ui_option_btn_tick_1.png"), at(452, row.y));
    refreshSwitch(tag);
}

void BagSettingLayer::createOperation() {
    const auto modeButton = [this](Tag tag, const std::string& stem) {
        return taggedButton(tag, stem + "_0.png", controlLook(stem));
    };
    place(this, rowCaption(kControlsText), at(190, 626));
    tapMode_ = place(this, modeButton(kTapMode, "ui_option_tab_control_click"), at(392, 626));
    joystickMode_ = place(this, modeButton(kJoystickMode, "ui_option_tab_control_joystick"), at(513, 626));
    // Both buttons must exist by now, since showOperation() uses them without a check.
    showOperation(GameController::getOperationType());
}

void BagSettingLayer::createCenter() { place(this, sprite("ui_option_line_bottom.png"), at(320, 580)); }

void BagSettingLayer::createFunctionButton() {
    createFunctionBottomSectionAndroid();
    place(this, sprite("ui_option_banner_savegame.png"), at(320, 498));
    createCloudButtons();
    // Made empty and named first; the refresh on the next line looks it up among the children and
    // fills in the text.
    place(this, named(textLabel({}, 0.5f, kBrownInk), kAccountLabel), atWholeHeight(320, 543));
    refreshAccountLabel();
    place(this, textLabel(localText(inDungeon() ? kCloudInRunText : kCloudText), 0.5f, kBrownInk),
          atWholeHeight(320, 457));
    place(this, ShareLayer::create(), at(0, 178));
}

void BagSettingLayer::createCloudButtons() {
    // The online mode decides which of the two blacklists counts.
    const bool ownServer = game().onlineMode == OnlineMode::GameServer;
    const bool blocked = ownServer ? NetworkManager::getInstance()->blackListed : GameController::getIsInBlackList();
    const bool usable = !inDungeon() && !blocked;
    // A usable button reports to clickFunction(). A player blocked in game server mode gets a grey
    // button that tells why, even inside a dungeon. In the other cases it is a mere picture that
    // takes no tap.
    const auto cloudButton = [&](Tag tag, const std::string& stem) -> Node* {
        if (usable) return taggedButton(tag, stem + ".png");
        if (ownServer && blocked) return pictureButton(stem + "_unable.png", clickBlackFunction);
        return sprite(stem + "_unable.png");
    };
    Node* upload =
        place(this, named(cloudButton(kUpload, "ui_option_btn_savegame"), "uploadBtn"), atWholeHeight(211, 502));
    place(this, cloudButton(kDownload, "ui_option_btn_loadgame"), atWholeHeight(433, 502));

    // The guide points at the upload button, so it is held back while that button cannot be used.
    // The flag is cleared when the guide is shown, not when it is scheduled.
    if (!usable || !isDue(BagGuide::CloudSave) || !game().isOpenBagSetting) return;
    scheduleOnce(0.1f, [upload] {
        game().isOpenBagSetting = false;
        showGuide(BagGuide::CloudSave, upload->getPosition());
    });
}

void BagSettingLayer::createFunctionBottomSectionAndroid() { createBottomRow(371, 282); }

void BagSettingLayer::createFunctionBottomSectionIOS() {
    if (GameController::getCurrentLanguage() != LANGUAGE_CHINESE) return createFunctionBottomSectionAndroid();
    // This button has its own callback; clickFunction() does not handle kPrivacy. The two buttons
    // above it are lifted to 381 and 307, from 371 and 282, which leaves it room at 233.
    Button* privacy = pictureButton("ui_option_btn_privacy.png",
                                    [] { screens().openScreen(ScreenKind::Privacy, zorder::kOverScreen); });
    place(this, privacy, at(320, 233))->item()->setTag(kPrivacy);
    createBottomRow(381, 307);
}

// The picture is chosen by leavesForTown(), and leave() asks the same question again on the tap,
// so both name the same goal. Inside a dungeon the reset is only a picture, so no reset can be
// started from a run.
void BagSettingLayer::createBottomRow(float leaveY, float resetY) {
    place(this, taggedButton(kLeave, leavesForTown() ? "ui_option_btn_town.png" : "ui_option_btn_totitle.png"),
          at(320, leaveY));
    if (inDungeon())
        place(this, sprite("ui_option_btn_resetgame_unable.png"), at(320, resetY));
    else
        place(this, taggedButton(kReset, "ui_option_btn_resetgame.png"), at(320, resetY));
}

void BagSettingLayer::clickFunction(Node* sender) {
    if (!sender) return;
    playTapSound();
    switch (const auto tag = static_cast<Tag>(sender->getTag())) {
        case kMusic:
        case kSound:
        case kExitNotice:
        case kEquipShow: {
            const Switch& row = kSwitches[tag - kMusic];
            // A switch that the save refused is told, and shows what the town read back.
            notActedOn(saveCycle::keptOrTold([&row] { return row.write(!row.read()); }), "told");
            return refreshSwitch(tag);
        }
        case kTapMode: return chooseOperation(OperationType::Click);
        case kJoystickMode: return chooseOperation(OperationType::Rocker);
        case kLeave: return leave();
        // The purpose is set first: handleReset() may have to ask for the server's time, and the
        // answer is led back here by it alone.
        case kReset: timePurpose_ = TimePurpose::Reset; return handleReset(false);
        case kUpload: return whenLoggedIn(&BagSettingLayer::checkAccount);
        case kDownload: return whenLoggedIn(&BagSettingLayer::offerDownload);
        default: return;
    }
}

void BagSettingLayer::clickBlackFunction() { TipsLayer::tell(localText(kBlockedText)); }

// Reads the setting anew instead of trusting the tap, so a refused change leaves the tick where it
// was.
void BagSettingLayer::refreshSwitch(Tag tag) { checkMarks_[tag - kMusic]->setVisible(kSwitches[tag - kMusic].read()); }

void BagSettingLayer::refreshAccountLabel() {
    const AndroidAccountManager* account = AndroidAccountManager::getInstance();
    if (auto* label = getChildByName<Label>(kAccountLabel))
        label->setText(account->isAccountLogin() ? account->getDisplayName() : localText(kNoAccountText));
}

Node* BagSettingLayer::makeTipsNode(const std::string& textId) { return TipsLayer::makeTipsNode(textId); }

// Disabling the button of the current mode marks it as chosen and keeps it from being tapped
// again.
void BagSettingLayer::showOperation(OperationType type) {
    tapMode_->setEnabled(type != OperationType::Click);
    joystickMode_->setEnabled(type != OperationType::Rocker);
}

void BagSettingLayer::chooseOperation(OperationType type) {
    // Saved first. If the save refuses, neither the buttons nor the floor change, so both keep
    // matching the stored mode.
    if (!saveCycle::keptOrTold([type] { return GameController::setOperationType(type); })) return;
    showOperation(type);
    floorView().setOperationType(type);
}

void BagSettingLayer::leave() {
    if (!inDungeon()) {
        // The bag is not closed on this way out, so the town does not get to store what is worn.
        notActedOn(EquipmentManager::getInstance()->commitEquipData(TOLM_MODE_NORMAL), "told");
        // Must follow the commit above, which still works through a manager.
        GameController::clearManagerCache();
        screens().startLoading(LOADING_TYPE::LogOut);
    } else if (leavesForTown()) {
        TipsLayer::ask(localText(kReturnQuestion), [] {
            // The give-up on the way home lets the boosts and the hero's skills go, in its commit.
            GameLogic::getInstance()->returnToTown();
        });
    } else {
        TipsLayer::ask(localText(kAbandonQuestion), [] {
            // A quit that the save did not keep has told the player; the run goes on behind the open bag.
            if (!GameLogic::quitToTitle("设置里面退出游戏")) engine::logError("The run was not left for the title.");
        });
    }
}
