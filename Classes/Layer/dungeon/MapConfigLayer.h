#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"
#include "foundation/Setting.h"

namespace engine {
class Label;
}

/// One edited setting of the map settings screen: its name and a field with its value.
class MapConfigEntry : public engine::Node, public engine::EditBoxDelegate {
public:
    /// Told (setting index, value) as text is typed; nothing sets one.
    using Listener = std::function<void(int index, int value)>;

    static MapConfigEntry* create(std::string name);
    bool init(std::string name);
    /// Stores the value and shows it in the field.
    void setValue(int value);

    /// Tells the listener the value as it stood before the typing; the text always goes in.
    bool onTextFieldInsertText(engine::EditBox* field, const char* text, std::size_t length) override;

    std::string name;
    engine::Label* nameLabel = nullptr;
    engine::EditBox* valueField = nullptr;
    int value = 0;
    Listener listener;
};

/// A developer screen that edits nine settings of the floor generator, keeps them in the settings store and hands them
/// to its opener, which generates a floor from them.
class MapConfigLayer : public engine::Layer, public engine::EditBoxDelegate {
public:
    /// Setting index -> a list whose first element is the value.
    using Values = std::map<int, std::vector<int>>;

    static constexpr int kSettingCount = 9;
    static constexpr int kFirstEntryTag = 77;
    static constexpr int kFirstStepFieldTag = 888;

    static MapConfigLayer* create();
    bool init();
    /// Stores what the rows hold, hands it to `onGenerate`, and closes. Without a callback it only closes.
    void generate();
    /// One more field for each extending step; the screen's own set-up does not call it.
    void setUpUIForExtendingTime();  ///< The game never calls it.
    /// Every typed text goes in.
    bool onTextFieldInsertText(engine::EditBox*, const char*, std::size_t) override { return false; }

    /// Each setting is stored under its name.
    static constexpr SettingFamily<int> kStoredSettings{"MapConfigure", 0, Flush::Now};

    /// The stored value of a setting, or its default when none (or 0) is stored.
    static int storedValue(int index);
    static const std::string& settingName(int index);

    std::function<void(const Values&)> onGenerate;
    std::map<int, int> configValues;
    float entriesBottom = 0;

private:
    MapConfigEntry* entry(int index) const;
    /// The rows and step fields under the point start editing; every other one stops.
    void focusAt(engine::Vec2 point);
};
