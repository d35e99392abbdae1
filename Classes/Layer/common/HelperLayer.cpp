/*
 * Shows a help panel whose title and text are looked up by topic, zooming it in on opening and out
 * on closing. init must create the panel before buildText, which measures it and hangs the
 * scrolling text on it. close shrinks the same panel and then removes the whole layer.
 */
#include "Layer/common/HelperLayer.h"

#include "managers/tavern/MammoxBarManager.h"
#include "managers/tavern/RaceData.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kHelpTitle = 731048;
constexpr Color kInk{82, 68, 46};
constexpr float kZoomSeconds = 0.2f;

struct Topic {
    HELPER_LAYER_TYPE type;
    int textId;
    /// The race whose name is the title, if any.
    int raceId = 0;
};

constexpr Topic kTopics[] = {
    {HELPER_LAYER_TYPE::PetExplore, 731047},    {HELPER_LAYER_TYPE::Fashion, 521207},
    {HELPER_LAYER_TYPE::AdventurePass, 521212}, {HELPER_LAYER_TYPE::SlotMachine, 513102},
    {HELPER_LAYER_TYPE::HomeRoom, 514032},      {HELPER_LAYER_TYPE::HomeFirstTab, 514033},
    {HELPER_LAYER_TYPE::HomeOtherTab, 514035},  {HELPER_LAYER_TYPE::Tasks, 521253},
    {HELPER_LAYER_TYPE::Tavern, 540011},        {HELPER_LAYER_TYPE::Race200, 530202, 200},
    {HELPER_LAYER_TYPE::Race300, 530203, 300},  {HELPER_LAYER_TYPE::Race400, 530204, 400},
    {HELPER_LAYER_TYPE::MonsterCards, 560002},
};

// A type without an entry in the table gets the general help title as its text too, and no race.
Topic topicOf(HELPER_LAYER_TYPE type) {
    for (const Topic& topic : kTopics) {
        if (topic.type == type) return topic;
    }
    return {type, kHelpTitle};
}

std::string titleOf(const Topic& topic) {
    if (topic.raceId == 0) return localText(kHelpTitle);
    // The name comes back translated.
    return MammoxBarManager::getInstance()->getRaceNameByData(RaceData::analysisRaceID(topic.raceId));
}

}  // namespace

void HelperLayer::open(HELPER_LAYER_TYPE type) {
    playTapSound();
    present(create(type));
}

bool HelperLayer::init(HELPER_LAYER_TYPE type) {
    BaseLayer::staysOnBack(this);
    loadSheets({"ui_tips.plist"});
    const Topic topic = topicOf(type);

    addChild(dimmer());
    addChild(ColorLayer::create({30, 30, 30, 170}));
    panel = placeCentred(this, sprite("ui_tips_help_bg.png"));
    place(panel, textLabel(titleOf(topic), 1.2f, kInk), {widthOf(panel) / 2 + 12, heightOf(panel) - 63.5f});
    buildText(localText(topic.textId));

    // Worked out from the panel's full size and captured by value, so the tap area is the same
    // while the panel is still growing from 0.01.
    const Rect area(windowCentre() - panel->getContentSize().centre() + Vec2{30, 30}, {514, 544});
    onTapOutsideKeepingMark(
        this, [area](Vec2 point) { return area.contains(point); }, [this] { close(); });
    scaled(panel, 0.01f)->runAction(act::scaleTo(kZoomSeconds, 1));
    return true;
}

void HelperLayer::buildText(const std::string& text) {
    Sprite* frame = sprite("ui_tips_help_up.png");
    const Size view{widthOf(frame) - 6, heightOf(frame) - 4};
    const Vec2 corner{(widthOf(panel) - view.width) / 2 + 9, 42};

    Node* rows = Node::create();
    // A height of 0 leaves the text free to grow downwards as it wraps. Its measured height plus
    // 10 then becomes the scrolling length.
    const Label* label =
        place(rows, textLabel(text, 0.8f, kInk, {.dimensions = {widthOf(frame) - 20, 0}}), {}, anchor::kTopLeft);
    textScroll = place(panel, verticalList(view, rows, label->getBoundingBox().size.height + 10), corner);
    // Added after the list, so that the frame's border covers the edges of the scrolled text.
    place(panel, frame, corner - Vec2{0, 2}, anchor::kBottomLeft);
}

void HelperLayer::close() {
    // The removal waits in the sequence behind the shrinking; done at once, it would cut the zoom
    // off.
    panel->runAction(act::sequence({act::scaleTo(kZoomSeconds, 0), act::call([this] { removeFromParent(); })}));
}
