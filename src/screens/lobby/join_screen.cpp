/*
 * Draws the join sheet and reports which address to connect to, without connecting itself. A
 * finder made on the first draw gathers hosts, and a timer on the list polls it and rebuilds the
 * cards when the answer changes. A card's button and the typed field both end in `JoinRequested`.
 * `StopListening` drops the finder, and the next draw makes a new one.
 */
#include "screens/lobby/join_screen.hpp"

#include "base/text.hpp"
#include "base/utf8.hpp"
#include "core/data/loc.hpp"
#include "screens/lobby/net_state.hpp"

namespace quendari {
namespace {

constexpr double SecondsBetweenLooks = 0.7;
constexpr int LongestAddress = 15;

std::string KeyOf(const std::vector<FoundHost>& hosts) {
    std::string key;
    for (const FoundHost& host : hosts) key += Cat(host.address, host.name, host.players, '|');
    return key;
}

std::string PlayersText(int players) {
    return Loc::T(Cat("လူ ", Loc::Number(players), " ဦး"), Cat(players, players == 1 ? " player" : " players"));
}

} // namespace

void JoinScreen::NetRenderJoin(const std::string& status) {
    // A finder that is already running is kept, so a redraw that shows an error does not start the
    // search afresh.
    if (!_finder) _finder = _net.LocalNetwork().Find();
    if (_netAddress.empty()) SuggestAddress();

    ui::Element& card = _sheets.NetSheet(
        IconKind::Person, Loc::T("ပွဲဝင်မည်", "Join a game"),
        Loc::T("ပွဲဖွင့်သူနှင့် Wi-Fi / Hotspot တစ်ခုတည်း ချိတ်ထားပါ", "Be on the same Wi-Fi or hotspot as the host"));
    const std::string hint = Loc::T("ပွဲ မပေါ်လျှင် — ပွဲဖွင့်သူ၏ ဖုန်းတွင် ပြထားသော လိပ်စာကို ရိုက်ထည့်ပါ",
                                    "If no game shows up, type the address shown on the host's phone");
    ui::Element& body = _sheets.Body(card, 16);
    body.Add(GameList(), Ui::Gap(0, 12), Ui::Text(hint, Design::TextCaption, Design::TextFaint).Wrap(), AddressRow());
    if (!status.empty()) body.Add(Ui::Text(status, Design::TextLabel, Design::Negative).Wrap().MarginTop(12));
}

/// The host is almost always on this device's own network, so only the last number is left to type.
void JoinScreen::SuggestAddress() {
    const std::vector<std::string> own = _net.LocalNetwork().LocalAddresses();
    if (!own.empty()) _netAddress = own[0].substr(0, own[0].rfind('.') + 1);
}

ui::Element& JoinScreen::GameList() {
    ui::Element& list = Ui::Col();
    // The new element is blank, so the old key must be forgotten. Otherwise unchanged hosts would
    // match it and the list would stay blank.
    _listed.reset();
    FillList(list);
    list.Every(SecondsBetweenLooks, [this, &list] { FillList(list); });
    return list;
}

void JoinScreen::FillList(ui::Element& list) {
    if (!_finder) return;
    const std::vector<FoundHost> hosts = _finder->Hosts();
    // `exchange` stores the new key and returns the old one. An unset `_listed` differs even from
    // an empty key, so a first look that finds nothing still draws the "Looking for games" line.
    if (const std::string key = KeyOf(hosts); std::exchange(_listed, key) == key) return;
    list.Clear();
    for (const FoundHost& host : hosts) list.Add(GameCard(host));
    if (!hosts.empty()) return;
    const std::string looking =
        Loc::T("ပွဲ ရှာနေသည်… (ပွဲဖွင့်သူက \"ပွဲဖွင့်မည်\" နှိပ်ထားရမည်)", "Looking for games… (the host must tap Host a game)");
    list.Add(Ui::Text(looking, Design::TextLabel, Design::TextMuted).Wrap());
}

ui::Element& JoinScreen::GameCard(const FoundHost& host) {
    ui::Element& words = Ui::Grow(Ui::Col()).Add(
        Ui::Text(host.name + Loc::T(" ၏ ပွဲ", "'s game"), Design::TextTitle).Bold().Ellipsis(),
        Ui::Text(Cat(host.address, "  •  ", PlayersText(host.players)), Design::TextCaption, Design::TextFaint));
    // The address is copied, because `host` refers to a vector that is local to `FillList`.
    const auto join = [this, address = host.address] { JoinRequested.Emit(address); };
    return Ui::Card()
        .Row()
        .AlignItems(ui::Align::Centre)
        .MarginBottom(8)
        .Padding(8, 12)
        .Add(words, NetRowButton(Loc::T("ဝင်မည်", "Join"), join, Tone::Primary, IconKind::Play));
}

ui::Element& JoinScreen::AddressRow() {
    const auto connect = [this] { JoinRequested.Emit(_netAddress); };
    ui::TextField& field = NetField(_netAddress, LongestAddress).NumberPad().Grow();
    field.OnChange([this](const std::string& text) { _netAddress = Utf8::Trim(text); }).OnSubmit(connect);
    return Ui::Row().MarginTop(8).Add(field, NetRowButton(Loc::T("ချိတ်မည်", "Connect"), connect).MarginLeft(8));
}

} // namespace quendari
