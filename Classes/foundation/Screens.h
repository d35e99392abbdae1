#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "foundation/Served.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
class BagRootLayerListener;
class GamePlayer;
class GoodsData;
class Hero;
class ItemData;
class PetRootLayerListener;
class RaceData;
class ServicePanel;

/// The moves between the game's big scenes.
enum class LOADING_TYPE {
    StartUp = 0,
    EnterDungeon = 1,
    KeepRun = 2,    ///< back to town with the run's results
    GiveUpRun = 3,  ///< back to town without them
    TitleToTown = 4,
    LogOut = 5,
    ChannelLogin = 6,  ///< stays until the login flow replaces it
    Tavern = 7,
    EventDoor = 8,  ///< back to town through a door of the dungeon
};

/// The store's tabs that rules open it at.
inline constexpr int kStoreCouponTab = 1, kStoreDefaultTab = 3;

/// The skeleton of a story page: on the floor, unfolding and in the archive.
inline constexpr const char* kStoryPaper = "fx_map_storypaper";

/// Building k stands at 60k degrees on the town's ring.
enum class TOWNS_BUILDING { Gate = 0, Shop = 1, Smithy = 2, Warehouse = 3, Mission = 4, Crack = 5 };

/// The tabs of the house's rooms seen from outside.
enum HOUSE_OUT_SIDE_TYPE : int {
    OUT_SIDE_UNLOCK = 1,
    OUT_SIDE_CONSTRUCTION = 2,
    OUT_SIDE_APPEARANCE = 3,
    OUT_SIDE_FURNITURE = 4
};

/// The minigames that an event can start.
enum class MiniGame { CardPairs, PrizeWheel, PicturePuzzle };

/// The services of the dungeon's people and of the town's buildings, each on a panel of its own.
enum class ServiceKind {
    Shop,
    GoldenTouch,
    Enchantment,
    Explorer,
    Event,
    Remodel,
    Strengthen,
    FishPond,
    Smelting,
    Analysis,
    Potions,
    CampGoods,
    DreamShop,
    Warehouse,
};

/// The screens that open by their kind alone.
enum class ScreenKind {
    Mail,
    PassLevels,
    SlotMachine,
    Spinner,
    FirstPurchaseGift,
    RefillGift,
    PetWarehouse,
    PetExpeditions,
    MonsterCards,
    Wardrobe,
    FaceChange,
    SignIn,
    PhoneBinding,
    DreamSettlement,
    EndlessSettlement,
    FishPond,
    ReceiptsHint,
    Privacy,
    UserAgreement,
    Cheats,
    NewCharacter,
};

/// The screens that rules and the other screens open or make. The screens serve them from the launch on. Without them
/// nothing opens and nothing is made; a continuation runs at once, as if the screen had been closed, so that no rule
/// waits for good.
class Screens {
public:
    virtual ~Screens() = default;

    // The big scenes.

    /// Replaces the running scene with a loading scene.
    virtual void startLoading(LOADING_TYPE) {}
    /// The same at once, without the fade.
    virtual void replaceWithLoading(LOADING_TYPE) {}
    /// The town, its ring turned to a building if one is given.
    virtual engine::Scene* makeTownScene(std::optional<TOWNS_BUILDING> /*facing*/ = {}) { return nullptr; }
    virtual engine::Scene* makeDungeonScene() { return nullptr; }

    // Screens over the running scene. One given a `parent` opens over it, or over the running scene when that is null.

    /// `onClose` hears when the store closes again.
    virtual void openStore(int /*tab*/, int /*zOrder*/, std::function<void()> onClose = {},
                           engine::Node* /*parent*/ = nullptr) {
        if (onClose) onClose();
    }
    virtual void openBag(BagRootLayerListener*, int /*zOrder*/, engine::Node* /*parent*/ = nullptr) {}
    /// A screen of the kind; answers it, or null when none opened.
    virtual engine::Node* openScreen(ScreenKind, int /*zOrder*/, engine::Node* /*parent*/ = nullptr) { return nullptr; }
    /// The boxes of explorers' supplies; `onClose` hears when they close.
    virtual void openExplorerSupply(std::function<void()> onClose) {
        if (onClose) onClose();
    }
    /// The house, from within; `onClose` hears when the player leaves it.
    virtual void openHome(std::function<void()> onClose) {
        if (onClose) onClose();
    }
    /// The house's rooms from outside, at a tab and a piece of furniture.
    virtual void openHomeRooms(HOUSE_OUT_SIDE_TYPE /*tab*/, int /*furniture*/, int /*zOrder*/,
                               engine::Node* /*parent*/ = nullptr) {}
    /// The pet at war, its equipment and skills.
    virtual void openPets(PetRootLayerListener*, int /*zOrder*/, engine::Node* /*parent*/ = nullptr) {}
    /// Buys a product of the store on the purchase platform, showing how it goes.
    virtual void openPurchase(int /*product*/, int /*zOrder*/) {}
    /// The news of the game's servers.
    virtual void openAnnouncements(int /*zOrder*/, engine::Node* /*parent*/ = nullptr) {}
    /// The book of tasks, achievements and leaderboards.
    virtual void openNotes(int /*zOrder*/, engine::Node* /*parent*/ = nullptr) {}
    /// Where the player types a gift code.
    virtual void openGiftCode(int /*zOrder*/) {}
    /// Opens a package of goods; `opened` hears how many were used.
    virtual void openPackage(GoodsData*, std::function<void(int count)> /*opened*/, int /*zOrder*/) {}
    virtual void openHeroUnlock(RaceData*) {}
    virtual void openMonsterCard(int /*cardId*/, std::function<void()> onClose) {
        if (onClose) onClose();
    }
    virtual void openRunSummary(ItemData*) {}
    virtual void openCartoon(int /*episode*/, std::optional<int> /*zOrder*/ = {}) {}
    /// Starts a minigame; false when there is none to start.
    virtual bool startMiniGame(MiniGame) { return false; }
    /// What the player is asked before the hero goes down: the floor's reward cards, or else a confirmation if he
    /// wants one. Going on saves the archive point and runs `leave`; staying frees the hero.
    virtual void offerStairs(Hero*, std::function<void()> /*leave*/) {}
    /// Frees a hero who was held at the stairs.
    virtual void stayOnFloor(Hero*) {}
    /// Shows the novice guide's step, pointing at a point of the window; `onClose` hears when it is closed. Unless
    /// `keepRunning`, the rest of the scene stands still meanwhile.
    virtual void showGuide(int /*step*/, engine::Vec2 /*point*/, std::function<void()> onClose = {},
                           bool /*keepRunning*/ = false) {
        if (onClose) onClose();
    }
    /// A new pet, or with pet 0 a new level of the house, in the full-screen show of that kind.
    virtual void showPetObtained(int /*petId*/, int /*showId*/, std::function<void()> onClose = {}) {
        if (onClose) onClose();
    }
    /// Another player's details, over `parent` (the running scene when null).
    virtual void openPlayerDetail(GamePlayer*, engine::Node* /*parent*/, int /*zOrder*/) {}

    // What rules and screens make and place themselves.

    /// The details of goods that a tap on their cell opens; `real` for goods the player holds.
    virtual engine::Node* makeGoodsDetails(GoodsData*, bool /*real*/) { return nullptr; }

    /// A page of the story that flies from `from` to `to`; `onClose` hears when it is put away.
    virtual engine::Node* makeStoryPage(const std::string& /*title*/, const std::string& /*content*/,
                                        engine::Vec2 /*from*/, engine::Vec2 /*to*/, std::function<void()> onClose) {
        if (onClose) onClose();
        return nullptr;
    }
    /// The achievements, as a tab of the book of tasks; `onCollect` hears each reward collected.
    virtual engine::Node* makeAchievements(std::function<void()> /*onCollect*/) { return nullptr; }
    /// The leaderboards, as a tab of the book of tasks.
    virtual engine::Node* makeLeaderboards() { return nullptr; }
    /// An episode of the cartoons, whole, on its background and centred on the origin; null when it is not defined.
    virtual engine::Node* makeCartoonPage(int /*episode*/) { return nullptr; }
    /// The title and text of a page of the story, without its paper.
    virtual engine::Node* makeStoryText(const std::string& /*title*/, const std::string& /*content*/) {
        return nullptr;
    }
    /// Black with a text and a prompt, for the end of a boss; `then` runs when the player has read it. It fades in,
    /// and unless `stays` it fades out again.
    virtual engine::Node* makeInterlude(int /*textId*/, int /*promptId*/, float /*fadeSeconds*/,
                                        std::function<void()> then, bool /*stays*/ = false) {
        if (then) then();
        return nullptr;
    }
    /// The town's menus over the tavern's floor.
    virtual engine::Node* makeTavernTown() { return nullptr; }
    /// Blocks all touches, once locked, while the game waits.
    virtual engine::Node* makeViewLock(bool /*dim*/, bool /*indicator*/) { return nullptr; }
    virtual void setViewLocked(engine::Node* /*lock*/, bool /*locked*/) {}
    /// A slider with a button at each end, for choosing an amount.
    virtual engine::Node* makeControlSlider(int /*min*/, int /*max*/, std::function<void(int)> /*onValue*/) {
        return nullptr;
    }
    /// The panel of a service; the event's needs its cell and event.
    virtual ServicePanel* makeService(ServiceKind, engine::Vec2 /*cell*/ = {}, int /*eventId*/ = 0,
                                      std::function<void()> /*onClose*/ = {}) {
        return nullptr;
    }
    /// The smithy's choice of its two services, around a skeleton at `at`.
    virtual engine::Node* makeSmithyMenu(engine::Vec2 /*at*/, std::function<void(ServiceKind)> /*onChoice*/,
                                         std::function<void()> onClose) {
        if (onClose) onClose();
        return nullptr;
    }
    /// The relic's offer; `onClose` hears whether it was bought.
    virtual engine::Node* makeRelicOffer(const std::string& /*relicText*/, std::function<void(bool)> onClose) {
        if (onClose) onClose(false);
        return nullptr;
    }
    virtual engine::Node* makeTavern(std::function<void()> onClose) {
        if (onClose) onClose();
        return nullptr;
    }
};

/// The registered screens, or the silent ones.
inline Screens& screens() { return Served<Screens>::get(); }
/// The screens register themselves here; null goes back to the silent ones.
inline void serveScreens(Screens* served) { Served<Screens>::serve(served); }
