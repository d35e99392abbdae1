/*
 * Plays a full-screen show in timed steps: the backdrop darkens, story lines fade in one after
 * another, then a sound opens the reveal of a pet or a house. The steps are chained through
 * delayed actions on the layer and completion callbacks of the skeletons. Taps have no effect
 * until the end scene sets closable_; the next one runs the caller's callback and removes the
 * layer.
 */
#include "Layer/pets/PetPerformLayer.h"

#include <cmath>

#include "Layer/common/BaseLayer.h"
#include "engine/input/Events.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/SoundController.h"
#include "foundation/Text.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kRevealSound = 144;
constexpr int kDoneSound = 148;
constexpr char kFirstPetEvent[] = "CREATE_PET_BAG";

constexpr int kDimmed = 157;
constexpr int kHouseDimmed = 210;
constexpr float kFadeSeconds = 0.5f;
constexpr float kStoryDelay = 1.5f;
constexpr float kLinePace = 1.0f;
constexpr float kRevealHeight = 0.38f;
constexpr float kNameWidth = 140;
constexpr Color kStoryInk{246, 238, 225};
constexpr Color kNameInk{189, 172, 142};

Vec2 revealPoint() { return {windowSize().width / 2, windowSize().height * kRevealHeight}; }

}  // namespace

PetPerformLayer* PetPerformLayer::create(int petId, int showId, std::function<void()> onEnd) {
    // An unknown show id gives an empty entry, whose kind becomes 0 and is turned away below like
    // any kind but 1 and 2.
    const Table entry = GameController::getInstance()->getPlistDictionary("petObtainPerform.plist")[showId];
    const int kind = entry ? entry["type"].asInt() : 0;
    if (kind != kPetShow && kind != kHouseShow) return nullptr;
    auto* show = make<PetPerformLayer>();
    show->init(petId, entry, std::move(onEnd));
    return show;
}

PetPerformLayer::~PetPerformLayer() { unloadSheets({"pet_obtain_bg.plist"}); }

bool PetPerformLayer::init(int petId, const Table& entry, std::function<void()> onEnd) {
    BaseLayer::staysOnBack(this);
    onEnd_ = std::move(onEnd);
    kind_ = entry["type"].asInt();
    setContentSize(windowSize());
    loadSheets({"game_ui_event.plist", "pet_obtain_bg.plist", "ui_pets_title_get.plist"});
    if (kind_ == kHouseShow) loadSheets({"home_global_ui.plist"});

    TouchListener* touches = addTouchListener(true);
    // Each touch is claimed from the start, but it closes the show only if closable_ is set when
    // the finger lifts.
    touches->began = [](const Touch&) { return true; };
    touches->ended = [this](const Touch&) {
        if (closable_) close();
    };

    const bool house = kind_ == kHouseShow;
    // For a pet the entry's bg_color is a percentage of kDimmed: 50 gives floor(50 * 157 / 100) =
    // 78. A house ignores it and uses a fixed darkness.
    const int darkest =
        house ? kHouseDimmed : static_cast<int>(std::floor(entry["bg_color"].asFloat() * kDimmed / 100));
    auto* backdrop = place(this, dimmer(house ? 255 : kDimmed), {});
    backdrop->setOpacity(0);
    backdrop->runAction(act::fadeTo(kFadeSeconds, darkest));

    const float revealAt = showStory(entry, backdrop);
    runAction(act::after(revealAt, [this, petId, entry, backdrop] {
        SoundController::PlaySoundWithType(kRevealSound);
        if (kind_ == kPetShow) {
            revealPet(petId);
        } else {
            // The house waits one more second after the sound, while the pet's reveal starts
            // together with it.
            runAction(act::after(1, [this, entry, backdrop] { revealHouse(entry, backdrop); }));
        }
    }));
    return true;
}

// Returns the seconds until the last line has faded in, which is when the reveal may start. Three
// lines begin at 1.5, 2.5 and 3.5, so the result is 4.5; without lines it is 1.5.
float PetPerformLayer::showStory(const Table& entry, Node* backdrop) {
    float delay = kStoryDelay;
    float top = windowSize().height * 0.86f;
    const Table lines = entry["text"];
    for (int line = 0; line < entry["text_num"].asInt(); ++line) {
        auto* label = bitmapLabel(kTextFont, localText(lines[line].asString()), 1, kStoryInk,
                                  {.align = HAlign::Center, .wrap = windowSize().width * 0.7f});
        // The name is how revealHouse finds the lines again to remove them.
        place(backdrop, named(label, "story"), {windowSize().width / 2, top}, {0.5f, 1});
        label->setOpacity(0);
        label->runAction(act::sequence({act::delay(delay), act::fadeIn(kLinePace)}));
        delay += kLinePace;
        // A wrapped line can be several rows high, so the next one starts below its real height
        // and not at a fixed pitch.
        top -= heightOf(label) + 10;
    }
    return delay;
}

void PetPerformLayer::revealPet(int petId) {
    auto* reveal = place(this, Skeleton::create("pet_huode"), revealPoint());
    reveal->setAnimation(0, "before", false);
    reveal->setCompleteListener([this, reveal, petId](const ClipEvent& clip) {
        if (clip.track != 0) return;
        reveal->clearTracks();
        // Clearing the layer also removes the skeleton whose callback is running here, so it is
        // left to an action on the layer a moment later.
        runAction(act::after(0.1f, [this, petId] {
            removeAllChildren();
            showViewOne(petId);
        }));
    });
}

void PetPerformLayer::showViewOne(int petId) {
    runAction(act::after(1, [this] { closable_ = true; }));
    // revealPet has removed the first backdrop with all other children, so the end scene brings
    // its own.
    place(this, dimmer(kDimmed), {});

    auto* reveal = place(this, Skeleton::create("pet_huode"), revealPoint());
    reveal->setAnimation(0, "after", true);
    // "after" loops, and only its first round on track 0 counts: it hands over to the idle clip
    // and plays the sound once. The idle clip runs on track 1, so its own completions are ignored.
    reveal->setCompleteListener([reveal](const ClipEvent& clip) {
        if (clip.track != 0 || clip.loopCount != 1) return;
        reveal->clearTracks();
        reveal->setAnimation(1, "after_idle", true);
        SoundController::PlaySoundWithType(kDoneSound);
    });

    const Table definition = PetManager::getInstance()->petListConfig[petId];
    auto* name = bitmapLabel(kTitleFont, localText(definition["name"].asString()), 1, kNameInk);
    place(this, name, revealPoint() + Vec2{0, -50});
    // Long names shrink to fit: one 200 wide is scaled by 140 / 200 = 0.7.
    if (widthOf(name) >= kNameWidth) name->setScale(kNameWidth / widthOf(name));

    auto* pet = Pet::createSideView(petId, "normal");
    pet->setAnimation(0, "idle1", true);
    place(this, pet, revealPoint() + Vec2{0, 60});
}

void PetPerformLayer::revealHouse(const Table& entry, Node* backdrop) {
    closable_ = true;
    // This is a copy of the child list, because removeFromParent changes the original during the
    // loop.
    const auto lines = backdrop->getChildren();
    for (Node* child : lines)
        if (child->getName() == "story") child->removeFromParent();
    place(this, loopingSkeleton("home_upgrade", "idle"), revealPoint());
    auto* house = scaled(sprite(entry["image"].asString()), 1.8f);
    place(this, house, revealPoint() + Vec2{0, heightOf(house) / 2 + 80});
}

void PetPerformLayer::close() {
    // Cleared first, so that a further tap cannot run the callback a second time. The layer
    // removes itself last, after the event and the callback are done.
    closable_ = false;
    if (kind_ == kPetShow && PetManager::getInstance()->getMyPetCount() == 1) events::post(kFirstPetEvent);
    if (onEnd_) onEnd_();
    removeFromParent();
}
