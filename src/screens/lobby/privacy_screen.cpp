/*
 * Shows one sheet in two modes, as information about the data kept and as the question before an
 * account is deleted, and carries out the deletion. The footer buttons switch between the modes,
 * emit BackRequested or start DeleteAccount. The deletion runs behind a busy sheet and ends either
 * back in this sheet or in the Deleted signal, with its outcome already in the shared status.
 */
#include "screens/lobby/privacy_screen.hpp"

#include "core/data/loc.hpp"

#include <span>

namespace quendari {
namespace {

// The first line of each stands out.
constexpr LocText WhatIsKept[] = {
    {"အကောင့် မဖွင့်ဘဲ ကစားလျှင် (တစ်ကိုယ်တော်၊ Wi-Fi) ဘာမှ အင်တာနက်သို့ မပို့ပါ — အားလုံး ဤဖုန်းထဲတွင်သာ။",
     "Playing without an account (solo, Wi-Fi) sends nothing to the internet — everything stays on this phone."},
    {"Online အကောင့်ဖြင့် ကစားလျှင် သင်ချိတ်ဆက်သော ဂိမ်းဆာဗာတွင် သိမ်း/ဖြတ်သန်းသည်များ —",
     "With an online account, the game server you connect to stores or carries:"},
    {"•  အသုံးပြုသူအမည် နှင့် စကားဝှက် (ဆာဗာက စကားဝှက်၏ hash ကိုသာ သိမ်းသည်; ဤဖုန်းတွင် မသိမ်းပါ)",
     "•  Your username and password (the server keeps only a hash of the password; this phone does not store it)"},
    {"•  ကစားမှတ်တမ်း — အဆင့်၊ အမှတ်၊ ဆုတံဆိပ်၊ စိန်ခေါ်ပွဲ ကြယ်၊ ပွဲ/အနိုင် အရေအတွက်",
     "•  Your records — level, points, achievements, challenge stars, games and wins"},
    {"•  Online ပွဲအတွင်း — သင့် ကစားသမား နာမည်၊ ရုပ်ပုံ နှင့် ကစားကွက်များကို ပွဲတူ ကစားသမားများထံ ပို့သည်; ချိတ်ဆက်ရာတွင် IP လိပ်စာကို ဂိမ်းဆာဗာက မြင်ရသည်",
     "•  During online games — your player name, avatar and moves go to the others in the game; the game server sees your IP address while connected"},
    {"ကြော်ငြာ၊ တည်နေရာ၊ ဖုန်းနံပါတ်၊ အဆက်အသွယ်စာရင်း စသည်တို့ကို ဂိမ်းက မယူပါ။",
     "The game collects no ads data, location, phone number or contacts."},
    {"အောက်ပါ ခလုတ်ဖြင့် အကောင့်နှင့် ၎င်း၏ မှတ်တမ်းကို အချိန်မရွေး ဖျက်နိုင်သည်။",
     "You can delete the account and its records at any time with the button below."},
};
constexpr LocText WhatIsErased[] = {
    {"အကောင့်၊ အသုံးပြုသူအမည် နှင့် အကောင့်တွင် သိမ်းထားသော ကစားမှတ်တမ်း အားလုံး အပြီး ပျက်ပါမည် — ပြန်ယူ၍ မရပါ။",
     "The account, its username and the records stored with it are erased for good — this cannot be undone."},
    {"ဤဖုန်းထဲရှိ မှတ်တမ်းက ကျန်နေပါမည် (အကောင့် မလိုဘဲ ဆက်ကစားနိုင်)။",
     "The records on this phone stay, so you can keep playing without an account."},
};

void AddLines(ui::Element& body, std::span<const LocText> lines) {
    for (const LocText& line : lines) {
        // This compares addresses, not wording, so `line` must stay a reference; a copy would
        // never match and no line would stand out. With an empty span the loop body, and so
        // front(), is never reached.
        const bool strong = &line == &lines.front();
        const Colour ink = strong ? Design::TextOnDark : Design::TextMuted;
        body.Add(Ui::Text(Loc::T(line), Design::TextLabel, ink, strong).Wrap().MarginBottom(8));
    }
}

} // namespace

void PrivacyScreen::Show(Mode mode) {
    const bool asking = mode == Mode::AskToDelete;
    ui::Element& card = _sheets.Sheet(IconKind::Info, Loc::T("ကိုယ်ရေးအချက်အလက်", "Your data"),
                                      asking ? Loc::T("အကောင့် ဖျက်ရန် သေချာပါသလား?", "Really delete the account?") : "");
    ui::Element& body = _sheets.ScrollingBody(card, 0);
    if (asking)
        AddLines(body, WhatIsErased);
    else
        AddLines(body, WhatIsKept);
    _sheets.StatusLineOnce(body);
    AddFooter(card, asking);
}

void PrivacyScreen::AddFooter(ui::Element& card, bool asking) {
    ui::Element& footer = _sheets.Footer(card);
    // Back goes one step at a time: from the question to the information, and from there out
    // through BackRequested. `asking` is captured by value because the button is pressed long
    // after this call has returned.
    _sheets.FooterButton(footer, asking ? Loc::T("မဖျက်တော့", "Keep it") : Loc::T("နောက်သို့", "Back"), Tone::Secondary,
                         IconKind::ChevronLeft, [this, asking] { asking ? Show(Mode::Inform) : BackRequested.Emit(); });
    // Without a signed-in account there is nothing to delete, so the sheet keeps only its back
    // button.
    if (!_services.Account().SignedIn()) return;
    _sheets.FooterButton(
        footer, asking ? Loc::T("အပြီး ဖျက်မည်", "Delete for good") : Loc::T("အကောင့် ဖျက်မည်", "Delete account"),
        Tone::Danger, IconKind::Warning, [this, asking] { asking ? DeleteAccount() : Show(Mode::AskToDelete); });
}

void PrivacyScreen::DeleteAccount() {
    // While the services are busy with another request the press does nothing, and the question
    // stays on the screen.
    if (_services.Working()) return;
    // Cancel brings the question back but does not stop the request: OnlineRun lets the operation
    // finish and only drops its result.
    _sheets.OnlineBusy(Loc::T("အကောင့် ဖျက်နေသည်…", "Deleting the account…"), "", [this] { Show(Mode::AskToDelete); });
    _sheets.OnlineRun(_services.Cloud().DeleteAccount(), [this](const ErrorText& error) {
        // The status is set before either way out, so that the next sheet can show it: the error
        // text after a failure, otherwise the confirmation. A failure returns to the information,
        // not to the question, so another attempt has to be confirmed again.
        _sheets.status = error.value_or(Loc::T("အကောင့် ဖျက်ပြီးပါပြီ", "The account has been deleted"));
        error ? Show(Mode::Inform) : Deleted.Emit();
    });
}

} // namespace quendari
