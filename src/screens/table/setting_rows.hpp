#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quendari {

class Comfort;
class DisplayOptions;
class FeedbackSettings;
class Haptics;

namespace ui {
class Element;
}

/// The rows that the table's settings sheet and the menu's have in common. A row applies and saves its setting, and
/// then calls `redraw`, which builds the sheet again. A change of a board row calls `changed` in between: the menu
/// saves all of its settings there, so that its other choices are kept with the new one.
class SettingRows {
public:
    struct Settings {
        DisplayOptions& display;
        Comfort& comfort;
        FeedbackSettings& feedback;
        Haptics& haptics;
    };

    SettingRows(Settings settings, std::function<void()> redraw, std::function<void()> changed = {})
        : _settings(settings), _redraw(std::move(redraw)), _changed(std::move(changed)) {}

    /// A sheet's body: two equal columns side by side.
    static ui::Element& Columns(ui::Element& left, ui::Element& right, float paddingBottom);
    /// An empty column under its heading.
    static ui::Element& BoardColumn();
    static ui::Element& SoundAndTextColumn();

    /// Board view, effects, animation and speed.
    void AddBoardRows(ui::Element& column, bool is3D, std::function<void(bool threeD)> setView) const;
    /// Sound, music, vibration where the device has it, and text size.
    void AddSoundAndTextRows(ui::Element& column, std::string soundDetail = {}, std::string musicDetail = {}) const;

    ui::Element& Picker(const std::vector<std::string>& labels, int selected, float width, float fontSize,
                        std::function<void(int)> pick) const;
    ui::Element& Toggle(bool on, std::function<void(bool)> set, bool enabled = true) const;

private:
    ui::Element& EffectsRow(bool is3D) const;
    ui::Element& AnimationRow() const;
    ui::Element& SpeedRow() const;
    ui::Element& VibrationRow() const;
    ui::Element& TextSizeRow() const;

    /// `apply` followed by `changed`.
    template <typename Value>
    std::function<void(Value)> ThenChanged(std::function<void(Value)> apply) const;

    Settings _settings;
    std::function<void()> _redraw;
    std::function<void()> _changed;
};

} // namespace quendari
