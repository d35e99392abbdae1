#pragma once

#include <array>
#include <optional>

#include "Layer/common/BaseLayer.h"
#include "foundation/GameModes.h"
#include "foundation/ScreenListeners.h"
#include "foundation/Screens.h"
#include "managers/pets/PetManager.h"
#include "roles/TownView.h"

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine
class Button;
class FishFarmingLakeLayer;
class TownsBaseLayer;

// Custom events of the town.
inline constexpr char kFirstPetEvent[] = "CREATE_PET_BAG";

/// The town: a ring of six buildings that turns about a point below the window, with the sky behind it, the hero on
/// it and the menus over it. On the tavern floor it is an overlay that has only the menus and the notices.
class TownsRootLayer : public BaseLayer, public BagRootLayerListener, public PetRootLayerListener, public TownView {
public:
    /// The layer's tag in its scene.
    static constexpr int kTag = 1;
    static constexpr int kBuildingCount = 6;

    /// The ring takes no touches unless this is `Free`.
    enum class TouchLock { Free = 0, Walking = 1, AtPond = 2 };

    static engine::Scene* createScene();
    /// The layer alone, as an overlay of the tavern floor.
    static TownsRootLayer* createMammoxView();
    /// Null when no town is shown.
    static TownsRootLayer* shareTownsRootLayer();

    bool init();
    ~TownsRootLayer() override;

    void onKeyPressed(engine::Key key) override;
    void onKeyReleased(engine::Key key) override;
    void closeBagCallback() override;
    void closePetRootCallback() override;

    // The ring (TownRing.cpp)

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    TOWNS_BUILDING getCurrentBuilding() const { return currentBuilding_; }
    /// Null in the overlay.
    TownsBaseLayer* getBuilding(TOWNS_BUILDING building) const { return buildings_[static_cast<int>(building)]; }
    bool isAtRest() const { return atRest_; }
    TouchLock getTouchLock() const { return touchLock_; }
    /// Lets the ring take touches again after a guide step has cut one short.
    void releaseTouchLock();
    /// Without animation.
    void scrollTo(TOWNS_BUILDING building);
    /// Springs there.
    void rotaionTo(TOWNS_BUILDING building);
    /// The touch in progress will be no tap on any building or avatar.
    void cancelAllClick();

    // The gates (TownsRootLayer.cpp)

    void createTolmScene(TOLM_MODE mode, bool animate);
    /// Covers the town, changes the chosen mode and the gate behind the cover, and uncovers it.
    void takePortal(TOLM_MODE mode);

    // Close-ups (TownRing.cpp)

    void enterNPCView(float seconds);
    /// A service screen leaves gaps between its panels, through which the column would show (TownFeatureColumn.cpp).
    void showFeatureColumn(bool shown);
    void exitNPCView(float seconds) { exitEventView(seconds); }
    void enterEventView(float seconds, float dx, float dy, float scale);
    void exitEventView(float seconds);
    void shakeEffect(int count, float amplitude);
    // What the rules see of it; see TownView (TownFeatureColumn.cpp, TownMenus.cpp, TownRing.cpp, TownSky.cpp).
    engine::Node* screenNode() const override { return const_cast<TownsRootLayer*>(this); }
    void shake(int cycles, float amplitude) override { shakeEffect(cycles, amplitude); }
    void changeSky() override { changeSkyOfWeather(); }
    /// Not while the town leaves with its scene, as after a reset, whose dropped tables the drawing would write to.
    void refreshCorner() override;
    void refreshBagMenu() override { createBagMenu(); }
    int buildingInFront() const override { return static_cast<int>(currentBuilding_); }
    void cancelTaps() override { cancelAllClick(); }
    void bagClosed() override { closeBagCallback(); }

    // The sky, the hero and his pet (TownSky.cpp, TownWalkers.cpp)

    void changeSky(TOWNS_BUILDING building);
    void changeSkyOfWeather();
    void initPetNode();
    void moveToFishPond();
    void exitFishPond();

    // The menus (TownFeatureColumn.cpp, TownMenus.cpp). Each build replaces the one before.

    void createFishMenu();
    void createBagMenu();
    void createPetMenu();
    void createRightTopNode();
    /// One step of the feature column's folding or unfolding.
    void updateTime(float seconds) override;
    void fishMenuInSide();
    void fishMenuOutSide();
    void pacakageClick();
    void pacakagePetClick();
    void pacakageFishClick();

    // The promotion buttons of two distribution channels (TownMenus.cpp)

    void showUCItem();       ///< The game never calls it.
    void showUCVIDEOItem();  ///< The game never calls it.
    void showRIRUItem();     ///< The game never calls it.
    void RIRUItemClick();    ///< The game never calls it.

    // Arrival (TownArrival.cpp, TownMailNotice.cpp)

    /// Also runs again whenever a guide step closes.
    void onEnterTransitionDidFinish() override;
    void checkMailNeedToView();
    void showComics();

private:
    void createView();
    void createHero();
    /// Stands the hero at a rotation on the ring, with the pet a step behind him.
    void standWalkers(float heroRotation);
    void showPendingSettlement();
    void showEndlessSettlement();
    void playPortal(const char* clip, std::function<void()> onEnd = {});
    void updateGuidepost();
    /// The lowest point of the fixed buttons and panels along that side of the screen, in world space.
    std::optional<float> lowestEdgeBeside(bool right) const;

    void setBuilding(TOWNS_BUILDING spot, TownsBaseLayer* building, int zOrder);
    void updateBounce(float seconds);
    void doBounce(bool shake);
    void closeUp(float seconds, engine::Vec2 offset, float scale);

    void selInitSky();
    void checkSky();
    void gestureSelector(float seconds);
    void selectorHeroIdle(float seconds);
    /// Answers which way he went: 1 to the right, -1 to the left, 0 nowhere.
    int walkHero();
    void walkPet(int heroWay);
    void selEnterLayerComplete();

    static bool canFish();
    void fadeFishMenu(bool shown);
    void showFishingHint();
    void unlockPetMenu();
    void openBag();
    void guideToRunes();
    void layOutColumn(float height);
    void showColumnButtons(bool shown);
    void foldColumn(bool folded);

    void offerRating();
    void askAboutCutOffRun();
    /// The same question once the player has answered the box that told why the run was not given up.
    void askAgainAboutCutOffRun();
    /// False when the save did not keep the run given up, which then still waits.
    [[nodiscard]] bool abandonCutOffRun();
    /// Hands over what is owed from before: the goods of packs paid for, the other goods owed, and the answers to gift
    /// codes and coupon spends that never came. Not while a run waits to be continued: the run carries its own
    /// bag and currencies home over the town's, and whatever came meanwhile would be lost; it all comes once the run
    /// has ended or the player has let it go.
    static void settleWhatIsOwed();
    /// Answers whether the prompt is due.
    bool offerPhoneBinding();
    void offerSettingsGuide();
    bool isOnMailNotice(engine::Vec2 point) const;
    void openNoticedMail();

    bool isOverlay_ = false;
    bool arrivalHandled_ = false;

    // The ring and what stands on it.
    engine::Node* ring_ = nullptr;
    std::array<TownsBaseLayer*, kBuildingCount> buildings_{};
    std::array<engine::Skeleton*, kBuildingCount> celestialBodies_{};
    FishFarmingLakeLayer* lake_ = nullptr;
    engine::Node* heroHolder_ = nullptr;
    engine::Node* petHolder_ = nullptr;
    /// From the top one down.
    std::array<engine::Skeleton*, 3> skyLayers_{};

    // Turning it.
    TOWNS_BUILDING currentBuilding_ = TOWNS_BUILDING::Gate;
    TOWNS_BUILDING previousBuilding_ = TOWNS_BUILDING::Gate;
    TouchLock touchLock_ = TouchLock::Free;
    bool atRest_ = true;
    bool buildingChanged_ = false;
    bool shakeRight_ = false;
    bool flick_ = false;
    float touchTime_ = 0;
    float idleTime_ = 0;
    float startRotation_ = 0;
    float dragAngle_ = 0;
    /// Where the ring is dragged to, or is springing to.
    float ringAngle_ = 0;
    float springVelocity_ = 0;
    float springForce_ = 0;

    // Over the ring.
    engine::Sprite* guidepost_ = nullptr;
    /// While the ring is zoomed in on an NPC or an event, the guidepost would lie over the names there.
    bool closedUp_ = false;
    engine::Node* slideGuide_ = nullptr;
    Button* fishMenu_ = nullptr;
    Button* bagMenu_ = nullptr;
    Button* petMenu_ = nullptr;
    bool fishMenuShown_ = true;
    bool hasBottomInset_ = false;
    engine::Node* mailNotice_ = nullptr;
    bool mailTapped_ = false;
    engine::WeakRef<engine::Node> interlude_;
    // The arrival's questions while they wait for the player, or for their delay. The town enters again under them
    // (after each guide step closed over it), and each is put up once.
    bool phonePromptQueued_ = false;
    engine::WeakRef<engine::Node> phonePrompt_;
    bool channelNoticeQueued_ = false;
    engine::WeakRef<engine::Node> settingsOffer_;

    // The feature column.
    engine::Node* column_ = nullptr;
    bool columnFolded_ = false;
    bool columnAnimating_ = false;
    /// The y of the free slot below the lowest button.
    float columnBottom_ = 0;
};
