#pragma once

#include <map>
#include <vector>

#include "Layer/common/BaseLayer.h"
#include "engine/core/Ref.h"
#include "foundation/ScreenListeners.h"
#include "managers/casino/DailyWheel.h"
#include "managers/casino/SpinnerRecord.h"
#include "net/web/HttpRequestTimeServerListener.h"
#include "widgets/PicturesAhead.h"

namespace engine {
class MenuItem;
class Skeleton;
class Sprite;
}  // namespace engine
class Button;
class GoodsData;
class LampLayer;

/// The daily spin wheel of the mission building: ten areas rebuilt every UTC day, a free spin a day, bought and
/// video spins, and the ring of sign-in lamps around it.
class SpinnerLayer : public BaseLayer, public HttpRequestTimeServerListener, public BagRootLayerListener {
public:
    static constexpr int kAreas = SpinnerRecord::kAreas;
    static constexpr int kTicketId = DailyWheel::kTicketId;
    /// Spins that may be bought a day in inspection mode.
    static constexpr int kInspectionSpins = 10;
    /// The effect that shows a spin's result.
    static constexpr const char* kResultSkeleton = "fx_spinresult.json";
    static constexpr const char* kResultAtlas = "fx_spinresult.atlas";

    static SpinnerLayer* create();
    ~SpinnerLayer() override;
    bool init();
    void onEnterTransitionDidFinish() override;
    void onKeyReleased(engine::Key key) override;
    void httpRequestTimeServerCallback(bool ok) override;
    void closeBagCallback() override;

    // The store (managers/casino/SpinnerRecord.cpp) and the day's wheel (SpinnerStore.cpp).
    [[nodiscard]] static bool initTable() { return SpinnerRecord::initTable(); }
    [[nodiscard]] static bool dropTable() { return SpinnerRecord::dropTable(); }  ///< The game never calls it.
    static int getSpinnerTimes() { return SpinnerRecord::spins(); }
    [[nodiscard]] static bool setSpinnerTimes(int count) { return SpinnerRecord::setSpins(count); }
    static bool getCanRotate() { return SpinnerRecord::canRotate(); }
    [[nodiscard]] static bool setCanRotate(bool can) { return SpinnerRecord::setCanRotate(can); }
    static long long getSpinnerDate() { return SpinnerRecord::day(); }
    [[nodiscard]] static bool setSpinnerDate(long long stamp) { return SpinnerRecord::setDay(stamp); }
    /// The game never calls it.
    static std::string getColNameArea(int area) { return SpinnerRecord::areaColumn(area); }
    [[nodiscard]] static bool setRewardIDToArea(int area, int kind, int id) {
        return SpinnerRecord::setArea(area, kind, id);
    }
    static int getRewardTypeFromArea(int area) { return SpinnerRecord::areaKind(area); }
    static int getRewardIDFromArea(int area) { return SpinnerRecord::areaReward(area); }
    /// True when it built a new day's wheel; otherwise it reloaded today's.
    bool initRewardData();

    // Spins and rewards (SpinnerSpins.cpp).
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    static double getAngle(double cx, double cy, double x1, double y1, double x2, double y2);
    int getResult();
    void getReward();
    void checkGoodsIfBagFull();
    void updateRotationSound(float dt);

    // The screen (SpinnerLayer.cpp).
    void createView();
    void updateSpinner();
    engine::Node* createRewardView(int kind);
    void showAgainMenu(int, bool enabled);
    void showCantRotateBg();
    void dismissCantRotateBg();
    void showLoadingSp();
    void dismissLoadingSp();
    void selInit(float dt);

    // Extra spins (SpinnerExtraSpins.cpp).
    void againRotateMenuCallback();
    void adRotateMenuCallback();

    // What a test reads (the goods in SpinnerStore.cpp)
    bool isRotating() const { return _isRotating; }
    const std::vector<int>& areaKinds() const { return _areaKinds; }
    GoodsData* rewardGoods(int kind) const;
    int resultArea() const { return _resultArea; }

private:
    // Today's wheel (SpinnerStore.cpp)
    /// Hands over the prize that the last spin owes, from this visit or an earlier one; goods that the bag has no
    /// room for become the ones pending. A prize that the save could not hand over just now is tried again each second,
    /// quietly. Answers false while another program holds the save, so that nothing could be read or handed over.
    bool takeOwedPrize(bool quietly = false);

    /// Decodes the pictures of the result's effect in a frame of their own, so that the frame in which the wheel
    /// stops does not.
    void prepareResultPictures();
    void dismissResult();
    /// Hands over the prize that the last spin owes, with its counts; goods that the bag has no room for become the
    /// ones pending, and the player is asked to make room.
    void handOverPrize(bool quietly = false);
    /// The bag-full question for the pending goods: make room, or let them go.
    void offerRoom();
    void enableButtonsAfterResult();
    void startSpin();
    void refreshButtons();
    engine::Node* priceButtonFace(const std::string& picture, const std::string& icon, int amount, bool disabled);

    std::map<int, engine::RefPtr<GoodsData>> _rewardGoods;
    std::vector<int> _areaKinds;

    engine::Sprite* _bgSprite = nullptr;
    engine::Sprite* _rimSprite = nullptr;
    engine::Sprite* _pointerSprite = nullptr;
    engine::Node* _wheelNode = nullptr;
    std::vector<engine::Sprite*> _blocks;
    LampLayer* _lampLayer = nullptr;
    engine::Sprite* _blockCover = nullptr;
    engine::Sprite* _loadingSprite = nullptr;
    engine::MenuItem* _againItem = nullptr;
    Button* _againMenu = nullptr;
    engine::MenuItem* _videoItem = nullptr;
    Button* _videoMenu = nullptr;
    engine::Node* _countTitle = nullptr;
    engine::Skeleton* _resultSkeleton = nullptr;
    PicturesAhead _resultPictures;
    bool _inspection = false;
    bool _entered = false;
    engine::Vec2 _wheelCenter;

    engine::Vec2 _touchStart;
    float _startRotation = 0;
    float _lastDragAngle = 999;
    float _dragAngle = 0;
    int _direction = 0;
    float _swipeSpeed = 0;
    float _spinSpeed = 20;
    float _targetAngle = 0;
    bool _isRotating = false;
    int _resultArea = -1;
    engine::RefPtr<GoodsData> _pendingGoods;
    /// The last hand-over did not happen, as while the save could not be read: the prize is still owed, and is handed
    /// over before the next spin, which would owe its own.
    bool _prizeWaits = false;
    /// Whether the save could tell the wheel's day as the wheel was last read.
    bool _dayRead = true;
    float _lastSoundRotation = 0;
    /// A time answer that came while the wheel was turning, handled once it stops.
    bool _timeAnswerWaiting = false;
    bool _timeAnswerOk = false;
};
