/*
 * Lets the player step through the hair, eyes and mouths that the figure's race offers, and pay
 * for the chosen face with a token or diamonds. Each row reports a step to updataHeroView, which
 * notes the choice in face_, shows it on the figure and lets contrastFace decide whether the
 * change button works. That button hands the three chosen models to face_change::change, and the
 * screen closes once the face has been changed. The face kept by HeroManager is what the choice
 * starts from and is compared with.
 */
#include "Layer/looks/PayFaceChange.h"

#include "Layer/common/TipsFlutterManager.h"
#include "Layer/common/TipsLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/looks/FaceChange.h"
#include "managers/run/GameLogic.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/tavern/RaceData.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kOneChoiceText = 521262;
constexpr int kStoreZOrder = 1000;

HeroManager& stored() { return *HeroManager::getInstance(); }

/// The race whose faces are offered: the one in use, or the player's own.
RaceData* raceOfPreview(const Hero* preview) {
    RaceData* race = preview->getRaceData();
    return race ? race : RaceData::analysisRaceID(RaceData::kOwnLooksId);
}

}  // namespace

// Gives the first place if the value occurs more than once. In a list of 4, 7 and 9 the value 7
// gives 1, and 5, which is missing, gives 3, so a caller has to test the result before using it as
// an index.
int pos(const std::vector<int>& list, int value) {
    const auto found = std::ranges::find(list, value);
    return static_cast<int>(found - list.begin());
}

// A row

void PayFaceChangeCell::createFrame() {
    // The grey arrows are still live buttons, because a tap on them has to reach step and show the
    // tip there.
    const char* picture = count > 1 ? "ui_facechange_btn_arrow.png" : "ui_facechange_btn_arrow_gray.png";
    const float half = pictureSize(picture).width / 2;
    const float middle = getContentSize().height / 2;
    const Vec2 centre = getContentSize().centre();
    // The same picture serves both sides; a scale of -1 turns it round for the left. The two
    // centres stand 150 apart whatever the picture's width.
    place(this, scaled(pictureButton(picture, [this] { getNameCallLeft(); }), -1), {centre.x + half - 110, middle}, 2);
    place(this, pictureButton(picture, [this] { getNameCallRight(); }), {centre.x + half + 40, middle}, 2);
}

void PayFaceChangeCell::step(int direction) {
    // With one choice or none the base class is not asked to step, so the row reports no change
    // and the figure stays as it is.
    if (count > 1) return CreateCharacterCell::step(direction);
    playTapSound();
    TipsFlutterManager::getInstance()->addNormal(TipsFlutterType::Text, 0, 0, localText(kOneChoiceText));
}

// The screen

PayFaceChange::PayFaceChange() { loadSheets({"ui_facechange.plist", "ui_facechange_btn.plist"}); }

bool PayFaceChange::init() {
    if (!BaseLayer::init()) return false;
    Node* backdrop = place(this, dimmer(0), {});
    background = place(this, sprite("ui_facechange_bg.png"), windowCentre());
    const Vec2 centre = windowCentre();
    const float height = heightOf(background);

    previewHero = Hero::create(1.3f, MammoxBarManager::getInstance()->getSetOffRace());
    previewHero->initSide(false, true);
    previewHero->refreshAllEquipId(EquipmentManager::getInitEquipmentId(TOLM_MODE_NORMAL));
    previewHero->refreshModelForCreate(stored().modelEye, stored().modelMouth, stored().modelHelm);
    place(this, previewHero, centre + Vec2{-85, -35}, anchor::kCentre, 111);

    // The race is read from the figure, so this has to follow its creation. It has to come before
    // the rows as well, since each is made with its count of choices.
    face_ = getAllPlistEntityFromPlist();
    listenToTouches(true, backdrop);
    createChangeButton(centre + Vec2{0, 100 - height / 2});

    Vec2 rowPlace = centre + Vec2{185, height / 2 - 100};
    for (const FacePart part : kFaceParts) {
        partCells[part] = place(this, PayFaceChangeCell::create(face_.count(part), part), rowPlace);
        // The row knows just its part and index; the models behind them stay in face_.
        partCells[part]->getHeroViewCallBack([this](FacePart changed, int index) { updataHeroView(changed, index); });
        rowPlace.y -= 75;
    }
    // Needs all the rows, because it writes the stored choice into each. contrastFace comes next
    // and needs the change button, created above.
    getEyesCallTest();
    contrastFace();
    return true;
}

FaceChoice PayFaceChange::getAllPlistEntityFromPlist() const {
    return FaceChoice::forRace(*raceOfPreview(previewHero));
}

Node* PayFaceChange::priceImage(const std::string& picture, bool disabled, bool withToken) const {
    Sprite* image = sprite(picture);
    // A token is spent singly and so shows a 1, while diamonds show the full price.
    const std::string mark = withToken ? "icon_9031_shape" : "icon_9027_diamond";
    place(image, scaled(sprite(mark + (disabled ? "_disable.png" : ".png")), 0.6f), {185, 35});
    place(image, titleLabel(withToken ? "1" : std::to_string(face_change::kDiamondPrice), 0.9f, {}, {.kerning = 1}),
          {235, 35});
    return image;
}

void PayFaceChange::createChangeButton(Vec2 at) {
    // Asked once, when the button is built, so the price on it stays the same while the screen is
    // open.
    const bool withToken = face_change::tokenHeld();
    // Each state of the button gets a picture of its own: the normal and the pressed one look
    // alike, the disabled one has grey symbols.
    changeItem = nodeButton(
        priceImage("ui_facechange_btn_change.png", false, withToken),
        priceImage("ui_facechange_btn_change.png", false, withToken), [this] { getStartCallTest(); }, 1.1f,
        priceImage("ui_facechange_btn_change_disable.png", true, withToken));
    place(this, changeItem, at, 2);
}

void PayFaceChange::getEyesCallTest() {
    // The first call comes from init and is silent; any later one answers a tap and plays the
    // sound.
    if (std::exchange(faceDrawn, true)) playTapSound();
    const std::pair<FacePart, int> storedModels[] = {{FacePart::Hair, stored().modelHelm},
                                                     {FacePart::Eyes, stored().modelEye},
                                                     {FacePart::Mouth, stored().modelMouth}};
    for (const auto& [part, model] : storedModels) {
        // A face kept from another race is not on offer here: the first choice stands for it.
        const int index = pos(face_.models(part), model);
        // For a missing model pos returns the list's length: with 5 choices that is 5, which fails
        // the test, and 0 is chosen. The face shown then differs from the stored one, and the
        // change button works from the start.
        face_.choose(part, index < face_.count(part) ? index : 0);
        partCells[part]->updataContent(face_.index(part));
    }
    previewHero->refreshAllEquipShow(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Worn));
    previewHero->refreshModel(face_.model(FacePart::Eyes), face_.model(FacePart::Mouth), face_.model(FacePart::Hair),
                              false);
}

void PayFaceChange::updataHeroView(FacePart part, int index) {
    // The choice is noted first, because showOn and contrastFace both read it from face_.
    face_.choose(part, index);
    face_.showOn(previewHero);
    contrastFace();
}

void PayFaceChange::contrastFace() {
    // Models are compared, not indexes, since index 0 may stand for a stored model that is not on
    // offer. Stepping back to the stored face disables the button again.
    const bool changed = face_.model(FacePart::Eyes) != stored().modelEye ||
                         face_.model(FacePart::Hair) != stored().modelHelm ||
                         face_.model(FacePart::Mouth) != stored().modelMouth;
    changeItem->setEnabled(changed);
}

void PayFaceChange::getStartCallTest() {
    playTapSound();
    const FaceModel chosen{
        .eye = face_.model(FacePart::Eyes), .mouth = face_.model(FacePart::Mouth), .helm = face_.model(FacePart::Hair)};
    // Just the two changed outcomes go on below the switch. The others return with the screen
    // still open, so the player keeps the chosen face and can try again.
    switch (face_change::change(chosen)) {
        case face_change::Outcome::TooFewDiamonds:
            // The answer captures nothing of this screen, so it does not matter whether the screen
            // is still there when it is given.
            TipsLayer::ask(localText(kTooFewDiamondsText), [] { screens().openStore(kStoreDefaultTab, kStoreZOrder); });
            return;
        case face_change::Outcome::NotSaved: tellNotSaved(); return;
        case face_change::Outcome::Held: tellSaveHeld(); return;
        case face_change::Outcome::Unreadable: return;
        case face_change::Outcome::ChangedForToken:
        case face_change::Outcome::ChangedForDiamonds: break;
    }
    // There may be no hero in play; if there is one, it takes over the face just stored.
    if (Hero* hero = GameLogic::getInstance()->getHero()) hero->refreshStoredModel();
    // Comes last, because nothing may touch the members once the screen has been removed.
    removeFromParent();
}

void PayFaceChange::onTouchEnded(const Touch& touch) {
    // A touch that ends beside the background closes the screen without changing anything.
    if (!background->getBoundingBox().contains(touch.location)) removeFromParent();
}
