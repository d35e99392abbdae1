/*
 * Builds the panel for entering a dream run around the window's centre and takes the player from
 * it into the run. init() reads the chosen dream difficulty before it adds the texts, as both the
 * mode line and the best-floor line depend on it. The start button leads to enterTolm(), while the
 * Back key or a tap that ends beside the background leads to close().
 */
#include "Layer/town/LoginInformLayer.h"

#include "Layer/common/BaseLayer.h"
#include "Layer/common/LongWords.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/town/DifficultyIcons.h"
#include "Layer/town/TownsGateLayer.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "managers/run/RunEntries.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr std::initializer_list<const char*> kSheets{"ui_dream_icon.plist", "ui_dream_stageselect_btn.plist",
                                                     "ui_dream_stageselect_bg.plist"};
constexpr Color kMoonlight{226, 214, 250};

// Makes a new node on each call: init() calls this twice, because the two states of the button
// can't share one node.
Node* startPicture() {
    Node* picture = sprite("ui_dream_stageselect_btn_start.png");
    place(picture, sprite("symbol_gaming_diamond.png"), pointOn(picture, 0.62f, 0.5f));
    place(picture, textLabel(std::to_string(run_entry::kDreamPrice), 1, kCream), pointOn(picture, 0.71f, 0.5f),
          anchor::kLeft);
    return picture;
}

}  // namespace

LoginInformLayer::~LoginInformLayer() { unloadSheets(kSheets); }

bool LoginInformLayer::init() {
    // The Back key does what a tap beside the panel does.
    BaseLayer::closeOnBack(this, [this] { close(); });
    loadSheets(kSheets);
    loadSheets({"general_ui_symbol.plist"});
    playTapSound();
    difficulty_ = game().getChooseDifficulty(TOLM_MODE_DREAM);

    const Node* background = place(this, sprite("ui_dream_stageselect_bg.png"), windowCentre());
    const Size size = background->getContentSize();
    // The two pictures mirror each other: with a background 600 wide they sit at x -270 and +270
    // from the centre, and the right one is flipped.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 offset{side * (size.width / 2 - 30), -size.height / 8};
        place(this, sprite("ui_dream_stageselect_decorate.png"), windowCentre() + offset)->setFlippedX(side > 0);
    }
    place(this, sprite("ui_dream_stageselect_btn_dm.png"), windowCentre() + Vec2{0, size.height / 2 - 50});
    place(this, nodeButton(startPicture(), startPicture(), [this] { enterTolm(); }),
          windowCentre() + Vec2{0, 85 - size.height / 2});
    addText();
    addMode();
    addMaxFloor();

    swallowTouches(this)->ended = [this, background](const Touch& touch) {
        if (!background->containsWorldPoint(touch.location)) close();
    };
    return true;
}

void LoginInformLayer::close() {
    if (closing_) return;
    closing_ = true;
    runAction(act::sequence({act::scaleTo(0.2f, 0), act::removeSelf()}));
}

void LoginInformLayer::addText() {
    place(this, textLabel(localText(521089), 0.65f, kMoonlight, {.dimensions = {260, 450}}),
          windowCentre() + Vec2{130, 85});
    const LabelLayout layout{.align = HAlign::Center, .wrap = hasLongWords() ? 520.0f : 470.0f};
    place(this, bitmapLabel(kDescriptionFont, localText(521090), 0.85f, kMoonlight, layout),
          windowCentre() + Vec2{0, -185});
}

void LoginInformLayer::addMode() {
    const Node* icon = place(this, sprite(dreamIcon(difficulty_)), windowCentre() + Vec2{-85, -25});
    // Any difficulty other than normal gets the second name.
    const int name = difficulty_ == TOLM_DIFFICULTY_NORMAL ? 521092 : 521093;
    place(this, textLabel(localText(name), hasLongWords() ? 0.75f : 1, kCream),
          icon->getPosition() + Vec2{widthOf(icon) / 2 + 10, 0}, anchor::kLeft);
}

void LoginInformLayer::addMaxFloor() {
    // Once the dream land is complete a fixed text replaces the count; before that, a best floor
    // of 37 ends the line with "37/100".
    const std::string line =
        GameController::getCompleteDreamLand()
            ? localText(521096)
            : fmt::format("{}  {}/100", localText(521094), game().getMaxFloor(TOLM_MODE_DREAM, difficulty_));
    place(this, textLabel(line, hasLongWords() ? 0.75f : 0.8f, {255, 224, 120}), windowCentre() + Vec2{0, -108});
}

// Too few diamonds falls out of the switch to the question about the store. The other two outcomes
// return from inside it, so nothing below runs for them. The panel isn't closed here in any of the
// three cases.
void LoginInformLayer::enterTolm() {
    switch (run_entry::askForDream()) {
        case run_entry::DreamAsk::Asked: return startRunAt(kFirstMerchantFloor);
        case run_entry::DreamAsk::Unreadable: return;
        case run_entry::DreamAsk::TooFewDiamonds: break;
    }
    const int diamonds = GameController::getDiamond(DataController::DB_NAME);
    TipsLayer::ask(localText(700017, diamonds), [] { screens().openStore(kStoreDefaultTab, zorder::kScreen); });
}
