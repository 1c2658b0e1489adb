#pragma once

#include "art/kit/design.hpp"
#include "art/kit/icon.hpp"
#include "art/kit/safe_text.hpp"
#include "engine/ui/scroll_view.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quendari {

enum class Tone { Primary, Positive, Secondary, Ghost, Danger };

/// Whether a length is a finite number of at least one unit: worth laying out for.
bool IsUsable(float value);

/// A label with only its size and colour set.
SafeLabel& MakeLabel(std::string text, float size, Colour colour);

} // namespace quendari

/// The builders that every screen is assembled from. Each returns a new element that has no parent yet.
namespace quendari::Ui {

using Action = std::function<void()>;
using Pick = std::function<void(int)>;

// Layout and text.

SafeLabel& Text(std::string text, float size, Colour colour = Design::TextOnDark, bool bold = false, bool wrap = false);
ui::Element& Row(ui::Align align = ui::Align::Centre);
ui::Element& Col();
ui::Element& Gap(float width, float height = 0);
ui::Element& Divider(float marginY = 8);
/// A rule with a diamond in its middle.
ui::Element& OrnamentRule(ui::Length width, Colour colour);
ui::Element& Card(Colour background = Design::PanelRaised, float radius = Design::RadiusMd);
ui::Element& Well(float radius = Design::RadiusMd);
/// With `IconKind::None` a small diamond leads the title.
ui::Element& SectionHeader(IconKind icon, std::string title, std::string hint = {}, float size = Design::TextTitle);
SafeLabel& Badge(std::string text, Colour fill, Colour ink, float size = Design::TextCaption);
ui::Element& Progress(float value, float height = 8, Colour fill = Design::Gold);
/// A round plate around one child, such as an icon.
ui::Element& Disc(float size, Colour background);

/// Covers `parent` with the lattice ornament and a vignette of that strength.
void Backdrop(ui::Element& parent, float vignette = 0.6f);

/// Shares the free space by `grow` alone, whatever the element holds: `Grow(grow).Basis(0)`.
template <class T>
T& Grow(T& element, float grow = 1) {
    element.Grow(grow).Basis(0);
    return element;
}

// Controls. None keeps a state: the handler changes the setting and builds the control again.

struct TonePalette {
    Colour face;
    Colour hover;
    Colour text;
    Colour border;
};

TonePalette ToneColours(Tone tone);

/// A `tint` takes the place of the tone's face, under white text.
ui::Element& StyleButton(ui::Element& button, Tone tone, float height = Design::TouchMin,
                         std::optional<Colour> tint = {});
ui::Element& Hover(ui::Element& element, Colour normal, Colour hover);
/// Marks one of several choices.
ui::Element& Selected(ui::Element& element, bool on, float borderWidth = 1.5f);
/// Gives a scroll view's bar the game's look.
ui::ScrollView& StyleScroller(ui::ScrollView& view);

/// A button with no look of its own.
SafeButton& BareButton(Action onClick);
SafeButton& Button(std::string label, Action onClick, Tone tone = Tone::Secondary, float height = Design::TouchMin,
                   IconKind icon = IconKind::None, float fontSize = Design::TextTitle);
SafeButton& IconButton(IconKind icon, Action onClick, float size = Design::TouchMin, std::string tooltip = {},
                       Colour ink = Design::TextOnDark);
/// `selected` and `disabled` are indices, or -1.
ui::Element& Segmented(const std::vector<std::string>& labels, int selected, const Pick& pick,
                       float height = Design::TouchMin, float fontSize = Design::TextBody, int disabled = -1,
                       const std::vector<IconKind>& icons = {});
SafeButton& ToggleChip(std::string label, bool on, Action onClick, float height = Design::TouchMin,
                       float fontSize = Design::TextLabel);
SafeButton& Switch(bool on, Action onToggle, bool enabled = true);
/// A line of a settings sheet. The title becomes the tooltip of a control that has none.
ui::Element& SettingRow(IconKind icon, std::string title, std::string detail, ui::Element& control);
ui::Element& SettingRow(IconKind icon, std::string title, std::string detail);
/// Every step can be clicked; `pick` decides which it accepts.
ui::Element& Stepper(const std::vector<std::string>& steps, int current, const Pick& pick);

/// Drops a paper strip into `root` for `shownFor` seconds. A second toast is drawn over the first.
void Toast(ui::Element& root, IconKind icon, std::string message, Colour accent = Design::Gold, float shownFor = 2.2f,
           float top = 28);

} // namespace quendari::Ui
