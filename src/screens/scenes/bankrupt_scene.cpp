/*
 * Plays the scene of a player going bankrupt: cash drains, chips for their squares fly to the
 * creditor, the card cracks and a stamp falls. PlayBankruptScene makes a BankruptScene and awaits
 * its run. The constructor lays everything out from the shown state and queues sounds and
 * vibration as beats; Render then poses each part from the scene time alone. Motion and sound
 * share the timeline constants and ChipStart, so a change of timing there moves both.
 */
#include "screens/scenes/bankrupt_scene.hpp"

#include "art/kit/drawn.hpp"
#include "core/data/board_words.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/scenes/cinematics.hpp"
#include "screens/scenes/frame_kit.hpp"

#include <array>

namespace quendari {
namespace {

using namespace FrameKit;

// Squares beyond this number get no chip. Two full rows hold exactly this many.
constexpr int MostChips = 18;
constexpr int MostChipsInOneRow = 9;

// The timeline, in scene seconds.
constexpr float CashDrains = 0.32f;
constexpr float ChipsLeave = 0.55f;
constexpr float CardCracks = 0.95f;
constexpr float Crash = 0.96f;
constexpr float StampFalls = 1.26f;

/// Many chips leave closer together, so that the last is on its way half a second after the first.
float ChipStart(int chip, int chips) {
    if (chips < 2) return ChipsLeave;
    // Up to nine chips leave 0.06 apart, so the last of five starts at 0.79. Eighteen chips leave
    // about 0.029 apart, and the last starts at 1.05.
    return ChipsLeave + static_cast<float>(chip) * std::min(0.06f, 0.5f / static_cast<float>(chips - 1));
}

Colour ChipColour(const BoardFile& board, int square) {
    const GroupDef* group = board.GroupOf(square);
    // Squares without a group, or with a colour that cannot be parsed, get a neutral chip.
    return group ? Colour::Parse(group->color).value_or(Design::TextFaint) : Design::TextFaint;
}

std::string PlayersRemain(const ViewState& view, int leaver) {
    // The leaver is skipped by index, since the shown state may not count them as bankrupt yet.
    // With four players, one of them already out, this gives 2.
    int others = 0;
    for (int player = 0; player < Count(view.bankrupt); ++player)
        others += static_cast<int>(player != leaver && !view.bankrupt[player]);
    // One survivor reads "1 player remains", not "1 players remain".
    return Loc::Format("ကျန် ကစားသမား {0} ဦး", others == 1 ? "{0} player remains" : "{0} players remain",
                       Loc::Number(others));
}

/// Six jagged rays from one point of a card. A seat always cracks the same way.
class Cracks : public ui::Fluent<Cracks, Drawn> {
public:
    explicit Cracks(int player) {
        // The card is that much wider than high, and the rays are kept in shares of its sides.
        constexpr float Aspect = 2.6f;
        // The seed depends on the seat alone. The shape also depends on the order of the draws
        // below, so one more call to next() would change the rays.
        Rng rng(player * 31 + 7);
        const auto next = [&rng] { return static_cast<float>(rng.NextDouble()); };
        for (int k = 0; k < Count(_rays); ++k) {
            // The headings are 60 degrees apart, each turned by up to 0.6 radians, so the star
            // looks uneven but still opens to all sides.
            const float heading = Tau * static_cast<float>(k) / static_cast<float>(_rays.size()) + 0.6f * next();
            for (int j = 0; j < Segments; ++j) {
                const float reach = (0.35f + 0.3f * next()) * static_cast<float>(j + 1) / Segments;
                const float angle = heading + 0.35f * (next() - 0.5f);
                // Each joint strays up to 0.175 radians from the heading, which makes the ray
                // jagged. Scaling y by Aspect evens out the lengths on a wide card. A ray may end
                // outside the card, whose Clip cuts it off.
                _rays[k][j] = Centre + Vec2{std::cos(angle), Aspect * std::sin(angle)} * reach;
            }
        }
    }

    void Spread(float crack) {
        // Render calls this on each frame, also before and after the cracks grow. Comparing with
        // the last painted value saves those repaints without losing slow growth, as small steps
        // add up.
        if (std::abs(crack - _crack) <= 0.001f) return;
        _crack = crack;
        Repaint();
    }

private:
    static constexpr int Segments = 4;
    static constexpr Vec2 Centre{0.64f, 0.46f};

    void Paint(gfx::Painter& painter, Rect content) override {
        if (_crack <= 0) return;
        painter.lineCap = gfx::LineCap::Round;
        painter.lineJoin = gfx::LineJoin::Round;
        // The wider dark stroke, shifted a little, goes under the white one and gives the crack
        // some depth.
        StrokeRays(painter, content, Colour::Black.WithAlpha(0.55f), 3.4f, 1.2f);
        StrokeRays(painter, content, Colour::White.WithAlpha(0.85f), 1.8f, 0);
    }

    void StrokeRays(gfx::Painter& painter, Rect card, Colour colour, float width, float offset) const {
        const auto place = [&](Vec2 share) {
            return Vec2{card.x + share.x * card.width + offset, card.y + share.y * card.height + offset};
        };
        painter.strokeColour = colour;
        painter.lineWidth = width;
        for (const auto& ray : _rays) {
            painter.BeginPath();
            painter.MoveTo(place(Centre));
            Vec2 from = Centre;
            // Counts segments still to draw, the last one in part. A crack of 0.6 gives 2.4: two
            // whole segments and 0.4 of the third, in each of the rays at once.
            float segmentsLeft = Segments * _crack;
            for (const Vec2 to : ray) {
                if (segmentsLeft <= 0) break;
                painter.LineTo(place(from + (to - from) * std::min(segmentsLeft, 1.0f)));
                from = to;
                segmentsLeft -= 1;
            }
            painter.Stroke();
        }
    }

    std::array<std::array<Vec2, Segments>, 6> _rays;
    float _crack = 0;
};

class BankruptScene : public Scene {
public:
    BankruptScene(Cinematics& cinematics, const LogEntry& event, bool full)
        : _match(cinematics.table.match),
          _f(OpenFrame(cinematics, {.width = 1.24f, .player = event.player, .stripe = Design::Lacquer})),
          _startCash(_match.View().cash[event.player]) {
        panel = _f.panel;
        // The order matters: BuildChips fills _chips and tells where the creditor's row may start,
        // and BuildCreditor and ScoreBeats read _chips.
        BuildCard(event.player);
        const float creditorTop = BuildChips(event.player) + 0.05f * s;
        BuildCreditor(event.other, creditorTop);
        // The chips' common goal, as a top left corner: the middle of the creditor's row.
        _to = {(_f.pw - _chipSize.x) / 2, creditorTop};
        _remain = CentredText(*panel, PlayersRemain(_match.View(), event.player), 0.04f * s, Design::TextFaint,
                              creditorTop + 0.085f * s, _f.pw, s);
        _stamp =
            Stamp(_f, *panel, Loc::T("ဒေဝါလီ!", "BANKRUPT!"), Design::Lacquer, _cardTop + 0.18f * _cardHeight, 0.1f * s);

        // Even the short version outlasts the last chip, which is gone by 1.37 at the latest.
        end = full ? 2.6f : 1.9f;
        ScoreBeats(cinematics, event.player);
        if (full) shots = {{0.8f, "27-bankrupt-chips"}, {1.9f, "28-bankrupt-stamp"}};
    }

    void Render(float t) override {
        PopFrame(_f, t);
        DrainCash(t);
        // The creditor's row is fully visible at 0.65, before the first chip lands at 0.87.
        _chipsTarget->Opacity(Progress(t, 0.45f, 0.2f));
        FlyChips(t);
        BreakCard(t);
        RenderStamp(*_stamp, t, {.at = StampFalls, .fromAngle = -14, .toAngle = -6});
        Motion::FadeUp(*_remain, t, 1.45f);
        // The whole panel shudders as the stamp lands.
        panel->Translate(0.012f * s * Impact(t, StampFalls, 0.2f) * std::sin(95 * t), 0);
    }

private:
    struct Chip {
        ui::Ref<> element;
        Vec2 from;
    };

    void BuildCard(int player) {
        const float ch = _cardHeight;
        // The portrait starts 0.05 s in and is half the card high, so the text begins 0.02 s to
        // its right.
        const float textLeft = 0.07f * s + ch / 2;
        _card = Box(*panel, (_f.pw - 0.96f * s) / 2, _cardTop, 0.96f * s, ch, Design::Card);
        _card->Radius(Design::RadiusMd).Border(2, Design::WoodEdge).With(Design::Lift).With(Design::Wood).Clip();
        Box(*_card, 0, 0, 8, ch, _match.PlayerColour(player));
        // The order is the stacking: the ash dims portrait, name and cash, while the cracks lie
        // above it and stay bright. Render needs the references stored here.
        _card->Add(
            PortraitBadge(_match, player, ch / 2, 0).At(0.05f * s, ch / 4).BorderColour({1, 1, 1, 0.22f}),
            MakeLabel(_match.State().players[player].name, 0.05f * s, Design::TextMuted).At(textLeft, 0.16f * ch),
            MakeLabel("", 0.085f * s, Design::TextOnDark).At(textLeft, 0.42f * ch).StoreIn(_cash),
            ui::Make().Fill().Background({0.32f, 0.34f, 0.33f}).IgnorePointer().StoreIn(_ash),
            ui::Make<Cracks>(player).Fill().StoreIn(_cracks));
    }

    /// Returns where the rows of chips end.
    float BuildChips(int player) {
        // Taken in board order from the shown state.
        std::vector<int> squares;
        for (int square = 0; square < Count(_match.View().owner) && Count(squares) < MostChips; ++square)
            if (_match.View().owner[square] == player) squares.push_back(square);

        const int count = Count(squares);
        const int rows = count > MostChipsInOneRow ? 2 : 1;
        // Rounded up, so eleven chips make rows of six and five. Without chips this is 0, but then
        // the loop that divides by it does not run.
        const int perRow = (count + rows - 1) / rows;
        const float top = _cardTop + _cardHeight + 0.06f * s;
        const Vec2 step = _chipSize + Vec2{_gap, _gap};
        for (int i = 0; i < count; ++i) {
            const int row = i / perRow;
            const int inRow = std::min(perRow, count - row * perRow);
            // Each row is centred by its own length: six chips take columns -2.5 to 2.5, and five
            // below them take -2 to 2.
            const float column = static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) / 2;
            const Vec2 at{(_f.pw - _chipSize.x) / 2 + step.x * column, top + step.y * static_cast<float>(row)};
            auto& chip = Box(*panel, at.x, at.y, _chipSize.x, _chipSize.y, ChipColour(_match.Board(), squares[i]));
            _chips.push_back({chip.Radius(3).Border(1, {0, 0, 0, 0.3f}), at});
        }
        // Without chips one row's height is still left free.
        return top + step.y * static_cast<float>(rows);
    }

    void BuildCreditor(int creditor, float top) {
        // Without squares there is nothing to hand over, so the line only names the creditor.
        const std::string lead =
            _chips.empty() ? Loc::T("ကြွေးရှင်  →  ", "Creditor  ") : Loc::T("ပိုင်ဆိုင်မှု အားလုံး  →  ", "Everything goes to  ");
        // A creditor that is no player stands for the bank, which gets a gold diamond instead of a
        // portrait.
        const bool bank = !_match.State().HasPlayer(creditor);
        const std::string name = bank ? Loc::T("", "the ") + BankWord() : _match.State().players[creditor].name;
        ui::Element& emblem =
            bank ? ui::Make().Size(0.038f * s).Background(Design::Gold).Rotate(45).MarginRight(0.02f * s)
                 : PortraitBadge(_match, creditor, _chipSize.x, _gap);
        _chipsTarget = Ui::Row().At(0, top).Width(_f.pw).CentreChildren().AddTo(*panel);
        // The spaces that end a line take no room, hence the margin.
        _chipsTarget->Add(MakeLabel(lead, 0.045f * s, Design::TextMuted).MarginRight(0.024f * s), emblem,
                          MakeLabel(name, 0.05f * s, Design::TextOnDark));
    }

    void ScoreBeats(Cinematics& cinematics, int player) {
        beats.push_back(cinematics.Sound(CashDrains, Sfx::Coins, 0.5f));
        for (int i = 0; i < Count(_chips); ++i) {
            // Slightly before the flight's end at 0.32, so the coin is heard as the chip reaches
            // the creditor.
            const float arrival = ChipStart(i, Count(_chips)) + 0.3f;
            beats.push_back(cinematics.Tick(arrival, Sfx::Coin, 0.28f, 0.9f, 1.2f, 0.04f));
            beats.push_back(cinematics.Sound(arrival, Sfx::Ching, 0.06f));
        }
        beats.push_back(cinematics.Sound(Crash, Sfx::Bankrupt, 0.85f));
        beats.push_back(cinematics.Vibration(Crash, player, Haptics::Kind::Warning));
        beats.push_back(cinematics.Sound(StampFalls, Sfx::Stamp, 0.85f));
    }

    void DrainCash(float t) {
        const float gone = Progress(t, CashDrains, 0.55f);
        const double left = 1.0 - gone;
        // The cube makes the sum fall fast and then settle: halfway through, an eighth is left,
        // about 187 of 1500. It reaches zero at 0.87.
        _cash->Text(Loc::MoneyShort(static_cast<Money>(static_cast<double>(_startCash) * left * left * left)));
        _cash->TextColour(Lerp(Design::TextOnDark, Design::MoneyDown, gone));
    }

    void FlyChips(float t) {
        for (int i = 0; i < Count(_chips); ++i) {
            const float k = Progress(t, ChipStart(i, Count(_chips)), 0.32f);
            const float eased = EaseInOut(k);
            const Vec2 way = (_to - _chips[i].from) * eased;
            // The sine lifts the chip by up to 0.12 s in mid-flight and is zero at both ends, so
            // the path still starts and ends in the right places.
            _chips[i].element->Translate(way.x, way.y - 0.12f * s * std::sin(Pi * k));
            // The chip shrinks to 0.45 of its size and vanishes on arrival.
            _chips[i].element->Scale(1 - 0.55f * eased).Opacity(k < 1 ? 1 : 0);
        }
    }

    /// It trembles, cracks with a jolt, and sinks askew as it turns to ash.
    void BreakCard(float t) {
        // The tremble stops where the cracks begin, and the jolt takes over just after.
        const float tremble = t > 0.3f && t < CardCracks ? 0.004f * std::sin(70 * t) : 0;
        const float jolt = 0.025f * Impact(t, Crash, 0.3f) * std::sin(95 * t);
        const float burnt = Progress(t, 0.98f, 0.35f);
        _cracks->Spread(Progress(t, CardCracks, 0.16f));
        // The ash stops at 0.55, so the card can still be made out beneath it.
        _ash->Opacity(0.55f * burnt);
        _card->Translate(s * (tremble + jolt), 0.012f * s * burnt).Rotate(-3 * EaseOutCubic(burnt));
    }

    // Members are initialised in this order: _startCash reads _match, `s` reads _f, and the sizes
    // below read `s`. Moving one above what it reads would use a value not set yet.
    const Match& _match;
    const Frame _f;
    const Money _startCash;
    const float s = _f.s;
    const float _cardTop = 0.17f * s;
    const float _cardHeight = 0.34f * s;
    const Vec2 _chipSize{0.07f * s, 0.04f * s};
    const float _gap = 0.018f * s;
    ui::Ref<> _card, _ash, _chipsTarget, _remain, _stamp;
    ui::Ref<SafeLabel> _cash;
    ui::Ref<Cracks> _cracks;
    std::vector<Chip> _chips;
    Vec2 _to;
};

} // namespace

// The coroutine owns its copy of the event but only refers to the cinematics, which must outlive
// the task.
Task PlayBankruptScene(Cinematics& cinematics, LogEntry event, std::optional<bool> forceFull) {
    if (!cinematics.CanFeature(event.player)) co_return;
    const bool full = forceFull.value_or(cinematics.table.match.IsHuman(event.player));
    // Lives in the coroutine's frame, so it stays valid until RunScene has finished.
    BankruptScene scene(cinematics, event, full);
    co_await cinematics.RunScene(scene, full);
}

} // namespace quendari
