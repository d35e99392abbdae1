/*
 * Shows a panel of difficulty banners that slides in from the right, and stores the difficulty the
 * player picks. showSelectModeNode() replaces any old panel with one for the given mode, and
 * makeBanner() tags each banner's item with its difficulty. clickMode() reads that tag back, saves
 * the choice, slides the panel out and calls the listener. One table of pictures and texts per
 * mode drives the layout, while scrolling exists for the normal mode alone. Dismissing removes the
 * panel but leaves the layer itself in place.
 */
#include "Layer/town/SelectModeLayer.h"

#include <array>
#include <span>

#include "Layer/common/BaseLayer.h"
#include "Layer/common/LongWords.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/town/DifficultyIcons.h"
#include "Layer/town/GameModeInfer.h"
#include "foundation/SoundController.h"
#include "state/CurrentGame.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kArriveSound = 138, kLeaveSound = 139;
constexpr std::initializer_list<const char*> kSheets{"ui_dream_banner.plist", "ui_dream_icon.plist",
                                                     "ui_modeselect_sheet.plist"};

struct BannerTexts {
    int name, motto, description;
};

// The rows follow the difficulties, whose values start at 1, so a difficulty's row is at its value
// minus 1. The number of rows also decides how many banners are made.
constexpr BannerTexts kNormalTexts[] = {
    {513013, 513015, 513017}, {513014, 513016, 513018}, {521078, 521079, 521080}, {521114, 521115, 521116}};
constexpr BannerTexts kDreamTexts[] = {{521092, 521098, 521099}, {521093, 521100, 521101}};

struct Look {
    const char *backdrop, *background, *banner, *pressed, *chosen, *cover;
    const char* (*icon)(TOLM_DIFFICULTY);
    std::span<const BannerTexts> texts;
    /// Of the first banner's bottom edge above the background's centre.
    float lift;
};

constexpr Look kNormalLook{"ui_modeselect_bg_tree.png",
                           "ui_modeselect_bg_banner.png",
                           "ui_modeselect_banner_0.png",
                           "ui_modeselect_banner_1.png",
                           "ui_modeselect_banner_2.png",
                           "ui_modeselect_banner_mode_cover.png",
                           bannerIcon,
                           kNormalTexts,
                           115};
constexpr Look kDreamLook{"ui_dream_bg_tree.png",
                          "ui_dream_bg_banner.png",
                          "ui_dream_banner_3.png",
                          "ui_dream_banner_1.png",
                          "ui_dream_banner_2.png",
                          "ui_dream_banner_mode_cover.png",
                          dreamIcon,
                          kDreamTexts,
                          0};

const Look& lookOf(TOLM_MODE mode) { return mode == TOLM_MODE_DREAM ? kDreamLook : kNormalLook; }

bool hasFinishedHell() { return game().getFinishDiffculty(TOLM_MODE_NORMAL) >= TOLM_DIFFICULTY_HELL; }

// After arriving, the panel shakes with shrinking swings and ends on exactly 0, about 0.78 seconds
// after the start.
Action slideIn() {
    std::vector<Action> steps{act::moveTo(0.15f, {}),
                              act::call([] { SoundController::PlaySoundWithType(kArriveSound); })};
    for (const int x : {4, -5, 3, -2, 1, -1}) steps.push_back(act::moveTo(0.1f, {x, 0}));
    steps.push_back(act::moveTo(0.03f, {}));
    return act::sequence(std::move(steps));
}

void offer(Button* button, bool offered) {
    button->setVisible(offered);
    button->setEnabled(offered);
}

}  // namespace

SelectModeLayer* SelectModeLayer::createSelect(GameModeInfer* listener) {
    auto* layer = make<SelectModeLayer>(listener);
    return layer->initUi() ? layer : nullptr;
}

SelectModeLayer::~SelectModeLayer() { unloadSheets(kSheets); }

bool SelectModeLayer::initUi() {
    playTapSound();
    showSelectModeNode(chosenMode() == TOLM_MODE_DREAM ? TOLM_MODE_DREAM : TOLM_MODE_NORMAL);
    return true;
}

void SelectModeLayer::showSelectModeNode(TOLM_MODE mode) {
    // Set before the banners are made, because makeBanner(), isLocked() and isDream() read it.
    mode_ = mode;
    const Look& look = lookOf(mode);
    loadSheets(kSheets);
    discard(panel_);
    Node* panel = panel_ = place(this, Layer::create(), {windowSize().width, 0});
    panel->runAction(slideIn());

    place(panel, sprite(look.backdrop), windowCentre());
    const Node* background = place(panel, sprite(look.background), windowCentre());
    list_ = place(panel, Node::create(), {});
    banners_.clear();
    for (int index = 0; index < std::ssize(look.texts); ++index) {
        Button* banner = makeBanner(TOLM_DIFFICULTY{index + 1});
        // With banners 200 high and a lift of 115, the centres lie at 215, 15, -185 and -385,
        // which puts the first one's bottom edge at 115.
        banners_.push_back(
            place(list_, banner,
                  windowCentre() + Vec2{0, look.lift + heightOf(banner) * (0.5f - static_cast<float>(index))}));
    }
    markChoice(game().getChooseDifficulty(mode));
    if (!isDream()) addScrollButtons(background);

    // Back drops the panel at once, without the slide that a tap outside gets.
    BaseLayer::closeOnBack(panel, [this] { discard(panel_); });
    const Rect box = background->getBoundingBox();
    // A strip 20 wide at the background's right and one 80 high at its top count as outside. The
    // box is in the panel's coordinates, which match the window's once the slide has ended at 0.
    const Rect inside{box.origin, {box.size.width - 20, box.size.height - 80}};
    swallowTouches(panel)->ended = [this, inside](const Touch& touch) {
        if (inside.contains(touch.location)) return;
        SoundController::PlaySoundWithType(kLeaveSound);
        dismissSelectModeNode();
    };
}

void SelectModeLayer::dismissSelectModeNode() {
    if (!panel_) return;
    // Stops a slide-in that is still running, which would otherwise go on moving the panel against
    // the way out.
    panel_->stopAllActions();
    panel_->runAction(act::sequence({act::moveTo(0.1f, {windowSize().width, 0}), act::removeSelf()}));
}

// The banners

bool SelectModeLayer::isLocked(TOLM_DIFFICULTY difficulty) const {
    // The normal difficulty is never locked. In the dream mode, having finished Hell in the normal
    // mode opens every banner, whatever the stored unlock says.
    const bool isUnlocked = difficulty == TOLM_DIFFICULTY_NORMAL || difficulty <= game().getUnlockDifficulty(mode_);
    return !isUnlocked && !(isDream() && hasFinishedHell());
}

Button* SelectModeLayer::makeBanner(TOLM_DIFFICULTY difficulty) {
    const Look& look = lookOf(mode_);
    const bool locked = isLocked(difficulty);
    // A locked banner isn't given the chosen picture: markChoice() disables it in the normal mode,
    // and it would then look like the current choice.
    Button* banner = pictureButton(look.banner, [this](MenuItem* item) { clickMode(item); },
                                   {.disabled = locked ? "" : look.chosen, .pressed = look.pressed, .pressedScale = 1});
    banner->item()->setTag(difficulty);

    // The longest translations need the icon's room.
    const bool hasIcon = !hasLongWords();
    const Vec2 centre = banner->getContentSize().centre();
    const BannerTexts& texts = look.texts[difficulty - 1];
    place(banner, textLabel(localText(texts.name), 1.1f, {55, 33, 18}), centre + Vec2{0, 82});
    place(banner, textLabel(localText(texts.motto), 0.65f, {114, 78, 41}), centre + Vec2{0, 46});
    place(banner, textLabel(localText(texts.description), 0.7f, {90, 65, 50}, {.wrap = hasIcon ? 390.0f : 580.0f}),
          centre + Vec2{hasIcon ? -62 : -200, -35}, anchor::kLeft);
    if (hasIcon) place(banner, sprite(look.icon(difficulty)), centre + Vec2{-135, -30});
    if (locked) placeCentred(banner, sprite(look.cover));
    return banner;
}

/// The chosen banner shows its disabled picture. A locked dream still answers, to say why.
void SelectModeLayer::markChoice(int difficulty) {
    for (Button* banner : banners_) {
        const TOLM_DIFFICULTY own{banner->item()->getTag()};
        banner->setEnabled(own != difficulty && (isDream() || !isLocked(own)));
    }
}

void SelectModeLayer::clickMode(const Node* item) {
    playTapSound();
    const int difficulty = item->getTag();
    if (isDream() && difficulty == TOLM_DIFFICULTY_NIGHTMARE && !hasFinishedHell()) {
        TipsLayer::tell(localText(700105), whileAlive(this, [this] { dismissSelectModeNode(); }));
        return;
    }
    // The mark, the dismissal and the listener's call come after the save, so a choice that wasn't
    // kept leaves the panel open and unchanged.
    if (!saveCycle::keptOrTold([this, difficulty] { return game().setChooseDifficulty(mode_, difficulty); })) return;
    markChoice(difficulty);
    dismissSelectModeNode();
    if (listener_) listener_->gameModeCallBack();
}

// Scrolling

void SelectModeLayer::addScrollButtons(const Node* background) {
    const auto add = [&](const char* normal, const char* pressed, float y) {
        Button* button = pictureButton(normal, [this] { clickScroll(); }, {.pressed = pressed});
        return place(panel_, button, {background->getPositionX(), y}, zorder::kScreen);
    };
    // Both positions are measured while the list is still at 0, where banners 0 and 2 are the top
    // and bottom of the three in view. The buttons hang on the panel, not the list, so they stay
    // put when it scrolls.
    upButton_ = add("ui_button_up_normal.png", "ui_button_up_press.png", banners_[0]->getBoundingBox().maxY() + 14);
    downButton_ =
        add("ui_button_down_normal.png", "ui_button_down_press.png", banners_[2]->getBoundingBox().minY() - 20);

    scrolled_ = game().getChooseDifficulty(mode_) == TOLM_DIFFICULTY_PURGATORY;
    if (scrolled_) list_->setPositionY(heightOf(banners_.front()));
    finishScroll();
}

// The button just used is disabled until the move ends, so a second tap can't start another move.
// The banner about to leave the view is hidden first, and finishScroll() shows the arriving one.
void SelectModeLayer::clickScroll() {
    playTapSound();
    (scrolled_ ? upButton_ : downButton_)->setEnabled(false);
    (scrolled_ ? banners_.back() : banners_.front())->setVisible(false);
    scrolled_ = !scrolled_;
    const Vec2 target{0, scrolled_ ? heightOf(banners_.front()) : 0};
    list_->runAction(act::sequence({act::moveTo(0.15f, target), act::call([this] { finishScroll(); })}));
}

// Also sets up the opening state, before any move has run: unscrolled shows the first three
// banners and the down button, scrolled the last three and the up button.
void SelectModeLayer::finishScroll() {
    banners_.front()->setVisible(!scrolled_);
    banners_.back()->setVisible(scrolled_);
    offer(upButton_, scrolled_);
    offer(downButton_, !scrolled_);
}
