#include "support/engine/screen_audit.hpp"

#include "base/text.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/screen_panel.hpp"
#include "engine/ui/text_field.hpp"

namespace quendari {

namespace {

/// The part of a line's height, above and below, that few glyphs reach.
constexpr float LeadingEm = 0.3f;
constexpr float Tolerance = 1;

using Faults = std::vector<std::string>;

Rect OwnBox(const ui::Element& element) {
    return {0, 0, element.Bounds().width, element.Bounds().height};
}

/// What the clips on the way leave of a label's text, in the coordinates of the label or one of its ancestors.
Rect TextWithin(ui::Label& label, const ui::Element& outer) {
    const Rect lines = label.Lines().Bounds();
    const float leading = label.Lines().Style().size * LeadingEm;
    const Vec2 origin = label.LinesOrigin();
    Rect text{origin.x + lines.x, origin.y + lines.y + leading, lines.width, lines.height - 2 * leading};
    for (const ui::Element* element = &label; element != &outer; element = element->Parent()) {
        if (element->GetStyle().clip) text = text.Intersection(OwnBox(*element));
        if (text.IsEmpty()) return {};
        text = (element->Parent()->WorldTransform().Inverse() * element->WorldTransform()).Bounds(text);
    }
    return text;
}

bool RunsOutOf(ui::Label& label, const ui::Element& outer) {
    const Rect text = TextWithin(label, outer);
    const Rect room = OwnBox(outer).Inflated(Tolerance);
    return !text.IsEmpty() &&
           (text.x < room.x || text.y < room.y || text.Right() > room.Right() || text.Bottom() > room.Bottom());
}

void AuditGlyphs(const gfx::TextLayout& lines, const std::string& text, Faults& faults) {
    if (lines.HasMissingGlyph()) faults.push_back(Cat("missing glyph in '", text, "'"));
    if (lines.HasDottedCircle()) faults.push_back(Cat("dotted circle in '", text, "'"));
}

void AuditLabel(ui::Label& label, Faults& faults) {
    AuditGlyphs(label.Lines(), label.GetText(), faults);
    if (const ui::Button* button = label.Closest<ui::Button>(); button && RunsOutOf(label, *button))
        faults.push_back(Cat("'", label.GetText(), "' runs out of its button"));
    if (RunsOutOf(label, label.GetPanel()->Root()))
        faults.push_back(Cat("'", label.GetText(), "' runs off the canvas"));
}

/// Calls `visit` on every element that shows, parents before children.
template <class Visit>
void VisitShown(ui::Element& element, const Visit& visit) {
    if (!element.IsShown() || element.GetAppearance().opacity <= 0) return;
    visit(element);
    for (ui::Element* child : element.Children()) VisitShown(*child, visit);
}

/// Lays every panel out, and gathers what `look` finds in what shows.
template <class Look>
Faults Gather(ui::ScreenPanel& screen, const Look& look) {
    Faults found;
    for (ui::Panel* panel : screen.Panels()) {
        panel->Layout();
        VisitShown(panel->Root(), [&](ui::Element& element) { look(element, found); });
    }
    return found;
}

} // namespace

std::vector<std::string> AuditScreen(ui::ScreenPanel& screen) {
    return Gather(screen, [](ui::Element& element, Faults& faults) {
        if (auto* label = dynamic_cast<ui::Label*>(&element); label && !label->GetText().empty())
            AuditLabel(*label, faults);
        if (const auto* field = dynamic_cast<ui::TextField*>(&element))
            AuditGlyphs(field->Line(), field->GetText(), faults);
    });
}

std::vector<std::string> ElidedTexts(ui::ScreenPanel& screen) {
    return Gather(screen, [](ui::Element& element, Faults& elided) {
        if (auto* label = dynamic_cast<ui::Label*>(&element); label && label->Lines().IsElided())
            elided.push_back(label->GetText());
    });
}

} // namespace quendari
