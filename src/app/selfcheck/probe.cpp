/*
 * Turns the state of the app into text: a one-line report of the game, a list of the controls that
 * can be used, and a description of what lies under a point. LogStateReport joins the first two
 * for a harness, and WebProbe uses the third along with the top of the element tree. Both entry
 * points also work without a game and say so in their text. Elements are measured in panel units,
 * so positions are converted between those and screen pixels at the edges.
 */
#include "app/selfcheck/probe.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "app/selfcheck/net_check.hpp"
#include "art/sound/sound_kit.hpp"
#include "base/json.hpp"
#include "base/log.hpp"
#include "base/resources.hpp"
#include "base/text.hpp"
#include "base/utf8.hpp"
#include "core/rules/enum_names.hpp"
#include "engine/ui/text_field.hpp"

namespace quendari {
namespace {

std::string Identify(const ui::Element& element) {
    return Cat(element.TypeName(), element.GetName().empty() ? "" : "#", element.GetName());
}

// Expects two numbers such as "120,45". Anything else gives an empty text, and WebProbe still logs
// the rest of its line.
std::string Picked(ui::ScreenPanel& screen, std::string_view point) {
    constexpr int TextShown = 20;
    const auto coordinates = Split(point, ',');
    if (coordinates.size() != 2) return {};
    const auto x = ParseDouble(coordinates[0]);
    const auto y = ParseDouble(coordinates[1]);
    if (!x || !y) return {};

    const Vec2 onPanel = screen.FromScreen({static_cast<float>(*x), static_cast<float>(*y)});
    std::string text = Cat("panel=(", Fixed(onPanel.x, 2), ", ", Fixed(onPanel.y, 2), ") picked:");
    // Climbs from the element that was hit to the root, so the innermost comes first and its
    // containers follow.
    for (const ui::Element* element = screen.Pick(onPanel); element; element = element->Parent()) {
        text += " < " + Identify(*element);
        const auto* label = dynamic_cast<const ui::Label*>(element);
        if (label && !label->GetText().empty()) text += Cat("'", Utf8::Utf16Prefix(label->GetText(), TextShown), "'");
    }
    return text;
}

std::string Layers(const ui::Element& parent, int depth) {
    constexpr int Deepest = 2;
    std::string text;
    for (const ui::Element* child : parent.Children()) {
        text += Cat(" ", std::string(depth + 1, '>'), Identify(*child), "[", Fixed(child->Bounds().width, 0), "x",
                    Fixed(child->Bounds().height, 0), " op=", Fixed(child->GetAppearance().opacity, 2),
                    " pick=", child->IsPickable() ? "Position" : "Ignore",
                    " disp=", child->GetStyle().displayed ? "Flex" : "None", "]");
        // Depth 0 is the root's children, so the limit of 2 gives three levels, marked ">", ">>"
        // and ">>>".
        if (depth < Deepest) text += Layers(*child, depth + 1);
    }
    return text;
}

// The result must fit on one line, because ListControls ends each control with a line break. That
// is why breaks inside a label become spaces.
std::string WordsOn(ui::Element& control) {
    std::vector<std::string> words;
    for (const ui::Label* label : control.FindAll<ui::Label>())
        words.push_back(ReplaceAll(label->GetText(), "\n", " "));
    // A text field adds its type name, so that it can be told from a button even when it has no
    // label or tooltip.
    if (const auto* field = dynamic_cast<const ui::TextField*>(&control)) words.emplace_back(field->TypeName());
    words.push_back(control.GetTooltip());
    // Without this, a control with no tooltip would end in a bare separator.
    std::erase(words, "");
    return Join(words, " | ");
}

} // namespace

std::string DescribeForSmokeTest(QuendariGame& game) {
    RunningGame* table = game.Running();
    // Without a table none of the figures below exist, and the network piece is left out as well.
    if (!table) return "engine=null";
    const GameState& state = table->match.State();
    return Cat("turn=", state.turnNumber, " rolls=", state.rollCount, " phase=", NameOf(state.phase),
               " active=", state.ActiveCount(), " board=", Fixed(table->view.Board().Scale().size, 0),
               " panel=", Fixed(table->view.Panel().Root().Bounds().width, 0),
               " font=", Resources::Load("Fonts/MyanmarFontUi.ttf") ? "ok" : "missing", " ",
               table->boardMode.CheckBoardPicking(), " sfx=", game.app.audio.Played(),
               " samples=", game.app.audio.SampleKinds(), "/", Count(SoundKit::Samples),
               " haptics=", game.app.haptics.Count(), NetDescribe(game));
}

std::string ListControls(QuendariGame& game) {
    ui::ScreenPanel& screen = game.app.screen;
    // Brings the bounds up to date before they are read, since the interface may have changed
    // after its last layout.
    screen.Layout();
    std::string lines;
    for (ui::Element* element : screen.Root().FindAll()) {
        if (!dynamic_cast<ui::Button*>(element) && !dynamic_cast<ui::TextField*>(element)) continue;
        const Vec2 centre = element->WorldBounds().Centre();
        // A control counts when a pick at its centre finds the control itself or something inside
        // it. One that lies under a popup is therefore left out, even though it is enabled.
        if (!element->IsEnabled() || !element->Contains(screen.Pick(centre))) continue;
        // Panel units times the scale give screen pixels: a centre at 150 with a scale of 2 is
        // written as 300.
        lines += Cat(Fixed(centre.x * screen.Scale(), 0), " ", Fixed(centre.y * screen.Scale(), 0), " ",
                     WordsOn(*element), "\n");
    }
    return lines;
}

void LogStateReport(QuendariGame& game) {
    SmokeLog::Info(DescribeForSmokeTest(game));
    // The report above is logged in any case. The longer line is extra work, as it lays out the
    // screen and visits all its labels.
    if (!game.app.environment.IsOn("QUENDARI_PROBE")) return;
    Json texts = Json::Array();
    for (const ui::Label* label : game.app.screen.Root().FindAll<ui::Label>())
        if (label->IsShown()) texts.Add(label->GetText());
    Json probe = Json::Object().Set("controls", ListControls(game)).Set("texts", std::move(texts));
    // On the menu the key is absent, not zero, so a reader must allow for its being missing.
    if (game.Running()) probe.Set("hash", game.Running()->match.Engine().StateHash());
    SmokeLog::Info("probe: " + probe.Dump());
}

void WebProbe(QuendariGame& game, std::string_view point) {
    AppContext& app = game.app;
    // The menu is taken to be showing whenever no game runs, so exactly one of the two words in
    // the log line is true.
    const bool playing = game.Running() != nullptr;
    Log::Write(Log::Level::Info,
               Cat("[WEB] probe screen=", app.window.width, "x", app.window.height, " ", Picked(app.screen, point),
                   " | layers:", Layers(app.screen.Root(), 0), " | engine=", SmokeLog::Word(playing),
                   " menu=", SmokeLog::Word(!playing), " t=", Fixed(app.scheduler.GameClock().Now(), 1),
                   " dt=", Fixed(app.scheduler.FrameSeconds(), 3)));
}

} // namespace quendari
