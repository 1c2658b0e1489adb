/*
 * Words each tip in the current language. `TipContent` takes a tip and the running game and
 * returns a title and a text; where the rules or the board change what is true, the words follow
 * them, through `BuyText`, `EndTurnText` and values put into placeholders. It only reads the
 * engine, and `Tips` decides which tip is due.
 */
#include "core/data/loc.hpp"
#include "core/player/tips.hpp"
#include "core/rules/game_engine.hpp"

namespace quendari {
namespace {

std::string BuyText(const HouseRules& rules) {
    const std::string text =
        Loc::T("ဝယ်ထားလျှင် ဒီကွက်ပေါ် ကျသူတိုင်းက သင့်ကို လခ ပေးရမည်။ အရောင်တူ မြို့များ စုမိလေ ပိုကောင်းလေ။",
               "If you own it, everyone who lands here pays you rent. Collecting a colour group is even better.");
    // The auction sentence is added only where declining leads to one; its leading space separates
    // it from the text before.
    return rules.auction ? text + Loc::T(" မဝယ်လျှင် လေလံ တင်မည်။", " If you decline, it goes to auction.") : text;
}

std::string EndTurnText(const HouseRules& rules) {
    // Starts with its own comma, so that the sentence still reads well when an empty text takes
    // its place.
    const LocText orBuild{"၊ အုပ်စု ပြည့်လျှင် အိမ် ဆောက်နိုင်သည်", ", or build once you own a full group"};
    // With building on landing, a full group gives no right to build at the end of a turn, so that
    // half is left out.
    return Loc::Format("ကိုယ့်ကွက်ကို နှိပ်၍ ပေါင်နှံ/ရွေးယူ နိုင်သည်{0}။ ပြီးလျှင် \"အလှည့် ပြီး\" ကို နှိပ်ပါ။",
                       "Tap your own squares to mortgage or redeem{0}. Then press \"End turn\".",
                       rules.buildOnLanding ? LocText{} : orBuild);
}

} // namespace

TipText TipContent(Tip tip, const GameEngine& engine) {
    const BoardFile& board = engine.state.board;
    switch (tip) {
    case Tip::Roll:
        return {Loc::T("သင့်အလှည့်", "Your turn"),
                Loc::T("ရွှေရောင် \"အန်စာ ပစ်\" ခလုတ်ကို နှိပ်ပါ။ ကျသော အရေအတွက်အတိုင်း ကစားရုပ် ရွေ့မည်။",
                       "Press the gold \"Roll dice\" button. Your piece moves by the number you roll.")};
    // The number of doubles is the board's own setting, so the warning matches the game being
    // played.
    case Tip::Doubles:
        return {Loc::T("နှစ်လုံးတူ — ထပ်ပစ်ခွင့်", "Doubles — roll again"),
                Loc::Format("အန်စာ နှစ်လုံး တူ၍ ထပ်ပစ်ရသည်။ သို့သော် ဆက်တိုက် {0} ကြိမ် ကျလျှင် {1}ကျမည်။",
                            "Both dice matched, so you roll again. But {0} doubles in a row sends you to jail.",
                            Loc::Number(board.settings.doublesToJail), board.JailShortMm())};
    case Tip::Jail:
        return {Loc::T(board.JailMm() + "ထဲ", "In jail"),
                Loc::Format("ထွက်နည်း — နှစ်လုံးတူ ကျခြင်း၊ ဒဏ်ငွေ {0} ပေးခြင်း၊ သို့မဟုတ် လွတ်ငြိမ်းချမ်းသာ ကတ် သုံးခြင်း။",
                            "To get out — roll doubles, pay the {0} fine, or use a get-out-of-jail card.",
                            Loc::Money(board.settings.jailFine))};
    case Tip::Buy: return {Loc::T("မြို့ ဝယ်မလား?", "Buy this city?"), BuyText(engine.Rules())};
    case Tip::Auction:
        return {Loc::T("လေလံ", "Auction"),
                Loc::T("အများဆုံး ခေါ်သူက မြို့ကို ရမည်။ ဈေး များလွန်းသည် ထင်လျှင် \"ထွက်မည်\" ကို နှိပ်ပါ။",
                       "The highest bidder gets the city. If the price is too high, press \"Pass\".")};
    // Describes the order in which the automatic way raises cash, so a change to that order needs
    // new words here.
    case Tip::Debt:
        return {
            Loc::T("ငွေ မလောက်ပါ", "Not enough cash"),
            Loc::T(
                "\"ကိုယ်တိုင် ရှာမည်\" — ရောင်းမည့် အိမ်၊ ပေါင်မည့် ကွက်ကို ကိုယ်တိုင် ရွေးပါ။ \"အလိုအလျောက် ရှာ\" — ဂိမ်းက ကွက်လွတ်များကို အရင် ပေါင်၊ မလောက်မှ အိမ် ရောင်းပေးမည်။ မလောက်တော့မှ ဒေဝါလီ ခံရမည်။",
                "\"Choose myself\" — pick which houses to sell and squares to mortgage. \"Auto raise\" — the game mortgages empty squares first and sells houses only if it must. Bankruptcy is the last resort.")};
    case Tip::FirstLap:
        return {Loc::T("ပထမ တစ်ပတ် — မဝယ်ရသေး", "First lap — no buying yet"),
                Loc::T("စတင်ကွက်ကို တစ်ကြိမ် ကျော်ပြီးမှ မြို့ ဝယ်ခွင့် ရမည်။", "You can buy cities only after passing Start once.")};
    // The 4 is written out in both languages, so it has to be changed by hand along with
    // `MaxHousesOnSquare`; only the hotel's name comes from the board.
    case Tip::Build:
        return {
            Loc::T("အိမ် ဆောက်ခွင့် ရပြီ", "You may build a house"),
            Loc::Format(
                "ကိုယ့်မြို့ပေါ် ပြန်ကျတိုင်း အိမ် တစ်လုံး ဆောက်နိုင်သည် (၄ လုံး ပြီးလျှင် {0})။ အိမ် များလေ လခ တက်လေ။",
                "Each time you land on your own city you may build one house (a {0} after 4). More houses, more rent.",
                board.Hotel())};
    case Tip::Rent:
        return {
            Loc::T("လခ ပေးလိုက်ရသည်", "You paid rent"),
            Loc::T(
                "အခြားကစားသမား ပိုင်သော ကွက်ပေါ် ကျ၍ ဖြစ်သည်။ ဘုတ်ပြင်ပေါ်ရှိ ကွက်ကို နှိပ်လျှင် ပိုင်ရှင်နှင့် လခ ဇယား ကြည့်နိုင်သည်။",
                "You landed on someone else's square. Tap any square on the board to see its owner and rent table.")};
    // Leaves the switch for the return below it, which would also give a tip without a case of its
    // own the end-of-turn text.
    case Tip::EndTurn: break;
    }
    return {Loc::T("အလှည့် ပြီးရန်", "Finishing your turn"), EndTurnText(engine.Rules())};
}

} // namespace quendari
