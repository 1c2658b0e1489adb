/*
 * Turns a failed request into a logged warning and a text for the player. `Explain` chooses the
 * text by the numeric code and by words in the message, while `OnlineExplain` chooses by fault and
 * hands whatever does not concern rooms to `Explain`. A failure is logged once on either path,
 * since `OnlineExplain` writes its own line only after that hand-over is ruled out.
 */
#include "net/online/online_error.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "core/data/loc.hpp"

#include <algorithm>

namespace quendari {
namespace {

using wire::Fault;

std::string SignInExpired() {
    return Loc::T("အကောင့် သက်တမ်းကုန်သွားသည် — ပြန်ဝင်ပါ", "Your sign-in expired — log in again");
}

/// `message` is in lower case.
std::string TextOf(int code, const std::string& message) {
    const auto is = [code](auto... codes) { return ((code == codes) || ...); };
    const auto says = [&](std::string_view words) { return Contains(message, words); };

    if (is(1, 2, 3))
        return Loc::T("အင်တာနက် ချိတ်ဆက်၍ မရပါ — လိုင်း စစ်ပြီး ပြန်ကြိုးစားပါ",
                      "No connection — check your internet and try again");
    if (is(50)) return Loc::T("ခဏ စောင့်ပြီးမှ ပြန်ကြိုးစားပါ", "Too many tries — wait a moment");
    if (is(10009)) return Loc::T("ဤအကောင့်ကို ပိတ်ထားသည်", "This account is banned");
    if (is(58, 10003) || says("already exists") || (says("username") && says("taken")))
        return Loc::T("ဤအသုံးပြုသူအမည်ကို သုံးပြီးသူ ရှိသည် — အခြားအမည် ရွေးပါ", "That username is taken — pick another");
    // Code 53 is tested twice: with "password" in the message it ends here, otherwise it falls
    // through to the refusal below. In the opposite order the refusal would catch both.
    if (says("wrong_username_password") || says("invalid username or password") || says("invalid credentials") ||
        is(54) || (is(53) && says("password")))
        return Loc::T("အသုံးပြုသူအမည် သို့မဟုတ် စကားဝှက် မှားနေသည်", "Wrong username or password");
    if (is(10002, 55)) return Loc::T("အသုံးပြုသူအမည် သို့မဟုတ် စကားဝှက် ပုံစံ မမှန်ပါ", "Username or password is not in a valid form");
    if (is(10007, 51, 52)) return SignInExpired();
    if (is(53, 56, 57))
        return Loc::T(Cat("ဝန်ဆောင်မှုက ခွင့်မပြုပါ (အမှတ် ", code, ")"), Cat("The service refused (code ", code, ")"));
    // Also the end for code -1, a failure that is no `OnlineError`, unless its words matched
    // above.
    return Loc::T(Cat("Online ဝန်ဆောင်မှု အမှား (အမှတ် ", code, ") — ခဏနေ ပြန်ကြိုးစားပါ"),
                  Cat("Online service error (code ", code, ") — try again shortly"));
}

// A fault that is missing from this list counts as a room failure, so a new general one has to be
// added here to get the texts of `Explain`.
bool ConcernsRooms(const OnlineError& error) {
    constexpr Fault General[] = {Fault::Transport, Fault::Timeout, Fault::Unavailable, Fault::Unencrypted};
    return std::none_of(std::begin(General), std::end(General), [&](Fault fault) { return error.Is(fault); });
}

} // namespace

std::string Explain(const std::exception& failure) {
    const auto* error = dynamic_cast<const OnlineError*>(&failure);
    const int code = error ? error->Code() : -1;
    Log::Warning(Cat("online error ", code, ": ", error ? error->Kind() : "Exception", ": ", failure.what()));
    // `TextOf` compares with lower-case words, so the message is lowered here; the log above keeps
    // its spelling.
    return TextOf(code, ToLowerAscii(failure.what()));
}

std::string OnlineExplain(const std::exception& failure) {
    const auto* error = dynamic_cast<const OnlineError*>(&failure);
    if (!error || !ConcernsRooms(*error)) return Explain(failure);
    Log::Warning(Cat("online session error: ", error->Kind(), ": ", error->what()));

    if (error->Is(Fault::RoomNotFound))
        return Loc::T("ထိုကုဒ်ဖြင့် ပွဲခန်း မတွေ့ပါ — ကုဒ် စစ်ပါ", "No room with that code — check it");
    if (error->Is(Fault::RoomFull)) return Loc::T("ထိုပွဲခန်း လူပြည့်နေပြီ", "That room is full");
    if (error->Is(Fault::InvalidToken)) return SignInExpired();
    if (error->Is(Fault::TooManyRequests)) return Loc::T("ခဏ စောင့်ပြီးမှ ပြန်ကြိုးစားပါ", "Wait a moment and try again");
    return Loc::T(Cat("ပွဲခန်း ဖွင့်/ဝင်၍ မရပါ (", error->Kind(), ") — အင်တာနက် စစ်ပြီး ပြန်ကြိုးစားပါ"),
                  Cat("Could not open or join a room (", error->Kind(), ") — check your internet and try again"));
}

} // namespace quendari
