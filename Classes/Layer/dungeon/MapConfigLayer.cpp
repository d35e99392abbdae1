/*
 * Shows a form with one row for each generator setting and passes on what was typed when
 * "generate" is chosen. init fills configValues from the store or the defaults and tags each row
 * with its index; entry and focusAt find the rows again by that tag. Edits live only in the text
 * fields until generate reads them, stores the numbers and calls onGenerate, so configValues keeps
 * the values from the opening of the screen. "back" closes without storing.
 */
#include "Layer/dungeon/MapConfigLayer.h"

#include <array>
#include <charconv>

#include <fmt/printf.h>

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 50;
constexpr float kFontSize = 30;
constexpr float kMenuY = 100;
constexpr float kMenuGap = 100;
constexpr char kStepPlaceholder[] = "step count of extending %d";

// The position here is the index used in defaults, configValues, the row tags and the values
// handed out, and the names are the storage keys. Index 6 is also read directly as the number of
// step fields, so a new order has to be carried through all of these.
const std::array<std::string, MapConfigLayer::kSettingCount> kSettingNames{
    "MinMapXSize",   "MaxMapXSize",        "MinMapYSize",
    "MaxMapYSize",   "BasicTurningChance", "IncreasingTurningChance",
    "ExtendingTime", "ExtendingStepMin",   "ExtendingStepMax"};

/// Built on the first opening of the screen.
const std::map<int, int>& defaults() {
    static const std::map<int, int> values{{0, 50}, {1, 50}, {2, 50}, {3, 50}, {4, 20},
                                           {5, 10}, {6, 5},  {7, 30}, {8, 50}};
    return values;
}

/// A leading decimal integer, as a C library reads one; 0 when the text has none.
int leadingInteger(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return 0;
    // from_chars accepts a minus sign but no plus. " +12ab" gives 12 and "-5" gives -5; a number
    // too large for int leaves value at 0.
    if (text[start] == '+') ++start;
    int value = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
}

EditBox* textField(const std::string& placeholder, const char* font) {
    const float width = windowSize().width * 0.6f;
    auto* field = make<EditBox>(Size{width, kRowHeight}, nullptr);
    field->setPlaceholder(placeholder);
    field->setFont(font, kFontSize);
    field->setCentred(true);
    return field;
}

}  // namespace

// A row

MapConfigEntry* MapConfigEntry::create(std::string name) {
    auto* entry = make<MapConfigEntry>();
    return entry->init(std::move(name)) ? entry : nullptr;
}

bool MapConfigEntry::init(std::string text) {
    const float width = windowSize().width;
    name = std::move(text);
    setContentSize({width, kRowHeight});
    // A long name shrinks into its third of the row rather than wrap into the next one.
    nameLabel = place(this, Label::createWithSystemFont(name, Label::kDefaultFont, kFontSize), {0, kRowHeight / 2},
                      anchor::kLeft);
    // In a window 640 wide the name gets 192 and the field on the right 384, which leaves a gap of
    // 64. A name 240 wide is scaled by 0.8.
    const float nameWidth = width * 0.3f;
    if (widthOf(nameLabel) > nameWidth) nameLabel->setScale(nameWidth / widthOf(nameLabel));
    // An unknown font name, as this one is, falls back to the default font.
    valueField = place(this, textField(name, "Helvitica"), {width, kRowHeight / 2}, anchor::kRight);
    valueField->setDelegate(this);
    return true;
}

void MapConfigEntry::setValue(int newValue) {
    value = newValue;
    valueField->setText(std::to_string(newValue));
}

bool MapConfigEntry::onTextFieldInsertText(EditBox* field, const char*, std::size_t) {
    // The index comes from the tag that MapConfigLayer::init sets after creating the row: tag 80
    // means setting 3.
    if (listener) listener(getTag() - MapConfigLayer::kFirstEntryTag, leadingInteger(field->getText()));
    return false;
}

// The screen

MapConfigLayer* MapConfigLayer::create() {
    auto* screen = make<MapConfigLayer>();
    return screen->init() ? screen : nullptr;
}

// An index outside 0 to 8 throws std::out_of_range; a negative one does too, as the cast makes it
// huge.
const std::string& MapConfigLayer::settingName(int index) { return kSettingNames.at(static_cast<std::size_t>(index)); }

int MapConfigLayer::storedValue(int index) {
    const int stored = kStoredSettings.get(settingName(index));
    // An IncreasingTurningChance saved as 0 is therefore shown as 10 at the next opening.
    return stored != 0 ? stored : defaults().at(index);
}

bool MapConfigLayer::init() {
    const Size window = windowSize();
    place(this, dimmer(255), {});
    for (int index = 0; index < kSettingCount; ++index) configValues[index] = storedValue(index);

    for (int index = 0; index < kSettingCount; ++index) {
        auto* row = place(this, MapConfigEntry::create(settingName(index)),
                          {0, window.height - kRowHeight * static_cast<float>(index + 1)}, anchor::kBottomLeft);
        row->setTag(kFirstEntryTag + index);
        row->setValue(configValues[index]);
        // Ends as the lower edge of the last row, from which the step fields continue. In a window
        // 1136 high the first row sits at 1086 and the ninth at 686.
        entriesBottom = row->getPositionY();
    }

    auto* back = MenuItemLabel::create("back", [this] { removeFromParent(); });
    auto* start = MenuItemLabel::create("generate", [this] { generate(); });
    auto* menu = place(this, Menu::create({back, start}), {window.width / 2, kMenuY});
    menu->alignItemsHorizontally(kMenuGap);

    TouchListener* listener = addTouchListener(true);
    // The touch has to be claimed here for its end to be reported to the next handler.
    listener->began = [](const Touch&) { return true; };
    listener->ended = [this](const Touch& touch) { focusAt(touch.location); };
    return true;
}

MapConfigEntry* MapConfigLayer::entry(int index) const {
    return dynamic_cast<MapConfigEntry*>(getChildByTag(kFirstEntryTag + index));
}

void MapConfigLayer::focusAt(Vec2 point) {
    // The rows' boxes are in this layer's coordinates, so the touch is brought into them first.
    const Vec2 local = convertToNodeSpace(point);
    for (int index = 0; index < kSettingCount; ++index) {
        MapConfigEntry* row = entry(index);
        if (!row) continue;
        row->getBoundingBox().contains(local) ? row->valueField->beginEditing() : row->valueField->endEditing();
    }
    // Uses the same count as setUpUIForExtendingTime; with the default 5 the tags run from 888 to
    // 892. Fields that were not built are skipped.
    for (int step = 0; step < configValues[6]; ++step) {
        auto* field = dynamic_cast<EditBox*>(getChildByTag(kFirstStepFieldTag + step));
        if (field) field->getBoundingBox().contains(local) ? field->beginEditing() : field->endEditing();
    }
}

void MapConfigLayer::generate() {
    if (onGenerate) {
        Values values;
        for (int index = 0; index < kSettingCount; ++index) {
            const MapConfigEntry* row = entry(index);
            // Read from the text because typing does not update row->value. An empty field, like a
            // missing row, counts as 0.
            const int value = row ? leadingInteger(row->valueField->getText()) : 0;
            values[index] = {value};
            kStoredSettings.set(settingName(index), value);
        }
        onGenerate(values);
    }
    removeFromParent();
}

void MapConfigLayer::setUpUIForExtendingTime() {
    const float width = windowSize().width;
    // Counts from 1 for the placeholder and the offset, so the first field lies one row below the
    // settings, while its tag starts from 0.
    for (int count = 1; count <= configValues[6]; ++count) {
        auto* field = place(this, textField(fmt::sprintf(kStepPlaceholder, count), Label::kDefaultFont),
                            {width, entriesBottom - kRowHeight * static_cast<float>(count)}, anchor::kBottomRight);
        field->setTag(kFirstStepFieldTag + count - 1);
    }
}
