/*
 * Builds the kit's buttons, pickers, switches and setting rows, most of them from a bare button
 * dressed by shared style functions. State such as the selected segment or the current step is a
 * parameter, read while the control is built. A click only runs the caller's action, and nothing
 * here repaints the control for the new state. Hover colours are the exception, as they change
 * through pointer handlers.
 */
#include "art/kit/ui.hpp"

#include "core/data/loc.hpp"

#include <algorithm>

namespace quendari::Ui {
namespace {

using ui::Side;

constexpr float HoverLightening = 0.14f;
constexpr float Outline = 1.5f;

/// An icon and a label side by side in the middle of a button. Without a label the icon stands alone.
SafeButton& AddIconLabel(SafeButton& button, Icon& icon, float gap, SafeLabel& label) {
    // The icon goes in first, and the empty-label case returns before the margin is set, so a lone
    // icon stays centred. The label ignores the pointer to leave presses to the button.
    button.Row().CentreChildren().Add(icon);
    if (label.GetText().empty()) return button;
    icon.MarginRight(gap);
    return button.Add(label.IgnorePointer());
}

SafeButton& Segment(const std::string& label, IconKind icon, bool on, float fontSize, Action onClick) {
    auto& segment = Grow(BareButton(std::move(onClick))).With(Selected, on, Outline);
    segment.FontSize(fontSize).Bold(on).Padding(0, 4).Wrap(false).Clip();
    // Without an icon the text sits on the button itself and takes the colour that Selected has
    // set. With one, the label is an element of its own, so the same two colours are worked out
    // again as `ink`.
    if (icon == IconKind::None) return segment.Text(label);
    const Colour ink = on ? Design::GoldBright : Design::TextMuted;
    return AddIconLabel(segment, MakeIcon(icon, 1.2f * fontSize, ink), 0.4f * fontSize, Text(label, fontSize, ink));
}

// Steps count from 0 and are shown from 1. With `current` at 2, discs 0 and 1 hold a tick, disc 2
// is solid gold with the number 3, and later discs are slate with muted numbers.
ui::Element& StepDisc(int step, int current) {
    const Colour face = step == current ? Design::Gold : step < current ? Design::GoldTint(0.22f) : Design::Slate;
    auto& disc = Disc(34, face).MarginRight(8).Border(Outline, step <= current ? Design::Gold : Design::Divider);
    if (step < current) return disc.Add(MakeIcon(IconKind::Check, 16, Design::Gold));
    const Colour ink = step == current ? Design::Ink : Design::TextMuted;
    return disc.Add(Text(Loc::Number(step + 1), Design::TextBody, ink).Bold().Centre().IgnorePointer());
}

SafeButton& StepButton(const std::string& label, int step, int current, Action onClick) {
    const Colour ink = step == current ? Design::GoldBright : step < current ? Design::TextOnDark : Design::TextMuted;
    return BareButton(std::move(onClick))
        .Row()
        .CentreChildren()
        .NoShrink()
        .Height(Design::TouchMin)
        .Radius(Design::TouchMin / 2)
        .Padding(0, 12, 0, 4)
        .Background(step == current ? Design::GoldTint(0.14f) : Colour::Clear)
        .Add(StepDisc(step, current), Text(label, Design::TextBody, ink, step == current).IgnorePointer());
}

// Grows to share the spare width between the steps, but never gets narrower than 16.
ui::Element& StepConnector(bool reached) {
    return Grow(ui::Make()).Background(reached ? Design::GoldSoft : Design::Divider).Height(2).MarginX(8).MinWidth(16);
}

} // namespace

TonePalette ToneColours(Tone tone) {
    using namespace Design;
    switch (tone) {
    case Tone::Primary: return {Gold, GoldBright, Ink, Colour::Clear};
    case Tone::Positive: return {Jade, JadeBright, Colour::White, Colour::Clear};
    case Tone::Ghost: return {GoldTint(0), GoldTint(0.12f), Gold, GoldSoft};
    case Tone::Danger: return {Lacquer, Lightened(Lacquer, HoverLightening), Colour::White, Colour::Clear};
    // Leaves the switch, so that Secondary and any value without a case share the return below.
    case Tone::Secondary: break;
    }
    return {Slate, SlateHover, TextOnDark, Colour::Clear};
}

ui::Element& StyleButton(ui::Element& button, Tone tone, float height, std::optional<Colour> tint) {
    // A tint replaces the whole palette and brings white text with it. The tone then still decides
    // the edges and the weight of the text.
    const TonePalette colours =
        tint ? TonePalette{*tint, Design::Lightened(*tint, HoverLightening), Colour::White} : ToneColours(tone);
    button.Radius(std::min(0.26f * height, Design::RadiusLg)).NoMargin().Height(height).NoShrink();
    Hover(button, colours.face, colours.hover).TextColour(colours.text);
    // A plain ghost button ends here with a flat outline and never gets the bevel or its press
    // handlers. A tinted one goes on and is bevelled like the rest.
    if (tone == Tone::Ghost && !tint)
        return button.Border(Outline, colours.border).Transition(Design::MotionFast, ui::Animated::Background);

    // The old border is cleared first, because Bevel then sets only the top and bottom edges. In
    // the other order its edges would be wiped out.
    Design::Bevel(button.Border(0, Colour::Clear), colours.face);
    if (tone == Tone::Primary) button.BorderWidth(Side::Bottom, 4);
    return tone == Tone::Secondary || tone == Tone::Ghost ? button : button.Bold();
}

ui::Element& Hover(ui::Element& element, Colour normal, Colour hover) {
    // Whether the element is enabled is checked when the pointer enters, not when the handler is
    // attached. Leaving restores the normal colour without a check, so an element disabled under
    // the pointer does not keep its hover colour.
    return element.Background(normal)
        .OnPointerEnter([&element, hover] {
            if (element.IsEnabled()) element.Background(hover);
        })
        .OnPointerLeave([&element, normal] { element.Background(normal); });
}

ui::Element& Selected(ui::Element& element, bool on, float borderWidth) {
    return element.Border(borderWidth, on ? Design::Gold : Colour::Clear)
        .Background(on ? Design::GoldTint(0.16f) : Colour::Clear)
        .TextColour(on ? Design::GoldBright : Design::TextMuted);
}

ui::ScrollView& StyleScroller(ui::ScrollView& view) {
    view.Scroller().Width(8).Radius(4).Background(Colour::White.WithAlpha(0.04f));
    view.Thumb().Radius(4).Background(Design::GoldSoft);
    return view;
}

SafeButton& BareButton(Action onClick) {
    return ui::Make<SafeButton>(std::move(onClick));
}

SafeButton& Button(std::string label, Action onClick, Tone tone, float height, IconKind icon, float fontSize) {
    auto& button = BareButton(std::move(onClick)).With(StyleButton, tone, height, std::nullopt);
    // The side padding follows the height but stops at 12: a height of 50 gives 16, and a height
    // of 30 would give 9.6 and gets 12.
    button.FontSize(fontSize).Wrap(false).Padding(0, std::max(0.32f * height, 12.0f));
    if (icon == IconKind::None) return button.Text(std::move(label));
    const Colour ink = ToneColours(tone).text;
    return AddIconLabel(button, MakeIcon(icon, 1.25f * fontSize, ink), 0.5f * fontSize,
                        Text(std::move(label), fontSize, ink));
}

// The corner radius and the icon scale with `size`. The bottom edge's colour must come after
// Border, which colours all four sides.
SafeButton& IconButton(IconKind icon, Action onClick, float size, std::string tooltip, Colour ink) {
    return BareButton(std::move(onClick))
        .Tooltip(std::move(tooltip))
        .Size(size)
        .NoShrink()
        .CentreChildren()
        .Radius(0.28f * size)
        .Border(Outline, Design::GoldSoft)
        .BorderColour(Side::Bottom, Design::GoldDeep.WithAlpha(0.55f))
        .With(Design::Gloss)
        .With(Hover, Design::Slate, Design::SlateHover)
        .Transition(Design::MotionFast, ui::Animated::Background)
        .Add(MakeIcon(icon, 0.46f * size, ink));
}

ui::Element& Segmented(const std::vector<std::string>& labels, int selected, const Pick& pick, float height,
                       float fontSize, int disabled, const std::vector<IconKind>& icons) {
    auto& picker = Well(std::min(0.3f * height, 10.0f)).Row().Gap(2).Padding(3).Height(height).NoShrink();
    for (int i = 0; i < Count(labels); ++i) {
        // `icons` may be empty or shorter than `labels`; segments past its end show text alone.
        const IconKind icon = HasIndex(icons, i) ? icons[i] : IconKind::None;
        // Each segment holds its own copy of `pick`, since the click comes long after the caller's
        // reference may have ended.
        auto& segment = Segment(labels[i], icon, i == selected, fontSize, [pick, i] { pick(i); });
        segment.Radius(std::min(0.24f * height, Design::RadiusMd)).AddTo(picker);
        // The disabled segment is tested first, so it gets no hover even when it is not selected.
        // The selected one gets none either, because Hover would replace its gold background with
        // a clear one. An index outside the list, such as -1, disables nothing.
        if (i == disabled)
            segment.Enabled(false).Opacity(0.35f);
        else if (i != selected)
            Hover(segment, Colour::Clear, Colour::White.WithAlpha(0.06f));
    }
    return picker;
}

SafeButton& ToggleChip(std::string label, bool on, Action onClick, float height, float fontSize) {
    auto& chip = BareButton(std::move(onClick)).Height(height).Radius(height / 2).NoShrink().Padding(0, 0.3f * height);
    chip.Border(Outline, on ? Design::Gold : Design::Divider)
        .Background(on ? Design::GoldTint(0.16f) : Design::PanelRaised);
    auto& mark =
        MakeIcon(on ? IconKind::Check : IconKind::Plus, 1.05f * fontSize, on ? Design::Gold : Design::TextFaint);
    auto& text = Text(std::move(label), fontSize, on ? Design::GoldBright : Design::TextMuted, on);
    return AddIconLabel(chip, mark, 0.4f * fontSize, text);
}

SafeButton& Switch(bool on, Action onToggle, bool enabled) {
    // The track ignores the pointer, and the wider button around it takes the press, so the touch
    // area is larger than the drawing.
    auto& track = ui::Make().IgnorePointer().Size(60, 34).Radius(17).With(Design::Inset, 0.45f);
    track.Background(on ? Design::Jade : Design::WoodEdge).Border(1, on ? Design::JadeBright : Design::Divider);
    // Between its two borders the track is 58 wide. A stud of 26 with a gap of 3 therefore sits at
    // 3 when off and at 58 - 26 - 3 = 29 when on.
    track.Add(Design::Stud(26, on ? Design::GoldBright : Design::TextMuted).At(on ? 29 : 3, 3));
    auto& button = BareButton(std::move(onToggle)).Size(72, Design::TouchMin).NoShrink().CentreChildren().Add(track);
    return button.Enabled(enabled).Opacity(enabled ? 1 : 0.4f);
}

ui::Element& SettingRow(IconKind icon, std::string title, std::string detail) {
    // The words take all the spare width, which pushes a control added later to the far end of the
    // row.
    auto& words = Grow(Col()).MarginRight(12).Add(Text(std::move(title), Design::TextBody));
    if (!detail.empty()) words.Add(Text(std::move(detail), Design::TextCaption, Design::TextFaint).Wrap());
    return Row()
        .MinHeight(Design::TouchLg)
        .NoShrink()
        .Padding(4, 0)
        .Add(MakeIcon(icon, 24, Design::TextMuted).MarginRight(12), words);
}

ui::Element& SettingRow(IconKind icon, std::string title, std::string detail, ui::Element& control) {
    // Must run before the next line, which moves `title` away. A tooltip that the control already
    // has is kept.
    if (control.GetTooltip().empty()) control.Tooltip(title);
    return SettingRow(icon, std::move(title), std::move(detail)).Add(control);
}

ui::Element& Stepper(const std::vector<std::string>& steps, int current, const Pick& pick) {
    auto& row = Row().NoShrink();
    for (int step = 0; step < Count(steps); ++step) {
        // A connector belongs to the step after it, so the first step has none. With `current` at
        // 1 of three steps, the first line is reached and the second is not.
        if (step > 0) row.Add(StepConnector(step <= current));
        row.Add(StepButton(steps[step], step, current, [pick, step] { pick(step); }));
    }
    return row;
}

} // namespace quendari::Ui
