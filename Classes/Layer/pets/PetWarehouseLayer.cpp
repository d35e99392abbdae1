/*
 * Shows the roster as a panel that grows open, with the pet at war on a stand and either the pet
 * list or its skin cards below. refreshView redraws it all: it empties content_, then builds the
 * stand, the buttons and the half that skinMode_ picks. Skin cards reach it through two events,
 * one of which carries the skin to preview. What must outlast a redraw, such as the scroll offset,
 * the mode and the previewed skin, is held in members, while pointers into content_ are renewed.
 */
#include "Layer/pets/PetWarehouseLayer.h"

#include <algorithm>
#include <utility>

#include "Layer/common/BaseLayer.h"
#include "Layer/pets/PetCells.h"
#include "Layer/pets/PetDetailsLayer.h"
#include "data/PetData.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/Answers.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr int kSmallPet = 101;
constexpr float kRowGap = 10;
constexpr Size kSkinArea{474, 472};
constexpr float kSkinColumnPitch = 155, kSkinRowPitch = 299;
constexpr int kSkinsARow = 3;
constexpr float kNameWidth = 157;
/// A touch that comes down outside this middle part of the window may close the roster.
constexpr Size kKeepArea{518, 911};

bool compactLanguage() {
    const LanguageType language = GameController::getCurrentLanguage();
    return language == LANGUAGE_GERMAN || language == LANGUAGE_RUSSIAN;
}

int equipmentScore(int petId) {
    return EquipmentManager::calculationQuality(EquipmentManager::getInstance()->getWearEquipmentVec(petId));
}

/// Pets that come last among those not owned.
bool isSpecialPet(int petId) {
    // The order of the language enum matters here: values above LANGUAGE_CHINESE_TRADITIONAL count
    // as regional, which adds pet 106 to the special ones.
    const bool regional = GameController::getCurrentLanguage() > LANGUAGE_CHINESE_TRADITIONAL;
    return petId == 107 || petId == 108 || (regional && petId == 106);
}

struct Entry {
    int petId;
    const PetData* owned;
    int score;
};

// Owned pets lead, first the one at war, then by falling equipment score; among the rest the
// special pets go last. Ids settle what is left, so the order is fixed. With 101 resting at 30,
// 102 at war at 10, 104 resting at 50, and 103, 107 and 109 not owned, the list is 102, 104, 101,
// 103, 109, 107.
bool comesFirst(const Entry& a, const Entry& b) {
    if ((a.owned != nullptr) != (b.owned != nullptr)) return a.owned != nullptr;
    if (a.owned) {
        const bool aAtWar = a.owned->now_act_status == PetState::kAtWar;
        const bool bAtWar = b.owned->now_act_status == PetState::kAtWar;
        if (aAtWar != bAtWar) return aAtWar;
        if (a.score != b.score) return a.score > b.score;
    } else if (isSpecialPet(a.petId) != isSpecialPet(b.petId)) {
        return isSpecialPet(b.petId);
    }
    return a.petId < b.petId;
}

}  // namespace

PetWarehouseLayer* PetWarehouseLayer::create() {
    auto* roster = make<PetWarehouseLayer>();
    return roster->init() ? roster : nullptr;
}

PetWarehouseLayer::~PetWarehouseLayer() {
    unloadSheets({"pet_prepare.plist", "pet_icon.plist", "pet_prepare_btn.plist"});
}

bool PetWarehouseLayer::init() {
    loadSheets({"pet_prepare.plist", "pet_icon.plist", "pet_prepare_btn.plist", "general_ui_symbol.plist"});
    setContentSize(windowSize());
    playTapSound();

    TouchListener* touches = addTouchListener(true);
    touches->began = [this](const Touch& touch) {
        touchStart_ = touch.location;
        const Vec2 point = convertToNodeSpace(touch.location);
        const Rect keep({windowSize().width / 2 - kKeepArea.width / 2, windowSize().height / 2 - kKeepArea.height / 2},
                        kKeepArea);
        // The touch must start outside the centred keep area to close the roster. In a window 640
        // by 1136 that area spans x 61 to 579 and y 112.5 to 1023.5.
        closeMark_ = !keep.contains(point);
        return true;
    };
    touches->moved = [this](const Touch& touch) {
        // Once the finger has been kTapSlop away from its start, the mark stays off even if it
        // comes back, so a drag does not close the roster.
        if (touch.location.distance(touchStart_) >= kTapSlop) closeMark_ = false;
    };
    touches->ended = [this](const Touch& touch) {
        if (closeMark_ && !panel_->containsWorldPoint(touch.location)) close();
    };
    BaseLayer::closeOnBack(this, [this] { close(); });

    place(this, dimmer(150), {});
    panel_ = place(this, sprite("ui_prepare_bg.png"), windowCentre());
    auto* stone = place(panel_, sprite("ui_prepare_stone.png"), pointOn(panel_, 0.5f, 0.5f) + Vec2{0, 30}, 10);
    place(stone, loopingSkeleton("dailytolm_vortexcrack", "idle"), {widthOf(stone) / 2 - 8, heightOf(stone) - 76});
    content_ = place(panel_, Node::create(), {-5, 0}, 1);
    content_->setContentSize(panel_->getContentSize());
    // The shelters hang on panel_, not content_, so a redraw keeps them and the two views only
    // switch their visibility.
    lowerShelter_ = place(panel_, sprite("ui_prepare_shelter_02.png"), {widthOf(panel_) / 2 - 3, 45}, {0.5f, 0}, 2);
    upperShelter_ = place(panel_, sprite("ui_prepare_shelter_01.png"), {widthOf(panel_) / 2 - 3, 492}, {0.5f, 1}, 3);

    refreshView();
    listen(kPetLayerRefreshEvent, [this] { refreshView(); });
    listen(kPetLayerTopSpineEvent, [this](const Event& event) {
        if (!bigPet_) return;
        previewedSkin_ = event.value<std::string>();
        refreshView();
    });

    panel_->setScale(0.01f);
    panel_->runAction(act::scaleTo(0.3f, 1));
    return true;
}

void PetWarehouseLayer::close() {
    closeMark_ = false;
    // Back and an outside tap can both come during the 0.2 second shrink; closing_ lets only the
    // first start the action that removes the layer.
    if (std::exchange(closing_, true)) return;
    panel_->runAction(act::sequence({act::scaleTo(0.2f, 0), act::call([this] { removeFromParent(); })}));
}

void PetWarehouseLayer::refreshView() {
    // The offset is read before the children go, because list_ is one of them. Both pointers are
    // then cleared, as they would dangle. In skin mode list_ stays null, so the last offset is
    // kept until the list returns.
    if (list_) savedOffset_ = list_->getContentOffset();
    content_->removeAllChildren();
    list_ = nullptr;
    bigPet_ = nullptr;

    auto* title = place(content_, sprite("ui_prepare_decorate.png"), {widthOf(content_) / 2, 495}, {0.5f, 0});
    place(title, textLabel(localText("731021"), compactLanguage() ? 0.8f : 1, kDarkInk), {widthOf(title) / 2, 238});

    const Pet* atWar = PetManager::getInstance()->getGotoWarPet();
    if (!atWar) {
        place(title, textLabel(localText("731001"), 0.75f, kDarkInk), pointOn(title, 0.5f, 0.5f));
    } else {
        buildStand(atWar->getPetId());
        buildSkinButtons(atWar->getPetId());
    }
    if (skinMode_) {
        refreshViewThree();
    } else {
        refreshViewTwo();
    }
}

// Needs a pet at war, since its record is read without a check; refreshView calls this only when
// there is one. A previewed skin wins over the one in use.
void PetWarehouseLayer::buildStand(int petId) {
    const PetData& record = *PetManager::getInstance()->getGotoWarPet()->getPetData();
    const Table definition = PetManager::getInstance()->petListConfig[petId];
    place(content_, sprite("ui_prepare_estrade.png"), {150, 545});
    const std::string& skin = previewedSkin_.empty() ? record.pet_using_skin_id : previewedSkin_;
    bigPet_ = place(content_, scaled(Pet::createSideView(petId, skin), petId == kSmallPet ? 1 : 1.2f), {140, 547});
    bigPet_->setAnimation(0, "idle1", true);

    auto* plate = place(content_, sprite("ui_prepare_details.png"), {226, 513}, {0, 0});
    auto* name = place(plate, textLabel(localText(definition["name"].asString()), 1, kDarkInk), {20, 141}, {0, 0});
    shrinkToWidth(name, kNameWidth);
    place(plate,
          pictureButton("ui_prepare_btn_magnifier.png", [this, petId](MenuItem* item) { clickStage(item, petId); }),
          {206, 158});
    place(plate, textLabel(fmt::format("{} {}", localText("731002"), record.now_level), 0.75f, kDarkInk), {20, 95},
          {0, 0});
    place(plate, sprite("symbol_rank_equipmentlevel.png"), {166, 110});
    place(plate, textLabel(std::to_string(equipmentScore(petId)), 0.75f, kDarkInk), {182, 95}, {0, 0});
}

void PetWarehouseLayer::buildSkinButtons(int petId) {
    const Table skins = PetManager::getInstance()->petListConfig[petId]["skin"];
    // Pet 101 offers skins only when the language is LANGUAGE_CHINESE; other pets do when their
    // skin table has an entry.
    const bool offered =
        petId == kSmallPet ? GameController::getCurrentLanguage() == LANGUAGE_CHINESE : skins.size() > 0;
    if (!offered) return;
    // A copy, for the list button to hold. When a card puts on another skin, its event redraws the
    // view and the button is built again with the new value.
    const std::string inUse = PetManager::getInstance()->getGotoWarPet()->getPetData()->pet_using_skin_id;
    auto* skinButton = place(content_,
                             pictureButton("ui_prepare_btn_skin.png",
                                           [this] {
                                               skinMode_ = true;
                                               refreshView();
                                               playTapSound();
                                           }),
                             {85, 525});
    auto* listButton = place(content_,
                             pictureButton("ui_prepare_btn_list.png",
                                           [this, inUse] {
                                               skinMode_ = false;
                                               // Leaving skin mode sets the preview back to the
                                               // skin in use. The listener for this event calls
                                               // refreshView, so no direct call is needed here.
                                               events::postValue(kPetLayerTopSpineEvent, inUse);
                                               playTapSound();
                                           }),
                             {85, 525});
    auto* hint = place(content_, textLabel(localText("731015"), 0.75f, kDarkInk), {116, 515}, {0, 0.5f});
    skinButton->setVisible(!skinMode_);
    listButton->setVisible(skinMode_);
    hint->setVisible(!previewedSkin_.empty() && previewedSkin_ != inUse);
}

void PetWarehouseLayer::refreshViewTwo() {
    lowerShelter_->setVisible(true);
    upperShelter_->setVisible(true);
    const Size view{kRosterListWidth, kRosterListHeight};

    std::vector<Entry> entries;
    for (const Table definition : PetManager::getInstance()->petListConfig) {
        const int petId = definition.intKey();
        const Pet* owned = PetManager::getInstance()->getPetByPetID(petId);
        entries.push_back({petId, owned ? owned->getPetData() : nullptr, equipmentScore(petId)});
    }
    std::ranges::sort(entries, comesFirst);

    auto* rows = Node::create();
    // Rows hang down from y 0: with rows 100 high, the first centre is at -55, height becomes 115,
    // and the second centre is at -165.
    float height = 5;
    for (const Entry& entry : entries) {
        PetInfoCell* row = PetInfoCell::create(entry.petId);
        place(rows, row, {view.width / 2, -height - heightOf(row) / 2});
        height += heightOf(row) + kRowGap;
    }
    list_ = place(content_, verticalList(view, rows, height), {kRosterListX, kRosterListY});
    list_->setDelegate(this);
    const float lowest = view.height - list_->getContentSize().height;
    // An offset is put back only if it lies above lowest and not above 0. The starting y of 1
    // fails this, so the first list keeps its own position. With a view of 400 and a list of 1000,
    // lowest is -600 and a saved -200 is restored; a list shorter than the view makes lowest
    // positive, and nothing passes.
    if (savedOffset_.y <= 0 && savedOffset_.y > lowest) list_->setContentOffset(savedOffset_);
}

void PetWarehouseLayer::refreshViewThree() {
    lowerShelter_->setVisible(false);
    upperShelter_->setVisible(false);
    auto* cards = place(content_, Node::create(), {49, 23});
    cards->setContentSize(kSkinArea);
    const Pet* atWar = PetManager::getInstance()->getGotoWarPet();
    if (!atWar) return;
    const int petId = atWar->getPetId();
    // Without a preview so far, the skin in use becomes it, so that its card is the highlighted
    // one.
    if (previewedSkin_.empty()) previewedSkin_ = atWar->getPetData()->pet_using_skin_id;

    const auto addCard = [&](const std::string& skinId, int n) {
        PetSkinCell* card = PetSkinCell::create(petId, skinId);
        // Cards fill rows of three and are placed by their top left corner. Card 4 is in column 1
        // of row 1, at x 155 and y 472 - 299 - 10 = 163.
        const Vec2 corner{kSkinColumnPitch * static_cast<float>(n % kSkinsARow),
                          kSkinArea.height - kSkinRowPitch * static_cast<float>(n / kSkinsARow) - 10};
        place(cards, card, corner, {0, 1});
        card->setHighlighted(card->getSkinName() == previewedSkin_);
    };
    // The empty id makes the card of the default skin, which takes place 0; the skins of the table
    // follow from 1.
    addCard("", 0);
    int n = 1;
    for (const Table skin : PetManager::getInstance()->petListConfig[petId]["skin"]) addCard(skin.asString(), n++);
}

void PetWarehouseLayer::clickStage(Ref*, int petId) {
    playTapSound();
    present(PetDetailsLayer::create(petId));
}

void PetWarehouseLayer::clickGotoWarStage(Ref*, int petId) {
    playTapSound();
    PetManager& pets = *PetManager::getInstance();
    // A change that the save refused is told, and the pets read back, before the view is drawn again.
    if (Pet* pet = pets.getPetByPetID(petId))
        notActedOn(saveCycle::keptOrTold([&pets, pet] { return pets.setGotoWarPet(pet, true); }), "told");
    refreshView();
}
