/*
 * Fills a test screen with the same Burmese samples drawn in two ways, for comparison by eye.
 * Build puts the unshaped side on a layer of the canvas, using PlainGlyphs elements at fixed
 * places, and then the shaped side into the document, using ordinary labels in a column. Both
 * sides read the Samples table, and each looks up the state of its own font only to log warnings;
 * the elements are added whatever that state is.
 */
#include "screens/diagnostics/myanmar_shaping_test.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/fonts.hpp"
#include "engine/ui/label.hpp"

namespace quendari::MyanmarShapingTest {
namespace {

struct Sample {
    const char* text;
    const char* note; ///< What the text exercises.
};

constexpr Sample Samples[] = {
    {"ကြွမ်ဒါရီ", "ြ — ရစ်ဆွဲ"},        {"မန္တလေး", "န္တ — ဗျည်းထပ် + ေ"},  {"မင်္ဂလာဒုံ", "င်္ — ကင်းစီး"},
    {"ကျောက်ဖြူ", "ျ + ေ + ြ"},     {"မောင်မောင်", "ော — ရှေ့ရောက် သရ"}, {"တနင်္သာရီ", "ကင်းစီး + ာ"},
    {"မြစ်ကြီးနား", "ြ နှစ်ကြိမ်"},     {"ရန်ကုန်", "ရိုးရိုး — အမြဲ မှန်သင့်"},    {"ပြင်ဦးလွင်", "ြ + ွ"},
    {"၁၂၃ သိန်း ကျပ်", "ဂဏန်း + စာ"},
};

constexpr Colour Background{0.08f, 0.09f, 0.1f};
constexpr Colour NoteInk{0.55f, 0.58f, 0.56f};
constexpr float HeaderSize = 34;
constexpr float SampleSize = 40;
constexpr float NoteSize = 20;

/// One glyph for each code point, in the order they are stored. Named "T_" and its text.
class PlainGlyphs : public ui::Fluent<PlainGlyphs> {
public:
    // The line is laid out once, here, with shaping turned off; DrawContent only places the
    // finished layout, so text and size are fixed for the element's lifetime.
    PlainGlyphs(std::string_view text, float size, Colour colour) : _colour(colour) {
        Name(Cat("T_", text));
        _line.SetText(text, {.size = size, .shaped = false});
        _line.Arrange({});
    }

private:
    void DrawContent(gfx::Canvas& canvas) override {
        canvas.DrawText(_line, {0, (Bounds().height - _line.Bounds().height) / 2}, _colour);
    }

    gfx::TextLayout _line;
    Colour _colour;
};

using FileState = gfx::Fonts::FileState;

FileState StateOf(gfx::Face face) {
    return gfx::Fonts::Shared().State(face);
}

void BuildPlainSide(ui::Element& root) {
    // Without its own file the plain side borrows the shaped side's font, as a label keeps the default one.
    if (StateOf(gfx::Face::MyanmarPlain) == FileState::Missing)
        Log::Warning("Fonts/MyanmarFont မတွေ့ပါ — Quendari → မြန်မာ Font ပြင်ဆင်ရန် ကို အရင် နှိပ်ပါ။");
    root.Add(
        ui::Make<PlainGlyphs>("Plain glyph text  (ယခု သုံးနေသည်)", HeaderSize, Colour{1, 0.8f, 0.4f}).Place(3, 3, 44, 7));
    for (int i = 0; i < Count(Samples); ++i) {
        // The tenth sample starts at 12 + 8.2 × 9 = 85.8 and ends at 92.8, so the table just fits
        // into a height of 100. An eleventh would run from 94 to 101, so a longer table needs a
        // smaller step.
        const float top = 12 + 8.2f * i;
        root.Add(ui::Make<PlainGlyphs>(Samples[i].text, SampleSize, Colour::White).Place(3, top, 27, 7),
                 ui::Make<PlainGlyphs>(Samples[i].note, NoteSize, NoteInk).Place(30, top, 17, 7));
    }
}

/// A font that is there but is no font cannot be bound to a label, which each label says for itself.
ui::Label& Shaped(std::string text, float size, Colour colour, FileState font) {
    // Runs once for each label: the heading and two labels for each of ten samples give 21
    // warnings. A missing file is reported once instead, by BuildShapedSide.
    if (font == FileState::NoFont)
        Log::Warning(Cat("Interface font ချိတ်၍ မရပါ: ", gfx::Fonts::Path(gfx::Face::Myanmar), " is no font"));
    return ui::Make<ui::Label>(std::move(text)).FontSize(size).TextColour(colour);
}

void BuildShapedSide(ui::Element& document) {
    const FileState font = StateOf(gfx::Face::Myanmar);
    if (font == FileState::Missing) Log::Warning("Fonts/MyanmarFontUi မတွေ့ပါ — Editor menu ကနေ စမ်းသပ်မှုကို ပြန်ဆောက်ပါ။");
    auto& column = ui::Make().Place(50, 0, 50, 100).Padding(18, 0, 0, 24).AddTo(document);
    column.Add(Shaped("Interface text (shaped)", HeaderSize, {0.5f, 0.9f, 0.6f}, font).MarginBottom(14));
    for (const Sample& sample : Samples)
        column.Add(ui::Make().Row().Height(56).Add(
            Shaped(sample.text, SampleSize, Colour::White, font).Width(ui::Percent(56)),
            Shaped(sample.note, NoteSize, NoteInk, font).TextAlign(ui::Anchor::MiddleLeft)));
}

} // namespace

void Build(ui::Element& canvas, ui::Element* document) {
    canvas.Clear();
    auto& layer = ui::Make().Name("ShapingTestCanvas").Fill().AddTo(canvas);
    layer.Add(ui::Make().Name("Bg").Fill().Background(Background));
    BuildPlainSide(layer);
    // Tested only after the plain side is built, so that side is there even without a document.
    if (!document)
        return Log::Error("ဤ စမ်းသပ်မှု မျက်နှာပြင်တွင် interface document မရှိပါ — Editor menu ကနေ စမ်းသပ်မှုကို ပြန်ဆောက်ပါ။");
    // When both are one element it was already cleared above, and clearing it again would remove
    // the plain side just built.
    if (document != &canvas) document->Clear();
    BuildShapedSide(*document);
}

} // namespace quendari::MyanmarShapingTest
