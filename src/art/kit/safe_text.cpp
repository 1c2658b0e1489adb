/*
 * Decides whether a text is worth laying out at the width it is offered, and logs the request when
 * tracing is on; SafeText::DoMeasure asks here first and answers an empty size on a skip.
 */
#include "art/kit/safe_text.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "base/utf8.hpp"

namespace quendari::SafeMeasure {
namespace {

// The mode's number picks the name, so ModeNames must keep the order of the enum.
std::string Describe(float length, ui::MeasureMode mode) {
    constexpr const char* ModeNames[] = {"Undefined", "Exactly", "AtMost"};
    return Cat(Fixed(length, 1), ' ', ModeNames[static_cast<int>(mode)]);
}

void Trace(const ui::Label& label, const std::string& width, const std::string& height) {
    constexpr int ShownUnits = 24;
    const std::string_view text = label.GetText().empty() ? "<empty>" : Utf8::Utf16Prefix(label.GetText(), ShownUnits);
    Log::Write(Log::Level::Info, Cat("[MEASURE] ", label.TypeName(), " '", text, "' w=", width, " h=", height,
                                     " ws=", label.GetTextStyle().wrap ? "Normal" : "NoWrap"));
}

} // namespace

bool ShouldSkip(const ui::Label& label, float width, ui::MeasureMode widthMode, float height,
                ui::MeasureMode heightMode) {
    // Comes before the decision, so skipped requests are logged too.
    if (TraceEnabled) Trace(label, Describe(width, widthMode), Describe(height, heightMode));
    // NaN needs its own test, since NaN < 1 is false. An Undefined width sets no limit and is
    // measured whatever its number.
    return widthMode != ui::MeasureMode::Undefined && (std::isnan(width) || width < 1) && label.GetTextStyle().wrap;
}

} // namespace quendari::SafeMeasure
