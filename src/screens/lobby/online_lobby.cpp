#include "screens/lobby/online_lobby.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "base/utf8.hpp"
#include "core/data/loc.hpp"
#include "core/player/menu_settings.hpp"
#include "net/online/online_error.hpp"
#include "net/session/name_filter.hpp"
#include "screens/lobby/net_state.hpp"

#include <cmath>

namespace quendari {
namespace {

constexpr LocText FindingGame{"ပွဲရှာနေသည်…", "Finding a game…"};
constexpr LocText OpeningRoom{"ပွဲခန်း ဖွင့်နေသည်…", "Opening a room…"};
constexpr LocText JoiningRoom{"ပွဲခန်းသို့ ဝင်နေသည်…", "Joining the room…"};
constexpr int ShortestCode = 4;
/// Often enough for the countdown to look even.
constexpr double CountRefreshSeconds = 0.1;

} // namespace

OnlinePublicRules::OnlinePublicRules(MenuSettings& menu) : _menu(menu), _flags(DefaultRuleFlags) {
    Swap();
}

OnlinePublicRules::~OnlinePublicRules() {
    Swap();
}

void OnlinePublicRules::Swap() {
    std::swap(_menu.menuRules, _rules);
    std::swap(_menu.quickGame, _quick);
    std::swap(_menu.menuBoard, _board);
    _menu.SetRuleFlags(RuleSet::Myanmar, std::exchange(_flags, _menu.RuleFlags(RuleSet::Myanmar)));
}

OnlineLobby::OnlineLobby(OnlineSheets& sheets, NetScreens& screens, NetState& net, MenuSettings& menu,
                         OnlineServices& services, Scheduler& scheduler)
    : _sheets(sheets), _screens(screens), _net(net), _menu(menu), _services(services), _scheduler(scheduler),
      _tasks(scheduler) {}

void OnlineLobby::OnlineQuick() {
    OnlineEnter(_services.Rooms().QuickJoin(OnlineRoomOptions(false)), true, FindingGame);
}

bool OnlineLobby::OnlineRematch() {
    const CurrentRoom& room = _services.Room();
    if (!room.IsPublic() || room.Info().isHost) return false;
    OnlineQuick();
    return true;
}

void OnlineLobby::OnlineCreateRoom() {
    OnlineEnter(_services.Rooms().Create(OnlineRoomOptions(true)), false, OpeningRoom);
}

void OnlineLobby::OnlineJoinCode(const std::string& code) {
    if (Utf8::Utf16Length(code) >= ShortestCode)
        return OnlineEnter(_services.Rooms().JoinByCode(code), false, JoiningRoom);
    _sheets.status = Loc::T("ပွဲဖွင့်သူ ပေးသော ကုဒ်ကို ရိုက်ထည့်ပါ", "Type the code the host gave you");
    HubRequested.Emit();
}

void OnlineLobby::OnlineEnter(TaskOf<OnlineRoom> open, bool isPublic, LocText busy) {
    _screens.PrepareToEnter();
    _sheets.status.clear();
    if (!_services.Account().SignedIn()) return HubRequested.Emit();
    ShowBusy(busy);
    _tasks.Start(OnlineEntering(std::move(open), isPublic, _sheets.NewTicket()));
}

Task OnlineLobby::OnlineEntering(TaskOf<OnlineRoom> open, bool isPublic, OnlineSheets::Ticket ticket) {
    OnlineRoom room;
    try {
        room = co_await std::move(open);
    } catch (const std::exception& failure) {
        if (ticket.expired()) co_return;
        _sheets.status = OnlineExplain(failure);
        co_return HubRequested.Emit();
    }
    if (ticket.expired())
        _services.Rooms().OnlineAbandon(room);
    else
        SitDown(std::move(room), isPublic);
}

void OnlineLobby::SitDown(OnlineRoom room, bool isPublic) {
    const bool host = room.info.isHost;
    CurrentRoom& current = _services.Room();
    NetSession& session =
        _net.Open(current.Enter(std::move(room), isPublic, OnlineName(host), _menu.identities.SeatLook(0).Encode()));
    if (!host) return ShowBusy(JoiningRoom);

    if (isPublic) {
        _publicRules.emplace(_menu);
        _publicHost.emplace(session, current.Info().id, _services.Rooms(), _scheduler, std::random_device()());
    }
    session.SetRulesText(_screens.NetRulesText());
    OnlineRenderLobby();
}

void OnlineLobby::ShowBusy(LocText title) {
    _sheets.OnlineBusy(Loc::T(title), "", [this] { HubRequested.Emit(); });
}

std::string OnlineLobby::OnlineName(bool host) const {
    for (const std::string& wanted : {_menu.identities.CustomName(0), _services.Account().Username()})
        if (std::string name = NameFilter::Clean(wanted); !name.empty()) return name;
    return host ? Loc::T("ကစားသမား ၁", "Player 1") : "";
}

void OnlineLobby::OnlineRenderLobby() {
    const NetSession* session = _net.Session();
    if (!session || !_services.Room()) return;
    const bool host = session->IsHost();
    const bool isPublic = _services.Room().IsPublic();

    ui::Element& card = LobbySheet(host);
    ui::Element& body = _screens.Sheets().Body(card, 12);
    if (isPublic) body.Add(CountLine());
    const std::string rules = Cat(session->RulesText(), "  •  ", NetTimerText(session->TurnSeconds()));
    body.Add(Ui::Text(rules, Design::TextLabel, Design::GoldBright).Wrap(), Ui::Gap(0, 8));
    for (int seat = 0; seat < NetSession::Seats; ++seat)
        _screens.Sheets().NetSeatRow(body, seat, host && !isPublic && seat > 0);
    AddFooter(card, host);
}

ui::Element& OnlineLobby::LobbySheet(bool host) {
    if (_services.Room().IsPublic())
        return _sheets.Sheet(IconKind::Globe, Loc::T("ကစားသမားများ စောင့်နေသည်", "Waiting for players"));
    return _sheets.Sheet(IconKind::Globe, Loc::T("ပွဲခန်း ကုဒ်  ", "Room code  ") + _services.Room().Info().code,
                         host ? Loc::T("ဤကုဒ်ကို သူငယ်ချင်းများထံ ပေးပါ — Online ကစားမည် မှ \"ကုဒ်ဖြင့် ဝင်မည်\"",
                                       "Give this code to friends — Play online, then Join with a code")
                              : Loc::T("ပွဲဖွင့်သူ စတင်မည်ကို စောင့်နေသည်…", "Waiting for the host to start…"));
}

ui::Element& OnlineLobby::CountLine() {
    SafeLabel& label = Ui::Text(OnlineCountText(), Design::TextLabel, Design::TextOnDark, false, true);
    if (_publicHost) label.Every(CountRefreshSeconds, [this] { RefreshCount(); });
    _countLabel = label;
    return label.MarginBottom(4);
}

void OnlineLobby::RefreshCount() {
    if (_countLabel) _countLabel->Text(OnlineCountText());
}

std::string OnlineLobby::OnlineCountText() const {
    if (!_publicHost) return Loc::T("ပွဲ မကြာမီ စမည် — ကျန်ခုံကို bot ဖြည့်မည်", "The game starts shortly — bots fill empty seats");
    const double startsIn = _publicHost->OnlineStartsIn();
    if (startsIn < 0)
        return Loc::T("အခြား ကစားသမား ဝင်လာမည်ကို စောင့်နေသည်… (မစောင့်လိုလျှင် \"ယခု စမည်\")",
                      "Waiting for another player… (or tap Start now)");
    const int seconds = static_cast<int>(std::ceil(startsIn));
    return Loc::T(Cat("စက္ကန့် ", Loc::Number(seconds), " အတွင်း ပွဲစမည်"), Cat("Starting in ", seconds, " s"));
}

void OnlineLobby::AddFooter(ui::Element& card, bool host) {
    ui::Element& footer = _sheets.Footer(card);
    _sheets.FooterButton(footer, Loc::T("ထွက်မည်", "Leave"), Tone::Secondary, IconKind::Close, [this] {
        _screens.NetCloseLobby();
        HubRequested.Emit();
    });
    if (_publicHost)
        _sheets.FooterButton(footer, Loc::T("ယခု စမည် (ကျန်ခုံ bot)", "Start now (bots fill in)"), Tone::Primary,
                             IconKind::Play, [this] { OnlineStartPublic(); });
    else if (host)
        _screens.Sheets().StartButton(footer, [this] { _screens.NetStartHost(); });
}

void OnlineLobby::OnlineStartPublic() {
    if (!_publicHost) return;
    NetSession& session = *_net.Session();
    for (int seat = 1; seat < NetSession::Seats; ++seat)
        if (session.Seat(seat).kind == LobbySeat::Open) session.CycleSeat(seat);
    _publicHost.reset();
    _screens.NetStartHost();
}

void OnlineLobby::OnlineUpdate() {
    if (!_publicHost || !_screens.IsOpen()) return;
    _publicHost->Update();
    RefreshCount();
    if (_publicHost->OnlineStartsIn() == 0) {
        OnlineStartPublic();
    } else if (const std::optional<std::string> older = _publicHost->MergeTarget()) {
        Log::Info("online: merging into older session " + *older);
        OnlineEnter(_services.Rooms().JoinById(*older), true, FindingGame);
    }
}

void OnlineLobby::OnlineDrop() {
    _publicHost.reset();
    _publicRules.reset();
    _services.Room().OnlineDrop();
}

} // namespace quendari
