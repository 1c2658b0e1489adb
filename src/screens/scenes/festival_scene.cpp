/*
 * Announces a festival on a panel while small bits pass behind it. PlayFestivalScene settles
 * whether to play and at which length, builds a FestivalScene on the cinematics layer and awaits
 * RunScene, which calls Render with the scene clock. The constructor makes the elements and draws
 * the random values once. Render then derives position, opacity and angle from the time alone, so
 * a jump in the clock, as after a skip, still gives a correct picture.
 */
#include "screens/scenes/festival_scene.hpp"

#include "art/kit/drawn.hpp"
#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/data/second_person.hpp"
#include "core/match/match.hpp"
#include "core/rules/enum_names.hpp"
#include "screens/scenes/cinematics.hpp"
#include "screens/scenes/festival_art.hpp"
#include "screens/scenes/frame_kit.hpp"
#include "screens/table/festival_words.hpp"

#include <algorithm>

namespace quendari {
namespace {

using namespace FrameKit;

/// The effect, with the payer or the flooded group by name where the event tells them.
std::string EffectText(const GameState& state, const LogEntry& event) {
    // HasPlayer guards the index into `players`. Without a valid payer the general text at the end
    // is used.
    if (event.festival == Festival::Thadingyut && state.HasPlayer(event.other))
        return Loc::Format("အချမ်းသာဆုံး {0} က ကျန်ကစားသမားတိုင်းကို မုန့်ဖိုး {1} စီ ပေးသည်",
                           "{0}, the richest, gives everyone else {1}", state.players[event.other].name,
                           Loc::Money(event.amount));
    // The group may be null, and it counts only for a flood. In other cases the general text is
    // used.
    if (const GroupDef* group = state.board.Group(event.floodGroup); group && event.festival == Festival::Flood)
        return Loc::Format("{0} ရေမြုပ် — ဤအပတ် လခ မကောက်ရ", "{0} is flooded — no rent there this round", group->Name());
    return FestivalEffect(event.festival, When::ThisRound);
}

Beat FestivalSound(const Cinematics& cinematics, float at, Festival festival) {
    constexpr float Gain = 0.5f;
    switch (festival) {
    case Festival::Thingyan: return cinematics.Sound(at, Sfx::Whoosh, Gain, 1.2f);
    case Festival::Flood: return cinematics.Sound(at, Sfx::Warning, Gain);
    case Festival::Thadingyut: return cinematics.Sound(at, Sfx::Ching, Gain);
    case Festival::Harvest: return cinematics.Sound(at, Sfx::Coins, Gain);
    default: return cinematics.Sound(at, Sfx::Hotel, Gain);
    }
}

/// A raindrop, a lantern, a grain of rice or a scrap of confetti, sized in units of `u`.
ui::Element& MakeBit(Festival festival, int index, float u) {
    constexpr Colour Confetti[] = {
        {0.95f, 0.3f, 0.26f}, {0.98f, 0.78f, 0.25f}, {0.3f, 0.72f, 0.48f}, {0.36f, 0.6f, 0.95f}};
    const auto pill = [u](float width, float height, Colour colour) -> ui::Element& {
        // Half the width as radius makes a disc of a square bit and rounds the ends of a long one.
        return ui::Make().Size(width * u, height * u).Radius(width * u / 2).Background(colour);
    };
    switch (festival) {
    case Festival::Thadingyut: return pill(1.2f, 1.2f, {1, 0.78f, 0.32f});
    case Festival::Harvest: return pill(0.45f, 0.9f, {0.93f, 0.76f, 0.3f});
    case Festival::Tabaung:
        // Even indices are long and odd ones square. Since there are four colours, red and green
        // scraps come out long, and yellow and blue ones square. The small radius replaces the
        // pill's.
        return pill(0.7f, index % 2 == 0 ? 1.2f : 0.7f, Confetti[index % Count(Confetti)]).Radius(1.5f);
    default: return pill(0.5f, 1.3f, {0.55f, 0.82f, 1, 0.9f});
    }
}

class FestivalScene final : public Scene {
public:
    // OpenFrame empties the layer and supplies the unit `_f.s`, so it has to run before anything
    // else is built. `_f` is declared first for that reason.
    FestivalScene(Cinematics& cinematics, const LogEntry& event, bool full)
        : _f(OpenFrame(cinematics, {.width = 1.5f, .stripe = FestivalColour(event.festival)})),
          _festival(event.festival) {
        BuildFestival(InSecondPerson(EffectText(cinematics.table.match.State(), event)));
        for (int i = 0; i < (full ? 30 : 14); ++i) AddBit(cinematics.random);

        panel = _f.panel;
        end = full ? 2.8f : 1.7f;
        beats = {cinematics.Sound(0.05f, Sfx::YourTurn, 0.55f), FestivalSound(cinematics, 0.45f, _festival)};
        if (full) shots = {{1.5f, FestivalShot(_festival)}};
    }

    void Render(float t) override {
        PopFrame(_f, t);
        Motion::FadeUp(*_kicker, t, 0.12f);
        RenderArt(t);
        Motion::FadeUp(*_title, t, 0.42f);
        Motion::FadeUp(*_effect, t, 0.7f);
        // The age is negative until the bit's start. RenderBit relies on this to keep it hidden.
        for (const Bit& bit : _bits) RenderBit(bit, t - bit.start);
    }

private:
    struct Bit {
        ui::Ref<> element;
        float start = 0;
        float speed = 1;
        float drift = 0; ///< -1 to 1.
    };

    void BuildFestival(std::string effect) {
        const float s = _f.s;
        const auto text = [&](std::string words, float size, Colour colour, float top) -> SafeLabel& {
            return CentredText(*_f.panel, std::move(words), size * s, colour, top * s, _f.pw, s);
        };
        const LocText month = Calendar::MonthName(FestivalMonth(_festival));
        _kicker = text(Loc::Format("{0}လ", "Month of {0}", month), 0.044f, Design::TextMuted, 0.05f);
        // The festival is captured by value, so painting doesn't reach back into the scene.
        _art = ui::Make<Drawn>(
            [festival = _festival](gfx::Painter& painter, Rect area) { DrawFestival(painter, area, festival); });
        // 0.54 by 0.385 gives the proportion of 1.4 that DrawFestival is composed for. Change both
        // together.
        _art->At((_f.pw - 0.54f * s) / 2, 0.165f * s).Size(0.54f * s, 0.385f * s);
        _art->Origin(ui::Percent(50), ui::Percent(60)).AddTo(*_f.panel);
        _title = text(Loc::T(Calendar::Name(_festival)), 0.1f, Design::GoldBright, 0.56f).Bold().Wrap(false);
        _effect = text(std::move(effect), 0.047f, Design::TextOnDark, 0.75f);
    }

    /// Bits pass on either side of the panel, some of them behind its edge.
    void AddBit(StageRandom& random) {
        // The count before the push is the new bit's own index, which picks a confetti scrap's
        // colour and shape.
        ui::Element& element = BehindPanel(_f, MakeBit(_festival, Count(_bits), 0.04f * _f.s).IgnorePointer());
        const float side = random.Sign();
        // The panel's edge lies at 0.5 of its width from the middle, so a bit drawn between 0.36
        // and 0.5 has its centre behind the panel.
        const float middle = _f.w / 2 + side * _f.pw * random.Range(0.36f, 0.86f);
        element.At(middle - element.GetStyle().width.value / 2, 0);
        _bits.push_back({element, random.Range(0.25f, 1.65f), random.Range(0.7f, 1.2f), random.Range(-1, 1)});
    }

    void RenderArt(float t) {
        const float k = Progress(t, 0.15f, 0.4f);
        // The picture has popped in by 0.15 + 0.4 = 0.55. Swaying is counted from that moment, so
        // the sine starts at 0 and the angle doesn't jump.
        const float swaying = std::max(t - 0.55f, 0.0f);
        _art->Opacity(Clamp01(3 * k)).Scale(0.5f + 0.5f * EaseOutBack(k)).Rotate(1.6f * std::sin(3.2f * swaying));
    }

    void RenderBit(const Bit& bit, float age) const {
        const bool rising = _festival == Festival::Thadingyut;
        const bool tumbling = _festival == Festival::Harvest || _festival == Festival::Tabaung;
        // Lanterns climb at a steady speed from just below the screen. The others fall with the
        // square of the age: at speed 1 they have covered three quarters of the screen's height
        // after one second.
        const float y = rising ? _f.h + 0.05f * _f.s - bit.speed * 0.42f * _f.h * age
                               : bit.speed * 0.75f * _f.h * age * age - 0.08f * _f.s;
        // The square is positive for a negative age too, so without the first test a bit would
        // show before its start. Bits that have left the screen stay in place, transparent.
        const bool passing = age >= 0 && (rising ? y >= -0.1f * _f.s : y <= _f.h);
        const float glow = rising ? 0.55f + 0.3f * std::sin(9 * age + 5 * bit.drift) : 0.9f;
        bit.element->Translate(0.035f * _f.s * bit.drift * std::sin(4 * age + 3 * bit.drift), y);
        bit.element->Opacity(passing ? glow : 0).Rotate(tumbling ? 260 * age * bit.drift : 0);
    }

    Frame _f;
    Festival _festival;
    ui::Ref<> _kicker;
    ui::Ref<> _art;
    ui::Ref<> _title;
    ui::Ref<> _effect;
    std::vector<Bit> _bits;
};

} // namespace

// `event` is taken by value because a coroutine keeps its parameters in its own frame, while
// `cinematics` is a reference and must outlive the task. The scene is a local of that frame too,
// and so lasts until RunScene is done.
Task PlayFestivalScene(Cinematics& cinematics, LogEntry event, std::optional<bool> forceFull) {
    if (!cinematics.CinematicsOn() || event.festival == Festival::None) co_return;
    const bool full = forceFull.value_or(cinematics.table.match.State().HumanCount() > 0);
    FestivalScene scene(cinematics, event, full);
    co_await cinematics.RunScene(scene, full);
}

std::string FestivalShot(Festival festival) {
    return "60-festival-" + ToLowerAscii(NameOf(festival));
}

} // namespace quendari
