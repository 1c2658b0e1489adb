/*
 * Leads the player from the home page into a network game and out again. Hosting and joining both
 * clear the old session through `PrepareToEnter`, open a new one in the shared `NetState` and draw
 * a sheet. Later changes to the session come in through `NetLobbyChanged`, which redraws the lobby
 * or hands over to the online room's own. When the host starts, the lobby's seats are merged into
 * the menu's game and sent out with `HostStarts`. `MakeWayForGame` then clears the sheet and keeps
 * the session, while `NetLeave` ends it.
 */
#include "screens/lobby/net_screens.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "base/utf8.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/data/loc.hpp"
#include "core/player/menu_settings.hpp"
#include "net/lan/address.hpp"
#include "screens/lobby/net_state.hpp"

#include <algorithm>

namespace quendari {
namespace {

/// In seconds, 0 for none. A new lobby has the first.
constexpr std::array<int, 4> NetTimerChoices{60, 90, 0, 30};
constexpr std::size_t AddressesShown = 2;

std::string AddressLine(std::vector<std::string> addresses) {
    if (addresses.empty()) return Loc::T("Wi-Fi သို့မဟုတ် Hotspot ဖွင့်ထားပါ", "Turn on Wi-Fi or a hotspot");
    // `min` lets `resize` shorten the list but not lengthen it. One address grown to two would add
    // a blank one and a stray " / ".
    addresses.resize(std::min(addresses.size(), AddressesShown));
    return Loc::T("ဤဖုန်း၏ လိပ်စာ  ", "This phone's address  ") + Join(addresses, "  /  ");
}

ui::Element& HostHint() {
    const std::string hint = Loc::T(
        "သူငယ်ချင်းများက \"အတူကစား\" မှ \"ပွဲဝင်မည်\" နှိပ်လျှင် ဤပွဲ ပေါ်မည် — မပေါ်လျှင် အထက်ပါ လိပ်စာကို ရိုက်ထည့်ပါ။",
        "Friends tap Play together, then Join a game, and this game appears — if not, they type the address above.");
    return Ui::Text(hint, Design::TextCaption, Design::TextFaint).Wrap();
}

// The order of the tests matters: a person is `Human` before `Plays` is asked, so what is left and
// plays is a bot, and the rest is `Off`.
SeatKind SetupKind(const LobbySeat& sitter) {
    return sitter.IsPerson() ? SeatKind::Human : sitter.Plays() ? SeatKind::Bot : SeatKind::Off;
}

} // namespace

// `_join` draws on `_sheets`, so `_sheets` is declared first in the class. Both signals come from
// members of this object, and their listeners hold `this`.
NetScreens::NetScreens(Shell& shell, MenuSettings& menu, NetState& net)
    : _shell(shell), _menu(menu), _net(net), _sheets(shell, net, menu.identities), _join(_sheets, net) {
    _sheets.CloseRequested.Listen([this] { NetCloseLobby(); });
    _join.JoinRequested.Listen([this](const std::string& address) { NetJoin(address); });
}

void NetScreens::BuildHomeNet(ui::Element& parent, bool compact, float gap) {
    const bool lan = _net.LanSupported();
    const std::string label = lan ? Loc::T("အတူကစား (Online / Wi-Fi)", "Play together (Online / Wi-Fi)")
                                  : Loc::T("Online ကစားမည်", "Play online");
    const std::string tooltip =
        lan ? Loc::T("အင်တာနက်မှ၊ သို့မဟုတ် Wi-Fi / Hotspot တစ်ခုတည်း ချိတ်ထားသော ဖုန်းများ အတူကစား",
                     "Play over the internet, or with phones on the same Wi-Fi or hotspot")
            : Loc::T("အင်တာနက်မှ — ဖုန်းသုံး ကစားသမားများနှင့်လည်း အတူကစားနိုင်", "Over the internet — phone players can join too");
    // Without local network support the menu would offer a single choice, so the button skips it
    // and goes straight to online play.
    const auto open = [this, lan] { lan ? ShowNetMenu() : OpenOnline(); };
    const float height = compact ? 52 : Design::TouchLg;
    parent.Add(Ui::Button(label, open, Tone::Ghost, height, IconKind::Globe).Tooltip(tooltip).MarginBottom(gap));
}

void NetScreens::OpenOnline() {
    // Until `SetOnline` has been called, this does nothing.
    if (_online) _online->Open();
}

void NetScreens::ShowNetMenu() {
    ui::Element& card = _sheets.NetSheet(IconKind::Globe, Loc::T("အတူကစား", "Play together"),
                                         Loc::T("အင်တာနက်မှ Online၊ သို့မဟုတ် Wi-Fi / Hotspot တစ်ခုတည်း ချိတ်ထားသော ဖုန်းများ",
                                                "Online over the internet, or phones on the same Wi-Fi / hotspot"));
    ui::Element& body = Ui::Col().Padding(8, 24, 24, 24).AddTo(_shell.ModalScroll(card));
    NetChoice(
        body, IconKind::Globe, Loc::T("Online ကစားမည်", "Play online"),
        Loc::T("အင်တာနက်မှ — မည်သည့်နေရာက ကစားသမားနှင့်မဆို ပွဲရှာ၍ ကစား၊ သို့မဟုတ် ကုဒ်ဖြင့် သူငယ်ချင်းများနှင့်။ အကောင့် လိုသည်။",
               "Over the internet — find a game with players anywhere, or use a code with friends. Needs an account."),
        Tone::Primary, [this] { OpenOnline(); });
    if (!_net.LanSupported()) return;
    NetChoice(
        body, IconKind::Flag, Loc::T("Wi-Fi ပွဲဖွင့်မည်", "Host on Wi-Fi"),
        Loc::T(
            "ဤဖုန်းက ပွဲဖွင့်သူ — \"ကစားမည်\" တွင် ရွေးထားသော စည်းမျဉ်းဖြင့်။ သူငယ်ချင်း ၃ ဦးအထိ ဝင်နိုင်၊ ကျန်ခုံကို bot ထည့်နိုင်။",
            "This phone runs the game with the rules chosen under Play. Up to 3 friends can join; fill the rest with bots."),
        Tone::Secondary, [this] { NetHostLobby(); });
    NetChoice(
        body, IconKind::Person, Loc::T("Wi-Fi ပွဲဝင်မည်", "Join on Wi-Fi"),
        Loc::T("Wi-Fi တစ်ခုတည်းရှိ သူငယ်ချင်း ဖွင့်ထားသော ပွဲကို ရှာ၍ ဝင်ပါ။", "Find a friend's game on the same Wi-Fi and join it."),
        Tone::Secondary, [this] { NetJoinScreen(); });
}

// Joins board, rules and length, with " (custom)" after the rules if they were altered. A quick
// game shows "Quick game" in place of its number of rounds.
std::string NetScreens::NetRulesText() const {
    const RuleSet set = _menu.menuRules;
    const std::string custom = _menu.RulesCustomised(set) ? Loc::T(" (စိတ်ကြိုက်)", " (custom)") : "";
    const std::string length = _menu.quickGame ? Loc::T("ပွဲတို", "Quick game") : RoundsText(_menu.Rounds(set));
    return Join({GameDataProvider::Find(_menu.menuBoard).Name(), RulesTitle(set) + custom, length}, "  •  ");
}

// Empty if the player has chosen no name. `NetHostLobby` then puts "Host" in its place, while
// `NetJoin` sends it as it is.
std::string NetScreens::OwnName() const {
    return _menu.identities.CustomName(0);
}

std::string NetScreens::OwnLook() const {
    return _menu.identities.SeatLook(0).Encode();
}

void NetScreens::NetHostLobby() {
    // Any earlier session is closed before a new one is hosted. If hosting then fails, that
    // session is already gone, and the toast is all that changes on screen.
    PrepareToEnter();
    const std::string name = OwnName().empty() ? Loc::T("ပွဲဖွင့်သူ", "Host") : OwnName();
    std::shared_ptr<INetLink> link;
    try {
        link = _net.LocalNetwork().Host(name);
    } catch (const std::runtime_error& error) {
        Log::Warning(Cat("ပွဲဖွင့်၍ မရပါ: ", error.what()));
        _shell.ShowToast(
            IconKind::Warning,
            Loc::T("ပွဲဖွင့်၍ မရပါ — အခြား ပွဲတစ်ခု ဖွင့်ထားသေးလား စစ်ပါ", "Could not host — is another game already open?"),
            Design::Lacquer, 3.5f);
        return;
    }
    std::unique_ptr<NetSession> session = NetSession::Host(std::move(link), name, OwnLook());
    // Timer and rules are set before the session is opened and drawn, because the lobby reads both
    // from the session and not from the menu.
    session->SetTurnSeconds(NetTimerChoices[0]);
    session->SetRulesText(NetRulesText());
    _net.Open(std::move(session));
    NetRenderLobby();
}

void NetScreens::NetLobbyChanged() {
    // A change is ignored when no sheet is open, so it cannot bring back a lobby the player has
    // closed, and also once the game is running, when a lobby would cover the table.
    if (!IsOpen() || !_net.Session() || _net.NetGame()) return;
    if (RoomOpen())
        _online->RenderLobby();
    else
        NetRenderLobby();
}

// Builds the whole sheet anew from the session, which must exist: `NetHostLobby` has just opened
// it, and `NetLobbyChanged` has checked for it.
void NetScreens::NetRenderLobby() {
    const NetSession& session = *_net.Session();
    const bool host = session.IsHost();
    ui::Element& card = LobbySheet(host);

    ui::Element& body = _sheets.Body(card, 12);
    body.Add(Ui::Text(session.RulesText(), Design::TextLabel, Design::GoldBright).Wrap(), TimerRow(session));
    if (host) body.Add(HostHint());
    body.Add(Ui::Gap(0, 8));
    // Seat 0 gets no button even for the host, and guests see the rows without any.
    for (int seat = 0; seat < NetSession::Seats; ++seat) _sheets.NetSeatRow(body, seat, host && seat > 0);

    ui::Element& footer = _shell.ModalFooter(card);
    const std::string leave = host ? Loc::T("ပွဲပိတ်မည်", "Close game") : Loc::T("ထွက်မည်", "Leave");
    _shell.FooterButton(
        footer, leave, Tone::Secondary, [this] { NetCloseLobby(); }, IconKind::Close);
    if (host) _sheets.StartButton(footer, [this] { NetStartHost(); });
}

// Guests and host get different titles. The host's subtitle carries the address that friends can
// type if the game does not show up in their list.
ui::Element& NetScreens::LobbySheet(bool host) {
    if (!host)
        return _sheets.NetSheet(IconKind::Person, Loc::T("ပွဲစောင့်ခန်း", "Waiting room"),
                                Loc::T("ပွဲဖွင့်သူ စတင်မည်ကို စောင့်နေသည်…", "Waiting for the host to start…"));
    return _sheets.NetSheet(IconKind::Flag, Loc::T("ပွဲဖွင့်ထားသည်", "Hosting a game"),
                            AddressLine(_net.LocalNetwork().LocalAddresses()));
}

ui::Element& NetScreens::TimerRow(const NetSession& session) {
    std::string text = NetTimerText(session.TurnSeconds());
    // A limit of 60 reads "60 seconds per turn — then the game plays for you". With 0 there is
    // nothing to run out, so the second half is left off.
    if (session.TurnSeconds() > 0) text += Loc::T(" — ကုန်လျှင် အလိုအလျောက် ကစားပေးမည်", " — then the game plays for you");
    ui::Element& row =
        Ui::Row().MarginTop(4).Add(MakeIcon(IconKind::Clock, 18, Design::TextMuted).MarginRight(8),
                                   Ui::Grow(Ui::Text(text, Design::TextLabel, Design::TextMuted)).Wrap());
    if (session.IsHost()) row.Add(NetRowButton(Loc::T("ပြောင်းမည်", "Change"), [this] { NetCycleTimer(); }));
    return row;
}

void NetScreens::NetCycleTimer() {
    NetSession* session = _net.Session();
    if (!session) return;
    // The search stops short of the last entry, so 30 and any value not in the list both come out
    // as index 3, and (3 + 1) % 4 leads back to 60. From 60, index 0, the next is 90; from 0,
    // index 2, it is 30.
    const auto chosen = std::find(NetTimerChoices.begin(), NetTimerChoices.end() - 1, session->TurnSeconds());
    session->SetTurnSeconds(NetTimerChoices[(chosen - NetTimerChoices.begin() + 1) % NetTimerChoices.size()]);
}

void NetScreens::NetStartHost() {
    const NetSession* session = _net.Session();
    // The conditions are checked again on the press, since the session may have changed after the
    // button was drawn.
    if (!session || !session->IsHost() || session->Started() || session->ActiveSeats() < 2) return;
    if (_online) _online->LockSession();
    HostStarts.Emit(LobbyGame(*session));
}

GameSetup NetScreens::LobbyGame(const NetSession& session) {
    // The lobby's seats overwrite the menu's own and stay there afterwards. This has to come
    // before `NextGame`, which builds the setup from the menu.
    for (int seat = 0; seat < NetSession::Seats; ++seat) _menu.seats[seat] = SetupKind(session.Seat(seat));
    GameSetup setup = _menu.NextGame();
    for (PlayerSetup& player : setup.players) {
        // Looked up by `player.seat` and not by place in the list, so the match holds even if the
        // setup skips seats that are off.
        const LobbySeat& sitter = session.Seat(player.seat);
        // A seat without a name or look of its own keeps what the menu gave it.
        if (sitter.name) player.name = *sitter.name;
        if (sitter.look) player.look = AvatarLook::Decode(*sitter.look, AvatarLook::Default(player.seat));
    }
    return setup;
}

void NetScreens::NetJoinScreen() {
    // Looking for a game leaves the old session but does not emit `Entering`; that waits until
    // `NetJoin` has a valid address. Cancel on the connecting sheet also comes here, which drops
    // the attempt.
    NetLeave();
    _join.NetRenderJoin();
}

void NetScreens::NetJoin(std::string_view typed) {
    const std::string address(Utf8::Trim(typed));
    // Checked before anything is left or opened, so a typing mistake costs nothing: the join
    // screen is redrawn with the message and goes on listening.
    if (!ParseIpv4(address))
        return _join.NetRenderJoin(
            Loc::T("လိပ်စာ မမှန်ပါ — ဥပမာ 192.168.1.5", "That is not a valid address — for example 192.168.1.5"));
    PrepareToEnter();
    NetSession& session = _net.Open(NetSession::Join(_net.LocalNetwork().Join(address), OwnName(), OwnLook()));
    session.Recover = NetSession::Recovery::Rejoin;
    _net.joinAddress = address;

    // This sheet stays until `NetLobbyChanged` replaces it with the lobby, or the player cancels.
    ui::Element& card = _sheets.NetSheet(IconKind::Person, Loc::T("ချိတ်ဆက်နေသည်…", "Connecting…"), address);
    const auto cancel = [this] { NetJoinScreen(); };
    _shell.FooterButton(_shell.ModalFooter(card), Loc::T("ပယ်ဖျက်", "Cancel"), Tone::Secondary, cancel, IconKind::Close);
}

void NetScreens::ShowEnd(const std::string& message, bool wasOnline) {
    if (wasOnline || !_net.LanSupported())
        _online->ShowEnd(message);
    else
        _join.NetRenderJoin(message);
}

void NetScreens::PrepareToEnter() {
    // Leaving comes first, so whoever hears `Entering` finds the old session already closed.
    NetLeave();
    Entering.Emit();
}

// Unlike `NetCloseLobby`, this leaves the session open, because the game about to appear is played
// through it.
void NetScreens::MakeWayForGame() {
    _join.StopListening();
    _sheets.CloseNetLayer();
}

void NetScreens::NetLeave() {
    _join.StopListening();
    // The goodbye travels through the room, so it goes first.
    _net.Close();
    if (_online) _online->Drop();
}

void NetScreens::NetCloseLobby() {
    if (_online) _online->CancelPending();
    // The sheet goes before the session does. `NetLobbyChanged` ignores changes while no sheet is
    // open, so nothing that happens during the leaving can draw the lobby again.
    _sheets.CloseNetLayer();
    NetLeave();
}

} // namespace quendari
