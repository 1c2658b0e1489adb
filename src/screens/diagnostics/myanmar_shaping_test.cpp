#include "screens/diagnostics/myanmar_shaping_test.hpp"

#include "base/text.hpp"
#include "engine/gfx/canvas.hpp"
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

void BuildPlainSide(ui::Element& root) {
    root.Add(
        ui::Make<PlainGlyphs>("Plain glyph text  (ယခု သုံးနေသည်)", HeaderSize, Colour{1, 0.8f, 0.4f}).Place(3, 3, 44, 7));
    for (int i = 0; i < Count(Samples); ++i) {
        const float top = 12 + 8.2f * i;
        root.Add(ui::Make<PlainGlyphs>(Samples[i].text, SampleSize, Colour::White).Place(3, top, 27, 7),
                 ui::Make<PlainGlyphs>(Samples[i].note, NoteSize, NoteInk).Place(30, top, 17, 7));
    }
}

ui::Label& Shaped(std::string text, float size, Colour colour) {
    return ui::Make<ui::Label>(std::move(text)).FontSize(size).TextColour(colour);
}

void BuildShapedSide(ui::Element& root) {
    auto& column = ui::Make().Place(50, 0, 50, 100).Padding(18, 0, 0, 24).AddTo(root);
    column.Add(Shaped("Interface text (shaped)", HeaderSize, {0.5f, 0.9f, 0.6f}).MarginBottom(14));
    for (const Sample& sample : Samples)
        column.Add(
            ui::Make().Row().Height(56).Add(Shaped(sample.text, SampleSize, Colour::White).Width(ui::Percent(56)),
                                            Shaped(sample.note, NoteSize, NoteInk).TextAlign(ui::Anchor::MiddleLeft)));
}

} // namespace

void Build(ui::Element& root) {
    root.Clear();
    auto& canvas = ui::Make().Name("ShapingTestCanvas").Fill().AddTo(root);
    canvas.Add(ui::Make().Name("Bg").Fill().Background(Background));
    canvas.With(BuildPlainSide).With(BuildShapedSide);
}

} // namespace quendari::MyanmarShapingTest
