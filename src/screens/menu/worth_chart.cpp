/*
 * Builds the net worth chart of the game summary: axis labels beside a drawn plot, with a caption
 * and a legend below. WorthChartBlock gets the axis first and gives up if there is none, then
 * hands a self-contained WorthChart to the element that draws it. Labels, caption and legend share
 * AxisWidth so that they line up with the plot.
 */
#include "screens/menu/worth_chart.hpp"

#include "art/kit/drawn.hpp"
#include "core/data/loc.hpp"
#include "core/match/game_summary.hpp"
#include "core/player/achievements.hpp"
#include "core/rules/game_state.hpp"
#include "core/rules/game_stats.hpp"
#include "screens/menu/menu_parts.hpp"

namespace quendari {
namespace {

constexpr float AxisWidth = 62;

// Owns copies of its data, so painting does not depend on the game state or the statistics. Entry
// i of `colours` belongs to entry i of each row.
struct WorthChart {
    std::vector<std::vector<Money>> rows;
    std::vector<Colour> colours;
    WorthAxis axis;

    void operator()(gfx::Painter& painter, Rect area) const {
        // An area this small, as before the first layout, has no room for a useful plot.
        if (area.Size().x < 8 || area.Size().y < 8) return;
        DrawGrid(painter, area.Size());
        for (int player = 0; player < Count(colours); ++player) DrawLine(painter, area.Size(), player);
    }

    static void DrawGrid(gfx::Painter& painter, Vec2 size) {
        painter.lineWidth = 1;
        painter.strokeColour = Design::Divider;
        painter.BeginPath();
        // The three lines stand for the same top, middle and bottom values as the ticks in
        // AxisLabels.
        for (const float y : {0.0f, size.y / 2, size.y}) {
            painter.MoveTo({0, y});
            painter.LineTo({size.x, y});
        }
        painter.Stroke();
    }

    // Needs at least two rows, as x divides by their number less one. With five rows and a width
    // of 400, round 2 lies at x = 200. On an axis from 0 to 2000, a worth of 1500 is a share of
    // 0.75, which puts y a quarter of the way down, since y grows downwards.
    Vec2 Point(Vec2 size, int round, int player) const {
        const float share = InverseLerp(static_cast<float>(axis.bottom), static_cast<float>(axis.top),
                                        static_cast<float>(At(rows[round], player)));
        return {size.x * static_cast<float>(round) / static_cast<float>(rows.size() - 1), size.y * (1 - share)};
    }

    void DrawLine(gfx::Painter& painter, Vec2 size, int player) const {
        painter.lineWidth = 2;
        painter.lineCap = gfx::LineCap::Round;
        painter.lineJoin = gfx::LineJoin::Round;
        painter.strokeColour = colours[player];
        painter.BeginPath();
        painter.MoveTo(Point(size, 0, player));
        for (int round = 1; round < Count(rows); ++round) painter.LineTo(Point(size, round, player));
        painter.Stroke();

        // The larger disc in the panel's colour goes first and leaves a ring 2 wide around the
        // coloured dot, which sets the end point off from lines drawn earlier.
        for (const auto& [radius, colour] : {std::pair(6.0f, Design::Panel), std::pair(4.0f, colours[player])}) {
            painter.fillColour = colour;
            TraceCircle(painter, Point(size, Count(rows) - 1, player), radius);
            painter.Fill();
        }
    }
};

ui::Element& AxisLabels(WorthAxis axis, const BoardFile& board) {
    // The negative margin lets the column reach 8 past the plot at both ends, about half a line of
    // text, so the outer labels sit level with the outer grid lines.
    ui::Element& labels = Ui::Col().Width(AxisWidth).NoShrink().MarginY(-8).JustifyContent(ui::Justify::SpaceBetween);
    for (const Money tick : {axis.top, (axis.top + axis.bottom) / 2, axis.bottom})
        labels.Add(Ui::Text(GameSummary::AxisMoney(tick, board), 11, Design::TextFaint)
                       .AlignSelf(ui::Align::End)
                       .MarginRight(8));
    return labels;
}

ui::Element& Caption() {
    // The side margins are those of the plot, so the two words stand under its first and last
    // points.
    return Ui::Row()
        .JustifyContent(ui::Justify::SpaceBetween)
        .Margin(4, 8, 0, AxisWidth)
        .Add(Ui::Text(Loc::T("အပတ် ", "Round ") + Loc::Number(1), 11, Design::TextFaint))
        .Add(Ui::Text(Loc::T("ပွဲအဆုံး", "End"), 11, Design::TextFaint));
}

ui::Element& Legend(const GameState& state) {
    ui::Element& legend = Ui::Row().FlexWrap().Margin(8, 0, 0, AxisWidth);
    for (const PlayerState& player : state.players)
        legend.Add(Ui::Row().MarginRight(16).Add(ColourDot(SummaryColour(state, player.index), 10).MarginRight(6),
                                                 MakeLabel(player.name, 12, Design::TextMuted)));
    return legend;
}

} // namespace

// Gold stands in both for an index without a player and for a colour that cannot be parsed.
Colour SummaryColour(const GameState& state, int player) {
    return state.HasPlayer(player) ? Colour::Parse(state.players[player].colorHex).value_or(Design::Gold)
                                   : Design::Gold;
}

ui::Element* WorthChartBlock(const GameState& state, const GameStats& stats) {
    const std::optional<WorthAxis> axis = GameSummary::AxisFor(stats.worth, state.board);
    if (!axis) return nullptr;

    WorthChart chart{stats.worth, {}, *axis};
    // Added in seat order, because DrawLine uses one index for the colours and the worths.
    for (const PlayerState& player : state.players) chart.colours.push_back(SummaryColour(state, player.index));
    return &Ui::Grow(Ui::Col())
                .MarginLeft(24)
                .Add(MakeLabel(Loc::T("ပိုင်ဆိုင်မှု တန်ဖိုး — အပတ်အလိုက်", "Net worth by round"), 14, Design::TextMuted))
                .Add(Ui::Row(ui::Align::Stretch)
                         .Height(190)
                         .MarginTop(12)
                         .Add(AxisLabels(*axis, state.board), ui::Make<Drawn>(std::move(chart)).Grow().MarginRight(8)))
                .Add(Caption(), Legend(state));
}

} // namespace quendari
