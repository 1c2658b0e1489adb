/*
 * Builds the online hub and ties the account, privacy and lobby screens to it. When one of them is
 * finished or left, its signal leads to OnlineHub, which builds the sheet afresh from the current
 * account state, or hands over to the account sheet when nobody is signed in. Messages travel in
 * the status that all these screens share through _sheets, so it has to be set before the hub is
 * shown. Update pumps the services before it updates the lobby.
 */
#include "screens/lobby/online_screens.hpp"

#include "base/text.hpp"
#include "base/utf8.hpp"
#include "core/data/loc.hpp"

namespace quendari {
namespace {

constexpr int LongestCode = 8;

} // namespace

// The header's member order matters here: the account, privacy and lobby screens take a reference
// to _sheets, so it must stay declared before them. The records subscription is declared last and
// so is destroyed first, while the members that its callback uses still exist.
OnlineScreens::OnlineScreens(Shell& shell, NetScreens& screens, NetState& net, MenuSettings& menu,
                             OnlineServices& services, Scheduler& scheduler)
    : _shell(shell), _screens(screens), _services(services), _sheets(shell, screens, services),
      _account(_sheets, services), _privacy(_sheets, services),
      _lobby(_sheets, screens, net, menu, services, scheduler),
      _onRecordsChanged(services.Cloud().Changed.Connect([this](auto change) { AnnounceRecords(change); })) {
    for (Signal<>* toHub : {&_account.Done, &_privacy.BackRequested, &_lobby.HubRequested})
        toHub->Listen([this] { OnlineHub(); });
    // Deletion leads to the log-in tab instead of the hub, because the account that the hub would
    // describe is gone.
    _privacy.Deleted.Listen([this] { _account.OnlineAccount(AccountScreen::Tab::LogIn); });
    screens.SetOnline(*this);
}

// A player who is already signed in skips the busy sheet. Otherwise Resume runs behind it, and if
// the player cancels, its result is dropped and the network menu stays.
void OnlineScreens::Open() {
    if (_services.Account().SignedIn()) return OnlineHub();
    _sheets.OnlineBusy(Loc::T("ချိတ်ဆက်နေသည်…", "Connecting…"), Loc::T("Online ဝန်ဆောင်မှုသို့", "to the online service"),
                       [this] { _screens.ShowNetMenu(); });
    // NoSession is the one error that is not shown, since having nothing to resume is no failure.
    // The status is then emptied, and OnlineHub opens the account sheet if there is still no
    // sign-in.
    _sheets.OnlineRun(_services.Account().Resume(), [this](const ErrorText& error) {
        _sheets.status = error && error != Online::NoSession ? *error : "";
        OnlineHub();
    });
}

void OnlineScreens::Update() {
    _services.Pump();
    _lobby.OnlineUpdate();
}

void OnlineScreens::ShowEnd(const std::string& message) {
    _sheets.status = message;
    OnlineHub();
}

void OnlineScreens::OnlineHub() {
    const Online& account = _services.Account();
    if (!account.SignedIn()) return _account.OnlineAccount();
    // This comes after the sign-in check and runs whenever the hub is built, so each return to the
    // hub asks for a sync again.
    _services.Cloud().CloudSyncProfile();

    ui::Element& card = _sheets.Sheet(IconKind::Globe, Loc::T("Online ကစားမည်", "Play online"),
                                      account.IsGuest() ? Loc::T("ဧည့်သည်အဖြစ် ဝင်ထားသည်", "Signed in as a guest")
                                                        : Loc::T("အကောင့်  ", "Account  ") + account.Username());
    ui::Element& body = _sheets.ScrollingBody(card, 8);
    AddChoices(body);
    body.Add(JoinCard());
    // The copy must be taken before StatusLineOnce, which clears the status; the other way round
    // HubStatus() would be empty every time.
    _hubStatus = _sheets.status;
    _sheets.StatusLineOnce(body);
    body.Add(PrivacyButton());
    AddFooter(card);
}

void OnlineScreens::AddChoices(ui::Element& body) {
    NetChoice(
        body, IconKind::Globe, Loc::T("ပွဲရှာမည်", "Find a game"),
        Loc::T("အင်တာနက်မှ ကစားသမားများနှင့် ပွဲတိုတစ်ပွဲ — မြန်မာ စည်းမျဉ်း၊ အလှည့် တစ်ခု စက္ကန့် ၆၀။ လူ မပြည့်လျှင် bot ဖြည့်မည်။",
               "A quick game with players from anywhere — Myanmar rules, 60 seconds per turn. Bots fill empty seats."),
        Tone::Primary, [this] { _lobby.OnlineQuick(); });
    NetChoice(body, IconKind::Flag, Loc::T("ကုဒ်ဖြင့် ပွဲဖွင့်မည်", "Host with a code"),
              Loc::T("သူငယ်ချင်းများအတွက် သီးသန့်ခန်း — \"ကစားမည်\" တွင် ရွေးထားသော စည်းမျဉ်းဖြင့်။ ပေါ်လာသော ကုဒ်ကို သူငယ်ချင်းထံ ပေးပါ။",
                     "A private room for friends, with the rules chosen under Play. Give them the code that appears."),
              Tone::Secondary, [this] { _lobby.OnlineCreateRoom(); });
}

ui::Element& OnlineScreens::JoinCard() {
    const std::string title = Loc::T("ကုဒ်ဖြင့် ဝင်မည်", "Join with a code");
    // The code is read when the lambda runs, so both the submit key and the button send what the
    // field holds at that moment. As _code is a member, a code typed earlier is handed to the
    // field again when the hub is rebuilt.
    const auto join = [this] { _lobby.OnlineJoinCode(_code); };
    ui::TextField& field = NetField(_code, LongestCode).Tooltip(title).Grow().OnSubmit(join);
    // OnlineJoinCode expects a trimmed code in capitals, and this is where that is ensured: " ab12
    // " is kept as "AB12".
    field.OnChange([this](const std::string& text) { _code = ToUpperAscii(Utf8::Trim(text)); });
    SafeButton& button = NetRowButton(Loc::T("ဝင်မည်", "Join"), join, Tone::Secondary, IconKind::Play);
    return Ui::Card().MarginBottom(12).Padding(12, 16).Add(Ui::Text(title, Design::TextTitle).Bold(),
                                                           Ui::Row().MarginTop(8).Add(field, button.MarginLeft(8)));
}

ui::Element& OnlineScreens::PrivacyButton() {
    const std::string label = Loc::T("ကိုယ်ရေးအချက်အလက် နှင့် အကောင့်ဖျက်ခြင်း", "Privacy and deleting your account");
    const auto open = [this] { _privacy.OnlinePrivacy(); };
    return Ui::Button(label, open, Tone::Ghost, Design::TouchMin, IconKind::Info, Design::TextLabel).MarginTop(8);
}

void OnlineScreens::AddFooter(ui::Element& card) {
    ui::Element& footer = _sheets.Footer(card);
    _sheets.FooterButton(footer, Loc::T("နောက်သို့", "Back"), Tone::Secondary, IconKind::ChevronLeft,
                         [this] { _screens.ShowNetMenu(); });
    // OnlineHub has already turned away players who are not signed in, so only guests and account
    // holders remain. A guest is offered the sign-up tab in place of logging out.
    if (_services.Account().IsGuest())
        _sheets.FooterButton(footer, Loc::T("အကောင့်ဖွင့်/ဝင်မည်", "Sign up / log in"), Tone::Secondary, IconKind::Person,
                             [this] { _account.OnlineAccount(AccountScreen::Tab::SignUp); });
    else
        _sheets.FooterButton(footer, Loc::T("အကောင့်မှ ထွက်မည်", "Log out"), Tone::Secondary, IconKind::Key, [this] {
            _services.Account().SignOut();
            _account.OnlineAccount(AccountScreen::Tab::LogIn);
        });
}

// Any change other than Restored is announced as a switch of account, so a further kind of change
// would need its own text here.
void OnlineScreens::AnnounceRecords(CloudProfile::Change change) {
    _shell.ShowToast(IconKind::Trophy,
                     change == CloudProfile::Change::Restored
                         ? Loc::T("အကောင့်မှ မှတ်တမ်း ပြန်ရပြီ", "Records restored from your account")
                         : Loc::T("ဤအကောင့်၏ မှတ်တမ်းသို့ ပြောင်းလိုက်ပြီ", "Switched to this account's records"),
                     Design::Gold, 3.5f);
}

} // namespace quendari
