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
constexpr std::string_view PictureName = "picture";

using Faults = std::vector<std::string>;

Rect OwnBox(const ui::Element& element) {
    return {0, 0, element.Bounds().width, element.Bounds().height};
}

bool Outside(const Rect& text, const Rect& room) {
    return text.x < room.x || text.y < room.y || text.Right() > room.Right() || text.Bottom() > room.Bottom();
}

bool Outside(const Rect& text, const ui::Element& element) {
    return Outside(text, OwnBox(element).Inflated(Tolerance));
}

/// A label's lines, less the part of their height that few glyphs reach, in the label's coordinates.
Rect TextBox(ui::Label& label) {
    const Rect lines = label.Lines().Bounds();
    const float leading = label.Lines().Style().size * LeadingEm;
    const Vec2 origin = label.LinesOrigin();
    return {origin.x + lines.x, origin.y + lines.y + leading, lines.width, lines.height - 2 * leading};
}

Rect ToParent(const ui::Element& element, const Rect& rect) {
    return (element.Parent()->WorldTransform().Inverse() * element.WorldTransform()).Bounds(rect);
}

/// What the clips on the way leave of a label's text, in the coordinates of the label or one of its ancestors.
Rect TextWithin(ui::Label& label, const ui::Element& outer) {
    Rect text = TextBox(label);
    for (const ui::Element* element = &label; element != &outer; element = element->Parent()) {
        if (element->GetStyle().clip) text = text.Intersection(OwnBox(*element));
        if (text.IsEmpty()) return {};
        text = ToParent(*element, text);
    }
    return text;
}

bool RunsOutOf(ui::Label& label, const ui::Element& outer) {
    const Rect text = TextWithin(label, outer);
    return !text.IsEmpty() && Outside(text, outer);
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

/// A picture shows each of its texts whole: within the room inside the text's padding, so that it spills over no
/// fill and no neighbour, and within every clip up to the picture's own edge.
void AuditPictureLabel(ui::Label& label, const ui::Element& picture, Faults& faults) {
    Rect text = TextBox(label);
    if (Outside(text, label.ContentRect().Inflated(Tolerance)))
        faults.push_back(Cat("'", label.GetText(), "' runs out of its box in a picture"));
    for (const ui::Element* element = &label; element != &picture;) {
        text = ToParent(*element, text);
        element = element->Parent();
        if ((element->GetStyle().clip || element == &picture) && Outside(text, *element)) {
            faults.push_back(Cat("'", label.GetText(), "' is cut off in a picture"));
            return;
        }
    }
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
        if (element.GetName() == PictureName)
            VisitShown(element, [&](ui::Element& inside) {
                if (auto* label = dynamic_cast<ui::Label*>(&inside); label && !label->GetText().empty())
                    AuditPictureLabel(*label, element, faults);
            });
    });
}

std::vector<std::string> ElidedTexts(ui::ScreenPanel& screen) {
    return Gather(screen, [](ui::Element& element, Faults& elided) {
        if (auto* label = dynamic_cast<ui::Label*>(&element); label && label->Lines().IsElided())
            elided.push_back(label->GetText());
    });
}

} // namespace quendari
