#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "managers/profile/iCloudManager.h"
#include "net/web/HttpRequestTimeServerListener.h"
#include "widgets/Button.h"

class TipsLayer;
enum class OperationType;

/// The bag's settings tab: switches, the control mode, the cloud save, leaving the game and starting it over.
class BagSettingLayer : public engine::Layer, public iCloudListener, public HttpRequestTimeServerListener {
public:
    // The view (BagSettingLayer.cpp)

    static BagSettingLayer* create() { return engine::makeWithInit<BagSettingLayer>(); }
    BagSettingLayer();
    ~BagSettingLayer() override;
    bool init();

    /// The bottom row that every platform gets.
    void createFunctionBottomSectionAndroid();
    /// The same with a privacy button for simplified Chinese. The game never calls it.
    void createFunctionBottomSectionIOS();

    void refreshMusicStatus() { refreshSwitch(kMusic); }          ///< The game never calls it.
    void refreshSoundStatus() { refreshSwitch(kSound); }          ///< The game never calls it.
    void refreshExitStatus() { refreshSwitch(kExitNotice); }      ///< The game never calls it.
    void refreshEquipShowStatus() { refreshSwitch(kEquipShow); }  ///< The game never calls it.
    void refreshAccountLabel();
    static engine::Node* makeTipsNode(const std::string& textId);  ///< The game never calls it.

    // The answers of the cloud and of the time server (BagSettingLayerCloud.cpp)

    void saveToiCloudCallback(const char* failure) override;
    void loadFromiCloudCallback(const char* failure) override;
    void httpRequestTimeServerCallback(bool success) override;

    // The reset of the game (BagSettingLayerReset.cpp)

    /// A reset is allowed once on each day of the server's clock.
    void handleReset(bool timeIsFresh);

private:
    enum Tag : int {
        kMusic = 101,
        kSound = 102,
        kExitNotice = 103,
        kEquipShow = 104,
        kTapMode = 110,
        kJoystickMode = 111,
        kLeave = 200,
        kReset = 201,
        kUpload = 300,
        kDownload = 301,
        kPrivacy = 401,
    };
    /// Why the server's time was asked for last.
    enum class TimePurpose { None, Download, Reset };

    // The view (BagSettingLayer.cpp)
    void createTitle();
    void createMusic() { createSwitch(kMusic); }
    void createSound() { createSwitch(kSound); }
    void createExitNotice() { createSwitch(kExitNotice); }
    void createEquipShow() { createSwitch(kEquipShow); }
    void createSwitch(Tag tag);
    void createOperation();
    void createCenter();
    void createFunctionButton();
    void createCloudButtons();
    void createBottomRow(float leaveY, float resetY);
    Button* taggedButton(Tag tag, const std::string& picture, const ButtonLook& look = {});

    // Taps (BagSettingLayer.cpp)
    void clickFunction(engine::Node* sender);
    static void clickBlackFunction();
    void refreshSwitch(Tag tag);
    void showOperation(OperationType type);
    void chooseOperation(OperationType type);
    static void leave();

    // The cloud save (BagSettingLayerCloud.cpp)
    void whenLoggedIn(void (BagSettingLayer::*step)());
    void logIn(std::function<void()> then);
    void checkAccount();
    void changeAccount();
    void offerUpload();
    void offerDownload();
    void download(bool timeIsFresh);
    void applyDownload(bool sameAccount);

    std::array<engine::Node*, 4> checkMarks_{};
    Button* tapMode_ = nullptr;
    Button* joystickMode_ = nullptr;

    TimePurpose timePurpose_ = TimePurpose::None;
    engine::RefPtr<TipsLayer> uploadBox_;
    engine::RefPtr<TipsLayer> downloadBox_;
    engine::RefPtr<TipsLayer> resetBox_;
};
