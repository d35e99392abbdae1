/*
 * Connects the interfaces that the rules call to the layers that draw the game, so that the rules
 * can ask for a screen without knowing its class. Each interface is answered by one object, which
 * builds a layer, sets it up and then either shows it or hands it back. Methods that open
 * something place it in the running scene or under a given parent; those that make something
 * return it unplaced, for the caller to add, and openScreen does both. openDoors creates these
 * objects and registers them, so it has to run before the rules call through the interfaces.
 */
#include "Layer/Doors.h"

#include "Layer/RedeemCodeLayer/RedeemManageLayer.h"
#include "Layer/account/PhoneBindingLayer.h"
#include "Layer/account/PrivacyLayer.h"
#include "Layer/account/RIRUSignInLayer.h"
#include "Layer/account/UserAgreementLayer.h"
#include "Layer/achievements/AchievementLayer.h"
#include "Layer/achievements/AdventureLicenseLayer.h"
#include "Layer/announcements/AnnouncementLayer.h"
#include "Layer/bag/BagRootLayer.h"
#include "Layer/cards/GetMonsterCardLayer.h"
#include "Layer/cards/MonsterCardRootLayer.h"
#include "Layer/casino/OneArmBanditLayer.h"
#include "Layer/casino/SpinnerLayer.h"
#include "Layer/character/CreateCharacter.h"
#include "Layer/common/CommonControlSliderCell.h"
#include "Layer/common/LockViewLayer.h"
#include "Layer/common/TipsFlutterManager.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/debug/NewTestHelperLayer.h"
#include "Layer/dungeon/BuffLayer.h"
#include "Layer/dungeon/DamageLayer.h"
#include "Layer/dungeon/GameLayer.h"
#include "Layer/dungeon/NPCMenuLayer.h"
#include "Layer/dungeon/StairsOffer.h"
#include "Layer/events/EventLayer.h"
#include "Layer/events/ExplorerLayer.h"
#include "Layer/events/FlipPokerGameLayer.h"
#include "Layer/events/JigsawPuzzleGameLayer.h"
#include "Layer/events/SpinnerGameLayer.h"
#include "Layer/fishing/FishPondLayer.h"
#include "Layer/goods/UnknownItemPanelLayer.h"
#include "Layer/guide/NoviceGuideLayer.h"
#include "Layer/home/HeroHomeLayer.h"
#include "Layer/home/HeroHomeOutSideRoomRootLayer.h"
#include "Layer/looks/FashionLayer.h"
#include "Layer/looks/PayFaceChange.h"
#include "Layer/mail/MailBoxLayer.h"
#include "Layer/packages/ToolPackageLayer.h"
#include "Layer/pets/PetExploreLayer.h"
#include "Layer/pets/PetPerformLayer.h"
#include "Layer/pets/PetRootLayer.h"
#include "Layer/pets/PetWarehouseLayer.h"
#include "Layer/profile/ClientLeaderboardLayer.h"
#include "Layer/profile/GamePlayerDetailLayer.h"
#include "Layer/relic/RelicLayer.h"
#include "Layer/settlement/DreamGameOverLayerM.h"
#include "Layer/settlement/EndlessGameOverLayer.h"
#include "Layer/shell/LoadingLayer.h"
#include "Layer/shops/CampShopLayer.h"
#include "Layer/shops/DLShopLayer.h"
#include "Layer/shops/TolmShopLayer.h"
#include "Layer/store/BillhintLayer.h"
#include "Layer/store/ExplorerSupplyLayer.h"
#include "Layer/store/IapShopLayer.h"
#include "Layer/store/NewFirstPayLayer.h"
#include "Layer/store/PayStatusLayer.h"
#include "Layer/store/RefillGiftPackLayer.h"
#include "Layer/story/BlackTextLayer.h"
#include "Layer/story/CartoonContentNode.h"
#include "Layer/story/DramaContentLayer.h"
#include "Layer/story/DramaContentNode.h"
#include "Layer/summary/TotalLayer.h"
#include "Layer/tasks/NotesRootLayer.h"
#include "Layer/tavern/BarLayer.h"
#include "Layer/tavern/UnlockHeroesLayer.h"
#include "Layer/town/TownsRootLayer.h"
#include "Layer/warehouse/WareHouseLayer.h"
#include "Layer/workshops/CampEquipAnalyzeLayer.h"
#include "Layer/workshops/CampEquipSmeltingLayer.h"
#include "Layer/workshops/CampSmithLayer.h"
#include "Layer/workshops/EnchantmentLayer.h"
#include "Layer/workshops/GoldenTouchLayer.h"
#include "engine/ui/Slider.h"
#include "foundation/Screens.h"
#include "managers/inventory/BagForRoles.h"
#include "managers/run/RunForRoles.h"
#include "managers/run/RunOnFloor.h"
#include "map/objects/FloorForRoles.h"
#include "map/objects/FloorRegistry.h"
#include "map/view/MapPictures.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// Free space between the edge of the slider cell and the near edge of the button beside it, used
// on both sides in makeControlSlider.
constexpr float kSliderButtonGap = 24;

/// Adds a screen to `parent`, or to the running scene when that is null.
template <class T>
T* presentOn(Node* parent, T* screen, int zOrder) {
    // Both branches hand back a pointer of the caller's own type, so openStore can still set a
    // close callback once the layer has been placed.
    if (!parent) return present(screen, zOrder);
    parent->addChild(screen, zOrder);
    return screen;
}

/// The message box, as the rules ask for it.
class MessageBox : public Notices {
public:
    Notice tell(std::string text, Answer onOk) override { return Notice(TipsLayer::tell(std::move(text), onOk)); }

    Notice ask(std::string text, Answer onYes, Answer onNo) override {
        return Notice(TipsLayer::ask(std::move(text), std::move(onYes), std::move(onNo)));
    }

    // Built step by step instead of through TipsLayer::ask, because the button pictures have to be
    // switched to the go and refuse pair before the box is shown. The empty argument fills the
    // slot between the text and the two answers.
    Notice askToGo(std::string text, Answer onGo, Answer onRefuse) override {
        TipsLayer* box = TipsLayer::createNormal(std::move(text), {}, std::move(onGo), std::move(onRefuse));
        box->switchBtImage(TipsLayer::enumBtImage::GoRefuse);
        box->show();
        return Notice(box);
    }

    // The amounts run parallel to the currencies: with currencies {Gold, Diamond} and amounts {50,
    // 3}, the box shows 50 gold and 3 diamonds. Both lists therefore need the same order and
    // length.
    Notice showGoods(Goods goods, Currencies currencies, std::vector<int> amounts, Answer onOk) override {
        TipsLayer* box = TipsLayer::createNewProductShotNotFull(std::move(goods), currencies, amounts, std::move(onOk));
        box->show();
        return Notice(box);
    }

    // The two answers have the same type, so swapping them would still compile: the first is for a
    // player who wants to make room, the second for one who leaves the goods behind.
    Notice showNoRoom(Goods goods, Currencies currencies, std::vector<int> amounts, Answer onMakeRoom,
                      Answer onLeave) override {
        TipsLayer* box = TipsLayer::createNewProductShotFull(std::move(goods), currencies, amounts,
                                                             std::move(onMakeRoom), std::move(onLeave));
        box->show();
        return Notice(box);
    }

    void flutter(TipsFlutterType type, int value, int count, const std::string& text) override {
        TipsFlutterManager::getInstance()->addNormal(type, value, count, text);
    }

    // A TipsLayer has its own way out through exitTips, so it must not be taken down like a plain
    // node. Anything else, including null, for which the cast also yields null, goes to the base
    // class.
    void withdraw(engine::Node* box) override {
        if (auto* tips = dynamic_cast<TipsLayer*>(box))
            tips->exitTips();
        else
            Notices::withdraw(box);
    }
};

// Supplies the node types that roles show on themselves. Both are returned unplaced, so the role
// code decides where they hang.
class RoleLooks : public RoleViews {
public:
    DamageNumbers* makeDamageNumbers() override { return DamageLayer::create(); }
    BuffRow* makeBuffRow(engine::Size size, BUFF_TYPE kind) override { return BuffLayer::create(size, kind); }
};

// Builds the screens that need nothing from the caller but their kind; a screen that takes a
// listener, a callback or data has its own method in ScreenFamilies. The switch has no default, so
// a compiler can warn when a new kind is added without a case here.
Node* makeScreen(ScreenKind kind) {
    switch (kind) {
        case ScreenKind::Mail: return MailBoxLayer::create();
        case ScreenKind::PassLevels: return AdventureLicenseLayer::create();
        case ScreenKind::SlotMachine: return OneArmBanditLayer::create();
        case ScreenKind::Spinner: return SpinnerLayer::create();
        case ScreenKind::FirstPurchaseGift: return NewFirstPayLayer::create();
        case ScreenKind::RefillGift: return RefillGiftPackLayer::create();
        case ScreenKind::PetWarehouse: return PetWarehouseLayer::create();
        case ScreenKind::PetExpeditions: return PetExploreLayer::create();
        case ScreenKind::MonsterCards: return MonsterCardRootLayer::create();
        case ScreenKind::Wardrobe: return FashionLayer::create();
        case ScreenKind::FaceChange: return PayFaceChange::create();
        case ScreenKind::SignIn: return RIRUSignInLayer::create();
        // The only screen here that is given a node name, so that it can be told apart by name
        // once it is in the scene. Keep the string in step with any lookup that uses it.
        case ScreenKind::PhoneBinding: return named(PhoneBindingLayer::create(), "PhoneBindingLayer");
        case ScreenKind::DreamSettlement: return DreamGameOverLayerM::create();
        case ScreenKind::EndlessSettlement: return EndlessGameOverLayer::create();
        // Opened as a plain screen, the pond gets an empty close callback. makeService builds the
        // same layer with the caller's callback.
        case ScreenKind::FishPond: return FishPondLayer::create({});
        // The hint takes a callback, and the restore layer is created only when the hint calls it,
        // not when the hint is built.
        case ScreenKind::ReceiptsHint: return BillhintLayer::create([] { present(PayStatusLayer::createRestore()); });
        case ScreenKind::Privacy: return PrivacyLayer::create();
        case ScreenKind::UserAgreement: return UserAgreementLayer::create();
        case ScreenKind::Cheats: return NewTestHelperLayer::create();
        case ScreenKind::NewCharacter: return CreateCharacter::create();
    }
    // Reached only by a value outside the listed kinds, such as a number cast to ScreenKind.
    // openScreen passes the null on instead of placing it.
    return nullptr;
}

// Keeps no state: every method works from its arguments and the running scene alone, so calls do
// not depend on one another. Callbacks arrive by value and are moved into the layer that will call
// them, so they must not be used again after the hand-over.
class ScreenFamilies : public Screens {
public:
    void startLoading(LOADING_TYPE type) override { LoadingLayer::start(type); }

    // Replaces the running scene itself, where startLoading leaves the change to LoadingLayer.
    // AndroidMainScene::beginGame leaves the main screen through here.
    void replaceWithLoading(LOADING_TYPE type) override {
        Director::getInstance()->replaceScene(LoadingLayer::createSceneWithType(type));
    }

    // Returns the scene without running it, so the caller decides when the change happens. With a
    // building in `facing`, the view is already scrolled there by then; without one it keeps the
    // position that createScene gave it.
    Scene* makeTownScene(std::optional<TOWNS_BUILDING> facing) override {
        Scene* scene = TownsRootLayer::createScene();
        // The town layer is looked up by tag because createScene returns only the scene around it.
        // A missing scene or layer just skips the scrolling, and the scene, possibly null, is
        // still returned.
        if (auto* town = scene ? scene->getChildByTag<TownsRootLayer>(TownsRootLayer::kTag) : nullptr; town && facing)
            town->scrollTo(*facing);
        return scene;
    }

    Scene* makeDungeonScene() override { return GameLayer::createScene(); }

    // The close callback is set only when there is one, which leaves the store's own default
    // alone. It is attached after the store has been placed, through the pointer that presentOn
    // returns.
    void openStore(int tab, int zOrder, std::function<void()> onClose, Node* parent) override {
        IapShopLayer* store = presentOn(parent, IapShopLayer::create(tab), zOrder);
        if (onClose) store->setIapCloseCallBack(std::move(onClose));
    }

    // The touch listener is added here, so every details panel handed out through this door has
    // one and callers must not add a second.
    Node* makeGoodsDetails(GoodsData* goods, bool real) override {
        UnknownItemPanelLayer* details = UnknownItemPanelLayer::create(goods, real);
        details->addViewTouchListener();
        return details;
    }

    void openBag(BagRootLayerListener* listener, int zOrder, Node* parent) override {
        presentOn(parent, BagRootLayer::createWithListener(listener), zOrder);
    }

    // Returns the placed screen, so the caller can keep hold of it, or null when makeScreen knows
    // no such kind. In that case nothing is added to the scene.
    Node* openScreen(ScreenKind kind, int zOrder, Node* parent) override {
        Node* screen = makeScreen(kind);
        return screen ? presentOn(parent, screen, zOrder) : nullptr;
    }

    void openExplorerSupply(std::function<void()> onClose) override {
        present(ExplorerSupplyLayer::create(std::move(onClose)));
    }

    void openHome(std::function<void()> onClose) override { present(HeroHomeLayer::create(std::move(onClose))); }

    // The furniture travels as a plain int, so that callers need not know the layer's enum. The
    // cast checks nothing, so the number has to be a valid ROMM_FURNITURE_TYPE value.
    void openHomeRooms(HOUSE_OUT_SIDE_TYPE tab, int furniture, int zOrder, Node* parent) override {
        const auto piece = static_cast<ROMM_FURNITURE_TYPE>(furniture);
        presentOn(parent, HeroHomeOutSideRoomRootLayer::create(tab, piece), zOrder);
    }

    void openPets(PetRootLayerListener* listener, int zOrder, Node* parent) override {
        presentOn(parent, PetRootLayer::createWithListener(listener), zOrder);
    }

    void openPurchase(int product, int zOrder) override { present(PayStatusLayer::createPay(product), zOrder); }

    void openAnnouncements(int zOrder, Node* parent) override {
        presentOn(parent, AnnouncementLayer::create(), zOrder);
    }

    void openNotes(int zOrder, Node* parent) override { presentOn(parent, NotesRootLayer::create(), zOrder); }

    void openGiftCode(int zOrder) override { present(RedeemManageLayer::create(), zOrder); }

    // Added directly to the running scene, without present or a parent to choose, so a scene must
    // be running when this is called.
    void openPackage(GoodsData* package, std::function<void(int)> opened, int zOrder) override {
        runningScene()->addChild(ToolPackageLayer::create(package, std::move(opened)), zOrder);
    }

    void openHeroUnlock(RaceData* race) override { present(UnlockHeroesLayer::create(race)); }

    void openMonsterCard(int cardId, std::function<void()> onClose) override {
        present(GetMonsterCardLayer::create(cardId, std::move(onClose)));
    }

    void openRunSummary(ItemData* item) override { present(TotalLayer::create(item)); }
    void openCartoon(int episode, std::optional<int> zOrder) override {
        // The test asks whether a z-order was given, not whether it is nonzero: an explicit 0 is
        // passed on, and only an absent value falls back on the default of
        // CartoonContentNode::open.
        zOrder ? CartoonContentNode::open(episode, *zOrder) : CartoonContentNode::open(episode);
    }

    // Tells the caller whether a game really came up: true only if present returned a layer, and
    // false for a value outside the listed games. A caller can use this to avoid waiting for a
    // game that never started.
    bool startMiniGame(MiniGame game) override {
        switch (game) {
            case MiniGame::CardPairs: return present(FlipPokerGameLayer::create()) != nullptr;
            case MiniGame::PrizeWheel: return present(SpinnerGameLayer::create()) != nullptr;
            case MiniGame::PicturePuzzle: return present(JigsawPuzzleGameLayer::create()) != nullptr;
        }
        return false;
    }

    // The leading :: is essential here and in stayOnFloor. Without it the name would find this
    // member first, and the call would repeat itself without end instead of reaching the free
    // function from StairsOffer.h.
    void offerStairs(Hero* hero, std::function<void()> leave) override { ::offerStairs(hero, std::move(leave)); }
    void stayOnFloor(Hero* hero) override { ::stayOnFloor(hero); }
    void showGuide(int step, Vec2 point, std::function<void()> onClose, bool keepRunning) override {
        // The guide places itself through show instead of present. When create returns null, there
        // is no guide for this request and the call simply ends.
        if (NoviceGuideLayer* guide = NoviceGuideLayer::create(step, point, std::move(onClose), keepRunning))
            guide->show();
    }

    void showPetObtained(int petId, int showId, std::function<void()> onClose) override {
        present(PetPerformLayer::create(petId, showId, std::move(onClose)), PetPerformLayer::kShowZ);
    }

    void openPlayerDetail(GamePlayer* player, Node* parent, int zOrder) override {
        // A null layer is dropped here, because presentOn would otherwise try to add it to the
        // parent.
        if (GamePlayerDetailLayer* detail = GamePlayerDetailLayer::create(player)) presentOn(parent, detail, zOrder);
    }

    // The page gets its flight from `from` to `to` before it is returned, so the caller only has
    // to add it. As in openStore, an empty callback is not set at all.
    Node* makeStoryPage(const std::string& title, const std::string& content, Vec2 from, Vec2 to,
                        std::function<void()> onClose) override {
        DramaContentLayer* page = DramaContentLayer::create(title, content);
        page->setFlight(from, to);
        if (onClose) page->setCloseCallback(std::move(onClose));
        return page;
    }

    Node* makeAchievements(std::function<void()> onCollect) override {
        return AchievementLayer::createWithCallback(std::move(onCollect));
    }

    Node* makeLeaderboards() override { return ClientLeaderboardLayer::create(); }

    Node* makeCartoonPage(int episode) override { return CartoonContentNode::createPage(episode, true); }

    Node* makeStoryText(const std::string& title, const std::string& content) override {
        return DramaContentNode::create(title, content);
    }

    // BlackTextLayer reports its end with a bool that this interface does not pass on, so the
    // callback is wrapped and the value dropped. The wrapper calls `then` without testing it, so
    // `then` must not be empty: calling an empty std::function throws. The ids go over as decimal
    // text, 1203 as "1203", and `stays` is inverted because the layer takes the opposite flag.
    Node* makeInterlude(int textId, int promptId, float fadeSeconds, std::function<void()> then, bool stays) override {
        return BlackTextLayer::create([then = std::move(then)](bool) { then(); }, std::to_string(textId),
                                      std::to_string(promptId), true, !stays, fadeSeconds);
    }

    Node* makeTavernTown() override { return TownsRootLayer::createMammoxView(); }

    Node* makeViewLock(bool dim, bool indicator) override { return LockViewLayer::create(dim, indicator); }

    // Expects the node that makeViewLock returned. The interface knows it only as a Node, so the
    // cast restores its type; null or any other node is ignored, which lets callers unlock without
    // checking first.
    void setViewLocked(Node* lock, bool locked) override {
        auto* view = dynamic_cast<LockViewLayer*>(lock);
        if (!view) return;
        locked ? view->lock() : view->unLock();
    }

    // Builds a row with the slider cell at its origin and a minus and a plus button on either
    // side. The buttons change the slider's value, not a count of their own, so the slider stays
    // the one place that holds the number.
    Node* makeControlSlider(int min, int max, std::function<void(int)> onValue) override {
        Node* row = Node::create();
        // The cell carries its fixed name so that a caller, who gets only the row, can find it
        // among the children.
        auto* cell = place(row, CommonControlSliderCell::create(min, max, std::move(onValue)), {});
        cell->setName(CommonControlSliderCell::kName);

        // `side` is -1 for the left and 1 for the right. The pointers captured by value are locals
        // of this method, and the helper is used only before it returns.
        const auto addButton = [row, cell](const char* picture, float side, std::function<void()> step) {
            Button* button = pictureButton(picture, withTapSound(std::move(step)));
            // Measured from centre to centre: half the cell, the gap, then half the button. With a
            // cell 300 wide and a button 60 wide that is 150 + 24 + 30 = 204, so the buttons sit
            // at x = -204 and x = 204.
            place(row, button, {side * (widthOf(cell) / 2 + kSliderButtonGap + widthOf(button) / 2), 0});
        };
        // The button steps keep this bare pointer. That holds because slider and buttons hang
        // under the same row and so go together; moving a button to another parent would break it.
        Slider* slider = cell->getSlider();
        // Only a drag can choose none, whatever the minimum.
        addButton("ui_btn_donate_reduce.png", -1, [slider] {
            // Starting from 3, taps give 2 and then 1, and further taps change nothing, even when
            // `min` is 0.
            if (slider->getValue() > 1) slider->setValue(slider->getValue() - 1);
        });
        addButton("ui_btn_donate_plus.png", 1, [slider] { slider->setValue(slider->getValue() + 1); });
        return row;
    }

    // One signature serves every service, but most kinds need only part of it: `cell` and
    // `eventId` reach the event layer alone, and `onClose` the fish pond alone. For the other
    // kinds these arguments have no effect, so a caller cannot count on `onClose` being called
    // there.
    ServicePanel* makeService(ServiceKind kind, Vec2 cell, int eventId, std::function<void()> onClose) override {
        switch (kind) {
            case ServiceKind::Shop: return TolmShopLayer::create();
            case ServiceKind::GoldenTouch: return GoldenTouchLayer::create();
            case ServiceKind::Enchantment: return EnchantmentLayer::create();
            case ServiceKind::Explorer: return ExplorerLayer::create();
            case ServiceKind::Event: return EventLayer::create(cell, eventId);
            // Remodel and Strengthen share one layer and differ only in the mode passed to it, as
            // Potions and CampGoods do with CampShopLayer. A change to either class therefore
            // shows in two services.
            case ServiceKind::Remodel: return CampSmithLayer::create(SmithType::Remodel);
            case ServiceKind::Strengthen: return CampSmithLayer::create(SmithType::Strengthen);
            case ServiceKind::FishPond: return FishPondLayer::create(std::move(onClose));
            case ServiceKind::Smelting: return CampEquipSmeltingLayer::create();
            case ServiceKind::Analysis: return CampEquipAnalyzeLayer::create();
            case ServiceKind::Potions: return CampShopLayer::create(CAMP_SHOP_TYPE::Potions);
            case ServiceKind::CampGoods: return CampShopLayer::create(CAMP_SHOP_TYPE::Goods);
            case ServiceKind::DreamShop: return DLShopLayer::create();
            case ServiceKind::Warehouse: return WareHouseLayer::create();
        }
        // A kind outside the list gives null, so a caller that passes on a stored number has to
        // check the result.
        return nullptr;
    }

    // The menu takes its handlers as public fields, so they are filled in after create and before
    // the caller can add the menu to a scene.
    Node* makeSmithyMenu(Vec2 at, std::function<void(ServiceKind)> onChoice, std::function<void()> onClose) override {
        NPCMenuLayer* menu = NPCMenuLayer::create();
        menu->choiceHandler = std::move(onChoice);
        menu->closeHandler = std::move(onClose);
        // Moves only the skeleton to the given point; the menu layer itself stays where it is.
        menu->skeleton->setPosition(at);
        return menu;
    }

    Node* makeRelicOffer(const std::string& relicText, std::function<void(bool)> onClose) override {
        return RelicLayer::create(relicText, std::move(onClose));
    }

    Node* makeTavern(std::function<void()> onClose) override { return BarLayer::create(std::move(onClose)); }
};

}  // namespace

// The objects are function-local statics: they are built on the first call, in the order written,
// and a second call would register the same ones again.
void openDoors() {
    // Static because the serve functions below are handed bare addresses. An ordinary local would
    // be gone when openDoors returns, and the doors would point at dead objects.
    static MessageBox messageBox;
    static RoleLooks roleLooks;
    static ScreenFamilies families;
    static MapPictures mapPictures;
    static RunOnFloor run;
    // Kept to the end, as the objects it holds may outlive the scene.
    static auto* floorRegistry = new FloorRegistry;
    static RunForRoles runForRoles;
    static BagForRoles bagForRoles;
    static FloorForRoles floorForRoles;
    // Registration comes after all the objects have been built, so no door opens while one behind
    // another door is still missing.
    serveNotices(&messageBox);
    serveRoleViews(&roleLooks);
    serveScreens(&families);
    serveMapView(&mapPictures);
    serveFloorRun(&run);
    serveFloorObjects(floorRegistry);
    serveRoleRun(&runForRoles);
    serveRoleBag(&bagForRoles);
    serveRoleFloor(&floorForRoles);
}
