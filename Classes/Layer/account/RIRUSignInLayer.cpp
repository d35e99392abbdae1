#include "Layer/account/RIRUSignInLayer.h"

#include "Layer/common/BaseLayer.h"
#include "engine/scene/Director.h"
#include "foundation/PlatformClass.h"
#include "foundation/Screens.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr PlatformClass kChannelPage{"com/orvane/game/pay/Game4399PayUtil"};
constexpr Color kDayInk{246, 238, 225};
constexpr Color kPlaceInk{255, 210, 0};
constexpr Color kFooterInk{211, 163, 88};

struct DayReward {
    const char* day;
    const char* icon;
    const char* count;
    Vec2 at;  ///< by shares of the banner
};

constexpr DayReward kRewards[] = {
    {"第一天", "icon_9001_escapewing.png", "X 2", {0.3f, 0.78f}},
    {"第三天", "icon_Crystal_map.png", "X 30", {0.5f, 0.78f}},
    {"第五天", "icon_9004_hppotion2.png", "X 10", {0.7f, 0.78f}},
    {"第九天", "icon_Crystal_map.png", "X 50", {0.3f, 0.6f}},
    {"第十五天", "icon_Crystal_map.png", "X 50", {0.5f, 0.6f}},
    {"第二十四天", "icon_Crystal_map.png", "X 70", {0.7f, 0.6f}},
};

}  // namespace

RIRUSignInLayer* RIRUSignInLayer::create() { return makeWithInit<RIRUSignInLayer>(); }

Scene* RIRUSignInLayer::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

bool RIRUSignInLayer::init() {
    BaseLayer::staysOnBack(this);
    loadSheets({"ui_riru_signin.plist"});
    loadGoodsSheets();
    addChild(dimmer(185));
    Sprite* banner = place(this, sprite("ui_4399_banner_flag.png"), windowCentre());
    const float width = widthOf(banner);
    const float height = heightOf(banner);

    TouchListener* touches = swallowTouches(this);
    touches->began = [](const Touch&) { return true; };
    touches->ended = [this, banner](const Touch& touch) {
        if (!banner->containsWorldPoint(touch.location)) removeFromParent();
    };

    place(banner, pictureButton("4399_btn_exchange.png", [this] { connectKTExchange(); }), pointOn(banner, 0.5f, 0.34f),
          999);
    for (const DayReward& reward : kRewards) {
        const Vec2 at{width * reward.at.x, height * reward.at.y};
        Sprite* frame = place(banner, sprite("ui_4399_frame.png"), at);
        Sprite* box = place(banner, sprite("box_quality_1.png"), at - Vec2{0, 50});
        placeCentred(frame, textLabel(reward.day, 0.6f, kDayInk));
        placeCentred(box, sprite(reward.icon));
        place(banner, titleLabel(reward.count, 0.65f), at - Vec2{0, 100});
    }
    place(banner, textLabel("小伙伴们，前往", 0.55f, colors::kBlack, {.kerning = 1}),
          {width * 0.33f, height * 0.6f - 127});
    place(banner, titleLabel("4399游戏盒-广场-手游活动", 0.6f, kPlaceInk, {.kerning = 1}),
          {width * 0.3f + 192, height * 0.6f - 127});
    place(banner, titleLabel("专区页面", 0.6f, kPlaceInk, {.kerning = 1}), {width * 0.3f, height * 0.6f - 152});
    place(banner, textLabel("，签到就可以获得丰厚奖励哟~", 0.6f, colors::kBlack, {.kerning = 1}),
          {width * 0.3f + 135, height * 0.6f - 152});
    place(banner, pictureButton("4399_btn_Sign.png", [this] { JNI_Intent(); }), pointOn(banner, 0.75f, 0.43f), 999);
    place(banner, textLabel("签到就有好礼，小伙伴们不要错过哟~", 0.55f, kFooterInk, {.wrap = 270}),
          pointOn(banner, 0.4f, 0.2f));
    return true;
}

void RIRUSignInLayer::connectKTExchange() { screens().openGiftCode(9999); }

void RIRUSignInLayer::JNI_Intent() { kChannelPage.call("JNI_IntentActivity"); }
