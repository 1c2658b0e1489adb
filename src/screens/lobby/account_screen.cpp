/*
 * Draws the log-in and sign-up form as one sheet and runs the chosen account operation. _tab
 * decides both which form OnlineAccount draws and which call Submit makes, while the fields copy
 * each edit into _username and _password, from which a redraw fills them again. Submit and guest
 * play both go through OnlineSign, which shows a busy sheet and then either returns to the form
 * with the error in _sheets.status or emits Done.
 */
#include "screens/lobby/account_screen.hpp"

#include "base/utf8.hpp"
#include "core/data/loc.hpp"
#include "net/online/wire/credentials.hpp"

namespace quendari {
namespace {

constexpr LocText GuestSubtitle{"ဧည့်သည် အကောင့်ကို အမည်/စကားဝှက် တပ်ထားလျှင် ဖုန်းပြောင်းလည်း ပြန်ဝင်နိုင်သည်",
                                "Give your guest account a name and password to keep it on a new phone"};
constexpr LocText StrangerSubtitle{"အင်တာနက်မှ ကစားရန် အကောင့် တစ်ခု လိုသည်", "You need an account to play over the internet"};
constexpr LocText SignUpHint{
    "အမည် — အင်္ဂလိပ် စာလုံး/ဂဏန်း ၃–၂၀ လုံး။  စကားဝှက် — ၈ လုံး အထက်၊ အကြီး၊ အသေး၊ ဂဏန်း၊ သင်္ကေတ (! # _) တစ်လုံးစီ ပါရမည်။ အမည်နှင့် ကစားမှတ်တမ်းကို ဂိမ်းဆာဗာတွင် သိမ်းသည်; စကားဝှက် မေ့လျှင် ပြန်ယူ၍ မရသေးပါ — မှတ်ထားပါ။",
    "Name: 3–20 English letters/digits. Password: 8+ with an upper-case, lower-case, digit and symbol (! # _). Your name and records are stored on the game server; a forgotten password cannot be recovered yet — write it down."};

ui::Element& Caption(std::string text) {
    return Ui::Text(std::move(text), Design::TextCaption, Design::TextMuted);
}

} // namespace

// Selects the tab before drawing; the overload without an argument redraws whichever tab was last
// chosen, as after a failed attempt.
void AccountScreen::OnlineAccount(Tab tab) {
    _tab = tab;
    OnlineAccount();
}

void AccountScreen::OnlineAccount() {
    ui::Element& card = _sheets.Sheet(IconKind::Person, Loc::T("Online အကောင့်", "Online account"),
                                      Loc::T(_services.Account().IsGuest() ? GuestSubtitle : StrangerSubtitle));
    ui::Element& body = Ui::Col().Padding(0, 24, 12, 24).AddTo(card);
    body.Add(Ui::Row().MarginBottom(12).Add(TabButton(Tab::LogIn, Loc::T("အကောင့်ဝင်မည်", "Log in")).MarginRight(8),
                                            TabButton(Tab::SignUp, Loc::T("အကောင့်သစ် ဖွင့်မည်", "Sign up"))));
    AddFields(body);
    if (_tab == Tab::SignUp)
        body.Add(Ui::Text(Loc::T(SignUpHint), Design::TextCaption, Design::TextFaint).Wrap().MarginTop(8));
    _sheets.OnlineStatusLine(body);
    AddFooter(card);
}

ui::Element& AccountScreen::TabButton(Tab tab, std::string label) {
    const auto show = [this, tab] {
        // Clears the message so that an error from one tab does not show up under the other.
        _sheets.status.clear();
        OnlineAccount(tab);
    };
    const Tone tone = tab == _tab ? Tone::Primary : Tone::Ghost;
    return Ui::Grow(Ui::Button(std::move(label), show, tone, Design::TouchMin, IconKind::None, Design::TextLabel));
}

void AccountScreen::AddFields(ui::Element& body) {
    const std::string usernameCaption = Loc::T("အသုံးပြုသူအမည်", "Username");
    const std::string passwordCaption = Loc::T("စကားဝှက်", "Password");
    ui::TextField& username = NetField(_username, wire::MaxUsernameLength).Tooltip(usernameCaption);
    ui::TextField& password = NetField(_password, wire::MaxPasswordLength).Tooltip(passwordCaption).Password();
    // The name is stored trimmed, so " anna " is sent as "anna". The password below is stored
    // exactly as typed, since a space in it may be meant.
    username.OnChange([this](const std::string& text) { _username = Utf8::Trim(text); });
    // Submitting the name moves on to the password field, whose own submit sends the form. The
    // handle is tested because the field may be gone by then.
    username.OnSubmit([next = ui::Handle<ui::TextField>(password)] {
        if (next) next->Focus();
    });
    password.OnChange([this](const std::string& text) { _password = text; }).OnSubmit([this] { Submit(); });
    body.Add(Caption(usernameCaption), username, Ui::Gap(0, 8), Caption(passwordCaption), password);
}

void AccountScreen::AddFooter(ui::Element& card) {
    ui::Element& footer = _sheets.Footer(card);
    // A signed-in player can simply go back. Anyone else is offered guest play, which is an
    // account operation too and so can fail and return to this form.
    if (_services.Account().SignedIn())
        _sheets.FooterButton(footer, Loc::T("နောက်သို့", "Back"), Tone::Secondary, IconKind::ChevronLeft, [this] {
            _sheets.status.clear();
            Done.Emit();
        });
    else
        _sheets.FooterButton(footer, Loc::T("ဧည့်သည်အဖြစ် ကစားမည်", "Play as guest"), Tone::Secondary, IconKind::Person,
                             [this] { OnlineSign(_services.Account().Guest()); });
    std::string submit = _tab == Tab::SignUp ? Loc::T("အကောင့်ဖွင့်မည်", "Create account") : Loc::T("ဝင်မည်", "Log in");
    _sheets.FooterButton(footer, std::move(submit), Tone::Primary, IconKind::Check, [this] { Submit(); });
}

void AccountScreen::Submit() {
    Online& account = _services.Account();
    OnlineSign(_tab == Tab::SignUp ? account.SignUp(_username, _password) : account.LogIn(_username, _password));
}

void AccountScreen::OnlineSign(TaskOf<ErrorText> operation) {
    // While other work is under way, the sheet and its message are left as they are.
    if (_services.Working()) return;
    _sheets.status.clear();
    _sheets.OnlineBusy(Loc::T("ခဏ စောင့်ပါ…", "One moment…"), "", [this] { OnlineAccount(); });
    _sheets.OnlineRun(std::move(operation), [this](const ErrorText& error) {
        // An empty optional means success. The status has to be set before OnlineAccount is
        // called, since that draws the status line.
        _sheets.status = error.value_or("");
        if (error) return OnlineAccount();
        // The password is dropped only on success; after a failure it stays, so the player can
        // correct the form without typing it all again.
        _password.clear();
        Done.Emit();
    });
}

} // namespace quendari
