/*
 * Shows the latest event as one strip: a stripe in the actor's colour, the actor's name and a line
 * of text. `ShowBanner` fills the strip from the match state and restarts the short entrance,
 * while `ScaleText` fits it to the board's size. The strip is built once, fully transparent, and
 * becomes visible with the first event.
 */
#include "screens/table/banner.hpp"

#include "art/kit/motion.hpp"
#include "art/kit/ui.hpp"
#include "core/match/match.hpp"
#include "screens/table/table_texts.hpp"

namespace quendari {

Banner::Banner(ui::Element& parent, const Match& match, Scheduler& scheduler) : _match(match), _tasks(scheduler) {
    auto& lines = Ui::Grow(Ui::Col()).JustifyContent(ui::Justify::Centre).Padding(8, 12);
    lines.Add(MakeLabel("", 13, Design::InkSoft).Ellipsis().StoreIn(_actor),
              MakeLabel("", 17, Design::Ink).Wrap().StoreIn(_text));
    _root = Ui::Row(ui::Align::Stretch)
                .Name("banner")
                .Width(ui::Percent(92))
                .MinHeight(58)
                .NoShrink()

                .Background(Colour::White)
                .Radius(Design::RadiusMd)
                .Border(1, Design::TileLine)
                .Clip()
                .Opacity(0)
                .Add(ui::Make().Background(Design::Gold).Width(6).NoShrink().StoreIn(_stripe), lines)
                .With(Motion::Inert)
                .AddTo(parent);
}

void Banner::ShowBanner(const LogEntry& event, std::string overrideText) {
    const GameState& state = _match.State();
    // An event without a valid player leaves this null, and the strip then takes gold and a fixed
    // name.
    const PlayerState* actor = state.HasPlayer(event.player) ? &state.players[event.player] : nullptr;
    _stripe->Background(actor ? Colour::Parse(actor->colorHex).value_or(Design::Gold) : Design::Gold);
    _actor->Text(actor ? actor->name : "Quendari");
    _text->Text(overrideText.empty() ? BannerText(event, state) : std::move(overrideText));
    // A pop-in that still runs would go on setting the opacity and offset alongside the new one.
    _tasks.Cancel();
    _tasks.Start(PopIn());
}

void Banner::ScaleText(const BoardScale& scale) {
    const float size = scale.Share(0.021f, 11, 18);
    _root->MarginTop(scale.CentreGap());
    _text->FontSize(size);
    _actor->FontSize(0.78f * size);
}

Task Banner::PopIn() {
    constexpr float Duration = 0.18f;
    for (float t = 0; t < Duration; t += co_await NextFrame())
        _root->Opacity(Lerp(0.25f, 1.0f, t / Duration)).Translate(0, Lerp(6.0f, 0.0f, t / Duration));
    // The loop ends without a pose at its full duration, so the last step is set here.
    _root->Opacity(1).Translate(0, 0);
}

} // namespace quendari
