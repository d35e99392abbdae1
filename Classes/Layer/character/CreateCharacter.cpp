/*
 * Lets a new player choose a name and a face, and starts the game with them. The name box holds
 * either a drawn name or a typed one, and the edit box callbacks decide which remains when editing
 * ends. FaceChoice holds the face, which the cells and the preview hero show. The hero is made
 * shortly after init, so code that uses it checks for it first. Pressing continue approves the
 * name, commits the new game and only then reports the character and loads the town.
 */
#include "Layer/character/CreateCharacter.h"

#include "Layer/character/CharacterNames.h"
#include "Layer/common/CreateCharacterCell.h"
#include "Layer/common/TipsLayer.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/NineSlice.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Filter.h"
#include "foundation/Screens.h"
#include "foundation/SharedConstants.h"
#include "foundation/UMengUtil.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/casino/SignDataManage.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "managers/profile/KTPlayManager.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/story/CartoonManager.h"
#include "managers/story/DramaManager.h"
#include "managers/tasks/LevelRewardManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/tasks/NotesTaskManager.h"
#include "managers/tavern/MammoxBarManager.h"
#include "platform/DravestLogmonitorUtil.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterManager.h"
#include "roles/skills/SkillManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kHeadingText = 521030;
constexpr int kEmptyNameText = 700063;

constexpr Size kNameBoxSize{350, 54};
constexpr int kButtonZ = 2;

bool speaksChinese() {
    const LanguageType language = GameController::getCurrentLanguage();
    return language == LANGUAGE_CHINESE || language == LANGUAGE_CHINESE_TRADITIONAL;
}

// The list counts as present only when its file is on disk and its words are in memory.
bool hasSensitiveWordList() {
    return files::exists(files::getWritablePath() + kSensitiveWordsFile) &&
           !GameController::getInstance()->sensitiveWords.empty();
}

/// Tells the player what is wrong, if anything is.
bool approveName(const std::string& name) {
    if (speaksChinese() && !hasSensitiveWordList())
        TipsLayer::tell(localText(kNoServerTimeText), [] { Director::getInstance()->end(); });
    else if (GameController::getIsInspection() && ::Filter::getInstance()->hasKeyword(name))
        TipsLayer::tell("角色名中含有敏感词汇，请重新取名！");
    else if (isNull(name))
        TipsLayer::tell(localText(kEmptyNameText));
    else
        return true;
    return false;
}

/// The missions' table made anew and every table of a new game made where missing; within the new game's commit.
[[nodiscard]] bool createTablesOfNewGame() {
    // Dropping comes first, so that createTables finds the table missing and makes it anew. A
    // failed drop makes the whole commit fail.
    if (!NotesTaskManager::getInstance()->dropTable()) return false;
    logInfo("CreateCharacter Init DB tables");
    saveCycle::createTables();
    return true;
}

}  // namespace

bool CreateCharacter::init() {
    if (!BaseLayer::init()) return false;
    loadSheets({"ui_mainCreateCharacter.plist", "ui_mainCreateCharacter_startBtn.plist"});
    face_ = FaceChoice::forNewCharacter();
    if (GameController::getCurrentLanguage() != LANGUAGE_ENGLISH) {
        adj1List = namePartsOf("adj1");
        adj2List = namePartsOf("adj2");
        nameList = namePartsOf("name");
    }
    createView();
    scheduleOnce(0.001f, [this] { enterDidFinish(); });
    // The first name is drawn when this request calls back, unless the player asks for one sooner.
    // The player may have left by then, hence whileAlive.
    GameController::getInstance()->httpRequestDravestSensitive(whileAlive(this, [this] { getNameCallTest(true); }));
    return true;
}

void CreateCharacter::createView() {
    listenToTouches(true, place(this, dimmer(0), {}));
    const Rect banner = place(this, sprite("ui_main_banner_herocreat.png"), windowCentre())->getBoundingBox();
    const Vec2 top{banner.centre().x, banner.maxY()};
    const Vec2 bottom{banner.centre().x, banner.minY()};

    place(this, textLabel(localText(kHeadingText), 0.7f, {221, 205, 152}), top + Vec2{0, -68});
    createNameBox(top + Vec2{-10, -120});
    place(this, pictureButton("ui_main_btn_random.png", [this] { getNameCallTest(true); }),
          top + Vec2{kNameBoxSize.width / 2 + 9, -117}, kButtonZ);
    place(this, pictureButton("ui_main_btn_random.png", [this] { getEyesCallTest(); }), bottom + Vec2{-105, 165},
          kButtonZ);
    place(this, pictureButton("ui_herocreat_btn_continue.png", [this] { getStartCallTest(); }), bottom + Vec2{0, 35},
          kButtonZ);

    // One row for each part of the face, 75 apart going down: the first lies 200 below the
    // banner's top, the second 275. The cells are kept by part so that a random face can update
    // them.
    Vec2 rowPlace = top + Vec2{kNameBoxSize.width / 2, -200};
    for (const FacePart part : kFaceParts) {
        partCells[part] = place(this, CreateCharacterCell::create(face_.count(part), part), rowPlace);
        partCells[part]->getHeroViewCallBack([this](FacePart changed, int index) { updataHeroView(changed, index); });
        rowPlace.y -= 75;
    }
}

void CreateCharacter::createNameBox(Vec2 position) {
    NineSlice* nameFrame = NineSlice::createWithFrameName("ui_main_banner_herocreat_name.png");
    nameEdit = place(this, EditBox::create(kNameBoxSize, nameFrame), position);
    nameEdit->setFont("Paint Boy", 29);
    nameEdit->setTextColor(colors::kWhite);
    if (!GameController::getIsInspection()) nameEdit->setPlaceholder("Name:");
    nameEdit->setDelegate(this);
}

void CreateCharacter::enterDidFinish() {
    previewHero = Hero::create(1.6f, nullptr);
    previewHero->initSide(false, true);
    previewHero->refreshAllEquipId(EquipmentManager::getInitEquipmentId(TOLM_MODE_NORMAL));
    place(this, previewHero, windowCentre() + Vec2{-105, -75}, anchor::kCentre, 111);
    // Must follow the creation of the hero, as it does nothing without one. This first face is
    // drawn in silence.
    getEyesCallTest();
}

void CreateCharacter::getEyesCallTest() {
    if (!previewHero) return;
    // The exchange makes the first call silent and later ones audible.
    if (std::exchange(faceDrawn, true)) playTapSound();
    face_.chooseAtRandom();
    for (const auto& [part, cell] : partCells) cell->updataContent(face_.index(part));
    face_.showOn(previewHero);
}

void CreateCharacter::updataHeroView(FacePart part, int index) {
    // The cell already shows the new index, so only the choice and the hero follow.
    face_.choose(part, index);
    if (previewHero) face_.showOn(previewHero);
}

void CreateCharacter::getNameCallTest(bool playSound) {
    // The exchange stands first so that the flag is set whatever playSound says.
    if (std::exchange(nameDrawn, true) && playSound) playTapSound();
    // Forgets what was typed, so that the next editing starts with an empty box rather than with
    // the drawn name.
    if (speaksChinese()) typedName.clear();
    randomName = speaksChinese() ? drawChineseName(adj1List, adj2List, nameList) : nameFromClock();
    nameEdit->setText(randomName);
}

// A drawn name gives way to an empty box, while a typed one stays and is already accepted, so that
// ending without a change keeps it.
void CreateCharacter::editBoxEditingDidBegin(EditBox* box) {
    if (typedName.empty())
        box->setText({});
    else
        acceptedName = box->getText();
}

void CreateCharacter::editBoxTextChanged(EditBox*, const std::string& text) {
    typedName = text;
    // Longer text stays in the box while typing but is not accepted. Fifteen Latin letters weigh
    // 30 and pass; a sixteenth makes 32, and when editing ends the box goes back to the fifteen.
    if (getStringLength(text) <= kMaxNameWeight) acceptedName = text;
}

void CreateCharacter::editBoxReturn(EditBox* box) {
    // Taking the accepted text also empties it for the next editing. If nothing was accepted, or
    // all was deleted, the last drawn name returns.
    typedName = std::exchange(acceptedName, {});
    box->setText(typedName.empty() ? randomName : typedName);
}

void CreateCharacter::getStartCallTest() {
    playTapSound();
    // The length limit takes hold when the editing ends.
    if (EditBox::getFocused() == nameEdit) nameEdit->endEditing();
    // Read after the editing has ended, because editBoxReturn may have replaced the text.
    const std::string name = nameEdit->getText();
    if (!previewHero || !approveName(name)) return;

    // The new game's tables, the face and the mark that the character exists are kept together, or the player is
    // told and may start again.
    if (!saveCycle::keptOrTold([this] {
            return createTablesOfNewGame() && previewHero->commitModel() && GameController::setIsCreatedCharacter(true);
        }))
        return;
    DravestLogmonitorUtil::setRoleCreateFlag(true);
    KTPlayManager::getInstance()->setNickName(name);
    DataController::setKTPlayUserNickName(name);
    UMengUtil::onCreateRole(name);
    DataController::setNeedShowBlackText(true);
    screens().startLoading(LOADING_TYPE::TitleToTown);
    // Comes last, as the layer may not outlive its removal.
    removeFromParent();
}
