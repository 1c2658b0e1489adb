#include "screens/lobby/net_table_hooks.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/lobby/net_screens.hpp"
#include "screens/lobby/net_state.hpp"

#include <algorithm>

namespace quendari {
namespace {

// In seconds.
constexpr double SessionTick = 0.5;
constexpr double NetRejoinSeconds = 90;
constexpr double FirstRejoinAfter = 2;
constexpr double RejoinEvery = 4;
constexpr double TakeOverBannerAfter = 10;

struct EndText {
    std::string_view reason;
    LocText text;
};

constexpr EndText EndTexts[] = {
    {"host-left", {"ပွဲဖွင့်သူ ထွက်သွားပြီ — ပွဲ ရပ်သွားသည်", "The host left — the game has ended"}},
    {"denied:full", {"ထိုပွဲတွင် ထိုင်ခုံ မလွတ်တော့ပါ", "That game is full"}},
    {"denied:started", {"ထိုပွဲ စနေပြီ", "That game has already started"}},
    {"denied:version",
     {"ဖုန်းနှစ်လုံး၏ ဂိမ်း version မတူပါ — အသစ်ဆုံး ထည့်ပါ", "The two phones run different versions — update both"}},
    {"denied:kicked", {"ပွဲဖွင့်သူက ထိုင်ခုံကို ပြန်ယူလိုက်သည်", "The host removed you from the game"}},
    {"failed",
     {"ချိတ်၍ မရပါ — လိပ်စာ မှန်/မမှန်၊ Wi-Fi တူ/မတူ စစ်ပါ",
      "Could not connect — check the address and that both phones share a Wi-Fi"}},
};

std::string EndMessage(std::string_view reason, bool online) {
    if (online && reason == "failed")
        return Loc::T("ချိတ်၍ မရပါ — အင်တာနက် စစ်ပြီး ပြန်ကြိုးစားပါ", "Could not connect — check your internet and try again");
    for (const EndText& row : EndTexts)
        if (row.reason == reason) return Loc::T(row.text);
    return Loc::T("ချိတ်ဆက်မှု ပြတ်သွားသည်", "The connection was lost");
}

SafeLabel& Banner() {
    SafeLabel& banner = Ui::Text({}, Design::TextLabel, Design::TextOnDark, true);
    banner.Absolute().Top(12).Left(ui::Percent(50)).Translate(ui::Percent(-50), 0).IgnorePointer();
    banner.Background(Design::Lacquer).Padding(8, 18).Radius(4);
    return banner;
}

} // namespace

NetTableHooks::NetTableHooks(NetState& net, NetScreens& screens, Shell& shell, Scheduler& scheduler)
    : _net(net), _screens(screens), _shell(shell), _scheduler(scheduler),
      _onOpened(net.Opened.Connect([this] { NetHook(); })), _tasks(scheduler) {
    if (_net.Session()) NetHook();
    _tasks.Start(KeepSessionTicking());
}

NetTableHooks::~NetTableHooks() {
    if (_net.Session()) _net.Session()->Detach();
}

void NetTableHooks::NetHook() {
    NetSession& session = *_net.Session();
    _hooks = {
        session.LobbyChanged.Connect([this] { _screens.NetLobbyChanged(); }),
        session.GameStarted.Connect([this](const std::string& save) { NetOnStart(save); }),
        session.Resynced.Connect([this](const std::string& save) { NetOnResync(save); }),
        session.PlayerLeft.Connect([this](int player) { NetOnPlayerLeft(player); }),
        session.PlayerBack.Connect([this](int player) { NetOnPlayerBack(player); }),
        session.Interrupted.Connect([this] { NetOnInterrupted(); }),
        session.Promoted.Connect([this] { NetOnPromoted(); }),
        session.Ended.Connect([this](const std::string& reason) { NetOnEnded(reason); }),
        session.Chat.Connect([this](int player, int phrase) {
            if (_chat) _chat->NetOnChat(player, phrase);
        }),
    };
}

void NetTableHooks::NetUpdate() {
    _net.Update(_scheduler.RealClock().Now());
    // A finished game is not worth recovering, and resuming it would count its result twice.
    if (_net.Session() && GameOver()) _net.Session()->GiveUp();
    if (OnlineHooks* online = _screens.Online()) online->Update();
    NetShowBanner();
    if (_chat) _chat->NetShowChatButton();
}

/// A link wakes the app when something arrives, but its pings and time-outs need frames too.
Task NetTableHooks::KeepSessionTicking() {
    for (;;) {
        co_await Until([this] { return _net.Session() != nullptr; });
        co_await RealSeconds(SessionTick);
    }
}

BotDice NetTableHooks::NetBotRng() const {
    return _net.Session() ? BotDice::Own : BotDice::Engine;
}

RemotePlay* NetTableHooks::SitDown(NetTable table) {
    NetSession* session = _net.Session();
    if (!session) return nullptr;
    _table.emplace(std::move(table));
    if (session->Started())
        session->Attach(_table->match.Engine());
    else
        BeginAsHost(*session);

    _turnClock.emplace(_net, *_table, _shell, _scheduler.RealClock());
    _chat.emplace(_net, _table->match, _shell, _scheduler.RealClock());
    // Remembered, so that the others do not become this device's players when the session ends.
    _table->match.isRemote = [this, me = session->MyPlayer()](int player) {
        return _net.Session() ? _net.Session()->IsRemote(player) : player != me;
    };
    // Whatever arrived behind the save has been waiting for this engine.
    _tasks.After(0, [] {});
    return &*_turnClock;
}

void NetTableHooks::BeginAsHost(NetSession& session) {
    std::array<int, NetSession::Seats> seatToPlayer{};
    for (int seat = 0, player = 0; seat < NetSession::Seats; ++seat)
        seatToPlayer[seat] = session.Seat(seat).Plays() ? player++ : -1;
    session.BeginGame(_table->match.Engine(), seatToPlayer);
}

bool NetTableHooks::GameOver() const {
    return _table && _table->match.IsOver();
}

std::optional<GameSave> NetTableHooks::ReadSave(const std::string& json) const {
    std::optional<GameSave> save = GameSave::FromJson(json);
    if (!save || !HasIndex(save->players, _net.Session()->MyPlayer())) return {};
    try {
        GameEngine::Restore(GameDataProvider::Board(save->boardId), GameDataProvider::Cards(save->boardId), *save);
        return save;
    } catch (const std::exception& error) {
        Log::Warning(Cat("ပွဲဖွင့်သူ ပို့သော ပွဲကို ဖွင့်၍ မရပါ: ", error.what()));
        return {};
    }
}

void NetTableHooks::NetOnStart(const std::string& json) {
    _screens.MakeWayForGame();
    if (const std::optional<GameSave> save = ReadSave(json))
        GameStarts.Emit(*save);
    else
        NetOnEnded("failed");
}

void NetTableHooks::NetOnResync(const std::string& json) {
    Log::Info("ချိတ်ကစားပွဲ — host ထံမှ အခြေအနေ ပြန်ညှိသည်");
    _net.netSave = ReadSave(json);
    if (!_net.netSave) return NetOnEnded("failed");
    _hooks.clear();
    if (_table) _table->stop();
    RestartRequested.Emit(false);
}

void NetTableHooks::NetOnPlayerLeft(int player) {
    if (!_table) return;
    // On a client too, whose brains answer its trade offers and must answer as the host's would.
    _table->match.ReplaceBrain(player);
    const std::string& name = _table->match.State().players[player].name;
    _shell.ShowToast(IconKind::Bot, name + Loc::T(" ထွက်သွား၍ bot က ဆက်ကစားမည်", " left — a bot takes over"), Design::Gold,
                     4);
    _table->refreshAll();
}

void NetTableHooks::NetOnPlayerBack(int player) {
    if (!_table) return;
    Log::Info(Cat("ကစားသမား ပြန်ဝင်လာ: ", player));
    const std::string& name = _table->match.State().players[player].name;
    _shell.ShowToast(IconKind::Person, name + Loc::T(" ပြန်ဝင်လာပြီ", " is back"), Design::Jade, 3.5f);
    _table->refreshAll();
}

void NetTableHooks::NetOnPromoted() {
    Log::Info("ဤဖုန်းက host ဖြစ်လာပြီ");
    _shell.ShowToast(IconKind::Flag,
                     Loc::T("ပွဲဖွင့်သူ ထွက်သွား၍ ဤဖုန်းက ပွဲကို ဆက်ထိန်းသည်", "The host left — this phone now runs the game"),
                     Design::Gold, 4);
}

void NetTableHooks::NetOnInterrupted() {
    if (GameOver()) return;
    Log::Info("ချိတ်ဆက်မှု ပြတ် — ပြန်ချိတ်ရန် ကြိုးစားမည်");
    _shell.ClosePopup();
    if (_screens.RoomOpen())
        _screens.Online()->RecoverStart();
    else if (!_net.joinAddress.empty())
        _tasks.Start(NetRejoinLan());
}

Task NetTableHooks::NetRejoinLan() {
    const Clock& clock = _scheduler.RealClock();
    const double deadline = clock.Now() + NetRejoinSeconds;
    const auto settled = [this] { return (_net.Session() == nullptr) || !_net.Session()->Suspended(); };
    for (double wait = FirstRejoinAfter;; wait = RejoinEvery) {
        co_await Until(settled, std::min(wait, deadline - clock.Now()));
        if (settled()) co_return;
        if (clock.Now() >= deadline) co_return _net.Session()->GiveUp();
        try {
            _net.Session()->Resume(_net.LocalNetwork().Join(_net.joinAddress));
        } catch (const std::runtime_error& error) {
            Log::Warning(Cat("ပြန်ချိတ်၍ မရသေး: ", error.what()));
        }
    }
}

void NetTableHooks::NetOnEnded(const std::string& reason) {
    Log::Info("ချိတ်ဆက်မှု ပြီးဆုံး: " + reason);
    const bool online = _screens.RoomOpen();
    _hooks.clear();
    const bool roomWent = reason == "lost" || reason == "host-left";
    if (!_table && online && roomWent && _screens.Online()->Rematch()) return;
    _screens.NetLeave();
    if (!_table)
        _screens.ShowEnd(EndMessage(reason, online), online);
    else if (!GameOver())
        ShowGameBroken(EndMessage(reason, online));
}

void NetTableHooks::ShowGameBroken(std::string message) {
    _table->stop();
    ui::Element& card = _shell.BeginModal(540, Design::Lacquer, false);
    _shell.ConfirmBody(card, IconKind::Warning, Design::Lacquer, std::move(message),
                       Loc::T("ပင်မ menu သို့ ပြန်ပါမည်။", "Returning to the main menu."));
    const auto toMenu = [this] { RestartRequested.Emit(true); };
    _shell.FooterButton(_shell.ModalFooter(card), Loc::T("ပင်မ menu", "Main menu"), Tone::Primary, toMenu,
                        IconKind::Home);
}

void NetTableHooks::NetShowBanner() {
    if (!_table || !_net.Session() || !_net.Session()->Suspended()) return _netBanner.Remove();
    const double now = _scheduler.RealClock().Now();
    if (!_netBanner) _netBannerSince = now;
    if (!_netBanner || !_netBanner->IsAttached()) _netBanner = Banner().AddTo(_shell.DocumentRoot());
    const bool takingOver = _screens.RoomOpen() && now - _netBannerSince > TakeOverBannerAfter;
    _netBanner->Text(takingOver ? Loc::T("ပွဲဖွင့်သူ၏ ချိတ်ဆက်မှု ပြတ်နေသည် — ကျန်ကစားသမားက ပွဲကို ဆက်ထိန်းပါမည်…",
                                         "The host is unreachable — another player is taking over…")
                                : Loc::T("ချိတ်ဆက်မှု ပြတ်နေသည် — ပြန်ချိတ်နေသည်…", "Connection lost — reconnecting…"));
}

} // namespace quendari
