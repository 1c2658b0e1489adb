/*
 * Composes the pages of the how-to-play guide to match the rules of a particular game.
 * BuildGuidePages takes the house rules from its caller and the settings from the current board,
 * and passes each page builder what it needs. A page is a title, a list of points and the Art
 * function that draws its picture, which is handed over here and not called. Points that depend on
 * a rule have their own helper that picks the wording. The texts are finished strings, so a change
 * of rules, board or language needs the pages built again.
 */
#include "screens/menu/guide_pages.hpp"

#include "core/data/board_words.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/data/loc.hpp"
#include "core/rules/house_rules.hpp"
#include "screens/menu/guide_art.hpp"
#include "screens/table/festival_words.hpp"

#include <algorithm>

namespace quendari {
namespace {

std::string StartingPoint(const HouseRules& rules, const SettingsDef& board) {
    // The amount comes from the rules together with the board, so it follows a house rule on
    // starting cash and is not simply a board constant.
    const std::string cash = Loc::Money(rules.StartingCash(board));
    // Dealing no cities gives the plain opening. Otherwise the text names the number of cities
    // each player is dealt; with 2 it reads "and 2 cities (charged at half price)".
    if (rules.dealProperties < 1)
        return Loc::Format("ကစားသမားတိုင်း ငွေ {0} ဖြင့် စသည်။ အလှည့်ကျ အန်စာ ပစ်ပြီး မြန်မာ့ မြို့များကို ဝယ်ယူပါ။",
                           "Everyone starts with {0}. Take turns rolling the dice and buying Myanmar's cities.", cash);
    return Loc::Format(
        "ပွဲတို — ကစားသမားတိုင်း ငွေ {0} နှင့် မြို့ {1} မြို့ စီ (ဈေးတစ်ဝက် ကျသင့်) ဖြင့် စသည်။ အလှည့်ကျ အန်စာ ပစ်ပြီး မြို့များ ထပ်ဝယ်ပါ။",
        "Quick game — everyone starts with {0} and {1} cities (charged at half price). Take turns rolling the dice and buying more.",
        cash, Loc::Number(rules.dealProperties));
}

std::string WinningPoint(const HouseRules& rules) {
    // A limit below 1 means that the game has none and runs until one player is left. With a limit
    // of 20 the text says "After 20 rounds" and explains how net worth is counted.
    if (rules.roundLimit < 1)
        return Loc::T("အခြားကစားသမား အားလုံး ဒေဝါလီ ခံသွားချိန်တွင် ကျန်ရစ်သူ နိုင်သည်။",
                      "The last player who has not gone bankrupt wins.");
    return Loc::Format("အပတ် {0} ပြည့်ချိန်တွင် ပိုင်ဆိုင်မှု တန်ဖိုး (ငွေသား + မြို့ + အိမ်) အများဆုံးသူ နိုင်သည်။",
                       "After {0} rounds, the player with the highest net worth (cash + cities + houses) wins.",
                       Loc::Number(rules.roundLimit));
}

// Needs both sources: the rules decide which sentences are used, and the board helps to set the
// starting cash quoted in the first one.
GuidePage GoalPage(const HouseRules& rules, const SettingsDef& board) {
    return {
        Loc::T("ရည်ရွယ်ချက်", "The goal"),
        {
            StartingPoint(rules, board),
            Loc::T("သင့်မြို့ပေါ် ကျသူတိုင်းက သင့်ကို လခ ပေးရသည်။", "Anyone who lands on your city pays you rent."),
            WinningPoint(rules),
            Loc::T("ငွေ မပေးနိုင်တော့သူက ဒေဝါလီ ခံ၍ ပွဲမှ ထွက်ရသည်။",
                   "A player who cannot pay goes bankrupt and is out of the game."),
            Loc::Format(
                "3D ဘုတ်ပြင် ဘေးရှိ အရောင် ဗန်းလေးများက ကစားသမား တစ်ဦးစီ၏ ငွေပုံနှင့် ပိုင်သော မြို့ ကတ်များ — ရွှေရောင် ဗန်းက {0}၊ ယွန်းနက် ဗန်းက ရန်ပုံငွေ။",
                "The coloured trays beside the 3D board hold each player's cash and city cards — the gold tray is the {0}, the black one is the pot.",
                BankWord()),
        },
        ArtGoal};
}

// Takes no house rules, so its wording stays the same between them; the one number in it is the
// board's count of doubles that leads to jail. JailPage quotes the same setting, so the two pages
// agree.
GuidePage TurnPage(const SettingsDef& board) {
    return {Loc::T("အလှည့် တစ်ခု", "Your turn"),
            {
                Loc::T("ရွှေရောင် \"အန်စာ ပစ်\" ခလုတ်ကို နှိပ်ပါ — ကျသော အရေအတွက်အတိုင်း ကစားရုပ် ရွေ့သည်။",
                       "Press the gold \"Roll dice\" button — your piece moves that many squares."),
                Loc::T("ပိုင်ရှင်မဲ့ မြို့ပေါ် ကျလျှင် ဝယ်နိုင်သည်။ အခြားကစားသမား၏ မြို့ပေါ် ကျလျှင် လခ ပေးရသည်။",
                       "Land on an unowned city and you may buy it. Land on someone else's and you pay rent."),
                Loc::Format("နှစ်လုံးတူ (အန်စာ နှစ်လုံး ဂဏန်းတူ) ကျလျှင် ထပ်ပစ်ရသည်။ ဆက်တိုက် {0} ကြိမ် ကျလျှင် {1}ကျသည်။",
                            "Roll doubles and you roll again. {0} doubles in a row sends you to jail.",
                            Loc::Number(board.doublesToJail), JailShort()),
                Loc::T("လုပ်စရာ ပြီးလျှင် \"အလှည့် ပြီး\" ကို နှိပ်ပါ။", "When you are done, press \"End turn\"."),
            },
            ArtTurn};
}

// The two sentences exclude each other: building on landing replaces the rule about owning the
// whole colour group and building evenly. Both languages are returned, and PropertyPage picks one.
LocText BuildingPoint(const HouseRules& rules) {
    if (rules.buildOnLanding)
        return {"ကိုယ့်မြို့ပေါ် ပြန်ကျတိုင်း ထိုမြို့တွင် အိမ် တစ်လုံး ဆောက်ခွင့် ရသည်။",
                "Each time you land on your own city you may build one house there."};
    return {"အရောင်တစ်စုလုံး ပိုင်မှ အိမ် ဆောက်နိုင်ပြီး မြို့တိုင်းတွင် ညီညီ ဆောက်ရသည်။",
            "You must own the whole colour group to build, and build evenly."};
}

// Returns a single sentence, so the order of the tests decides what the reader learns when several
// rules are on. The first-lap rule wins over auctions and trading, which then go unmentioned.
LocText GuideBuyingPoint(const HouseRules& rules) {
    // The first-lap sentence applies only when no cities are dealt. With firstLapNoBuy on, 2
    // cities dealt and auctions on, this test fails and the auction sentence is used.
    if (rules.firstLapNoBuy && rules.dealProperties == 0)
        return {"ပထမ တစ်ပတ် (စတင်ကွက်ကို တစ်ကြိမ် မကျော်မီ) မြို့ မဝယ်ရသေးပါ။",
                "During your first lap (before passing Start once) you cannot buy yet."};
    // Both rules together must be tested before either one alone, or the combined sentence would
    // never be reached.
    if (rules.auction && rules.trading)
        return {"မဝယ်လျှင် ထိုမြို့ကို လေလံ တင်သည်။ ကစားသမားချင်း မြို့/ငွေ လဲလှယ် (ကုန်သွယ်) နိုင်သည်။",
                "If you decline, the city is auctioned. Players may also trade cities and cash."};
    if (rules.auction)
        return {"မဝယ်လျှင် ထိုမြို့ကို လေလံ တင်သည် — အများဆုံး ခေါ်သူ ရသည်။",
                "If you decline, the city is auctioned to the highest bidder."};
    if (rules.trading)
        return {"ကစားသမားချင်း မြို့/ငွေ လဲလှယ် (ကုန်သွယ်) နိုင်သည်။", "Players may trade cities and cash with each other."};
    // Reached with neither auctions nor trading: a declined city just stays without an owner.
    return {"မဝယ်လိုလျှင် ကျော်နိုင်သည် — ထိုမြို့ ပိုင်ရှင်မဲ့ ဆက်ကျန်မည်။", "You may skip buying — the city simply stays unowned."};
}

// The two middle points come from the helpers as pairs of languages, so they still have to pass
// through Loc::T here.
GuidePage PropertyPage(const HouseRules& rules) {
    return {Loc::T("မြို့၊ အိမ် နှင့် လခ", "Cities, houses and rent"),
            {
                Loc::Format("မြို့များကို အရောင် အုပ်စုဖြင့် ခွဲထားသည်။ အိမ် ဆောက်လေ လခ တက်လေ — အိမ် ၄ လုံး ပြီးလျှင် {0}။",
                            "Cities come in colour groups. More houses mean higher rent — after 4 houses comes a {0}.",
                            HotelWord()),
                Loc::T(BuildingPoint(rules)),
                Loc::T(GuideBuyingPoint(rules)),
                Loc::T("ဘုတ်ပြင်ပေါ်ရှိ ကွက်ကို နှိပ်လျှင် ဈေးနှုန်းနှင့် လခ ဇယား ကြည့်နိုင်သည်။",
                       "Tap any square on the board to see its price and rent table."),
            },
            ArtProperty};
}

std::string SalaryPoint(const HouseRules& rules, const SettingsDef& board) {
    // The ending closes the Burmese sentence in both cases, so it cannot be left out there. The
    // English sentence is complete without it, which is why its ending is empty when landing
    // exactly pays no double. Each ending brings its own leading space or punctuation, because the
    // pattern puts {1} directly after the text before it.
    const LocText ending =
        rules.doubleSalaryOnGo ? LocText{"။ တိတိ ကျလျှင် နှစ်ဆ။", " Land exactly on it for double."} : LocText{" ရသည်။", ""};
    // The placeholders go by position, not by order of appearance: {0} is the amount, {1} the
    // ending and {2} the word for the salary. The two languages may place them differently, but
    // they share one list of arguments.
    return Loc::Format("စတင် — ဖြတ်ကျော်တိုင်း {2} {0}{1}", "Start — collect a {2} of {0} each time you pass.{1}",
                       Loc::Money(board.goSalary), ending, SalaryWord());
}

std::string FinesPoint(const HouseRules& rules) {
    // Without the pot the money goes to the bank. With it, the sentence also names the square that
    // pays the pot out, using the board's own word for it.
    if (!rules.freeParkingPot)
        return Loc::Format("အခွန်နှင့် ဒဏ်ငွေများ {0}သို့ သွားသည်။", "Taxes and fines go to the {0}.", BankWord());
    return Loc::Format("အခွန်၊ ဒဏ်ငွေများ ဘုတ်အလယ် ရန်ပုံငွေထဲ စုသည် — {0} ကွက်ပေါ် ကျသူက ရန်ပုံငွေ အားလုံးကို ရသည်။",
                       "Taxes and fines collect in a pot — whoever lands on {0} takes it all.",
                       BoardSquareName(SquareType::FreeParking, 0));
}

// Square names are looked up by type and number, and the two taxes are number 0 and number 1.
// Their order matters: the first is described as a rate that rises with wealth, the second as a
// charge per house and hotel.
GuidePage SpecialSquaresPage(const HouseRules& rules, const SettingsDef& board) {
    return {Loc::T("အထူး ကွက်များ", "Special squares"),
            {
                SalaryPoint(rules, board),
                Loc::Format("{0} / {1} — ကတ် တစ်ချပ် ဆွဲရသည် (ငွေရ၊ ငွေပေး၊ ရွှေ့ စသည်)။",
                            "{0} / {1} — draw a card (gain money, pay, move, and so on).",
                            BoardSquareName(SquareType::Chance, 0), BoardSquareName(SquareType::Chest, 0)),
                Loc::Format("{0} — ပိုင်ဆိုင်မှု များလေ ရာခိုင်နှုန်း မြင့်လေ။ {1} — အိမ်/{2} အလိုက်။",
                            "{0} — a higher rate the richer you are. {1} — charged per house and {2}.",
                            BoardSquareName(SquareType::Tax, 0), BoardSquareName(SquareType::Tax, 1), HotelWord()),
                FinesPoint(rules),
            },
            ArtSpecial};
}

// The fine and both counts are read from the board's settings, so the page follows the board. The
// Burmese texts use {1} and {2} for the words for jail, while the English ones write the word out
// and use just {0}; the arguments must keep their positions for both.
GuidePage JailPage(const SettingsDef& board) {
    return {
        Loc::T(JailMm(), "Jail"),
        {
            Loc::Format("\"{1} သို့\" ကွက်ပေါ် ကျခြင်း၊ ကတ်ကြောင့်၊ သို့မဟုတ် နှစ်လုံးတူ {0} ကြိမ် ဆက်တိုက် ကျလျှင် {2}ကျသည်။",
                        "You go to jail by landing on \"Go to jail\", by a card, or by rolling {0} doubles in a row.",
                        Loc::Number(board.doublesToJail), JailMm(), JailShort()),
            Loc::Format("ထွက်နည်း — နှစ်လုံးတူ ကျခြင်း၊ ဒဏ်ငွေ {0} ပေးခြင်း၊ သို့မဟုတ် \"လွတ်ငြိမ်းချမ်းသာ\" ကတ် သုံးခြင်း။",
                        "To get out — roll doubles, pay the {0} fine, or use a \"Get out of jail\" card.",
                        Loc::Money(board.jailFine)),
            Loc::Format("{0} ကြိမ် ပစ်၍ နှစ်လုံးတူ မကျလျှင် ဒဏ်ငွေ ပေးပြီး ထွက်ရသည်။",
                        "After {0} failed tries you must pay the fine and leave.",
                        Loc::Number(std::max(1, board.maxJailTurns))),
            Loc::T(JailShort() + "ကွက်ပေါ် ရိုးရိုး ကျခြင်းက \"လာလည်ရုံ\" သာ — ဘာမှ မဖြစ်ပါ။",
                   "Simply landing on the jail square is \"just visiting\" — nothing happens."),
        },
        ArtJail};
}

// Takes neither rules nor settings, so its advice is the same for all games; the bank's name is
// the one part that is looked up. The button names quoted in it are plain text and have to be kept
// in step with the real buttons by hand.
GuidePage DebtPage() {
    return {
        Loc::T("ငွေ မလောက်လျှင်", "When you run short"),
        {
            Loc::Format(
                "ကိုယ့်ကွက်ကို နှိပ်၍ \"ပေါင်နှံ\" လျှင် {0}မှ ငွေ ရသည် — ပေါင်ထားစဉ် ထိုကွက်မှ လခ မရ။ \"ရွေးယူ\" ၍ ပြန်ယူနိုင်သည်။",
                "Tap your own square and \"Mortgage\" it for cash — it earns no rent while mortgaged. \"Redeem\" it later.",
                BankWord()),
            Loc::T("အိမ်များကို ဈေးတစ်ဝက်ဖြင့် ပြန်ရောင်းနိုင်သည်။", "Houses can be sold back at half price."),
            Loc::T(
                "ကြွေး ပေးစရာ ရှိလျှင် \"ကိုယ်တိုင် ရှာမည်\" ဖြင့် ရောင်း/ပေါင်မည့် ကွက်ကို ကိုယ်တိုင် ရွေးနိုင်သည် — \"အလိုအလျောက် ရှာ\" က အစား ရှာပေးမည်။",
                "If you owe money, \"Choose myself\" lets you pick what to sell or mortgage — \"Auto raise\" does it for you."),
            Loc::T("ပွဲကို အလိုအလျောက် သိမ်းထားသည် — app ပိတ်သွားလည်း menu ၏ \"ဆက်ကစားမည်\" ဖြင့် ပြန်ဆက်နိုင်သည်။",
                   "The game saves itself — if the app closes, pick \"Continue\" on the menu to resume."),
        },
        ArtDebt};
}

GuidePage FestivalGuidePage() {
    // Fixes the When argument for the five festivals, so their effects are all worded for the
    // round in which they happen.
    const auto effect = [](Festival festival) { return FestivalEffect(festival, When::ThatRound); };
    return {
        Loc::T("ရာသီပွဲတော်များ", "Seasonal festivals"),
        {
            Loc::T("အပတ် တစ်ပတ်ကို မြန်မာ တစ်လ ယူသည်။ အပေါ်ညာရှိ အပတ် ကြေးပြားကို နှိပ်လျှင် ပြက္ခဒိန် ကြည့်နိုင်သည်။",
                   "Each round is one Myanmar month. Tap the round plaque at the top right to open the calendar."),
            Loc::Format("တန်ခူးလ သင်္ကြန် — {0}။ တပေါင်း ဘုရားပွဲ — {1}။", "Thingyan (Tagu) — {0}. Tabaung pagoda fair — {1}.",
                        effect(Festival::Thingyan), effect(Festival::Tabaung)),
            Loc::Format("ဝါဆိုလ မိုးရာသီ ရေကြီး — {0}။", "Monsoon flood (Waso) — {0}.", effect(Festival::Flood)),
            Loc::Format("သီတင်းကျွတ် — {0}။ ပြာသိုလ ကောက်သစ်စားပွဲ — {1}။", "Thadingyut — {0}. Harvest festival (Pyatho) — {1}.",
                        effect(Festival::Thadingyut), effect(Festival::Harvest)),
        },
        ArtFestivals};
}

} // namespace

std::vector<GuidePage> BuildGuidePages(const HouseRules& rules) {
    // A reference into the shared board data and not a copy. It is used while the pages are being
    // built and is not kept in them.
    const SettingsDef& board = GameDataProvider::Board().settings;
    // The order here is the reading order of the guide, and these six pages are always present.
    std::vector<GuidePage> pages{GoalPage(rules, board),           TurnPage(board), PropertyPage(rules),
                                 SpecialSquaresPage(rules, board), JailPage(board), DebtPage()};
    // Added last and only when the rule is on, so the guide has seven pages with festivals and six
    // without, and the positions of the others do not shift.
    if (rules.festivals) pages.push_back(FestivalGuidePage());
    return pages;
}

} // namespace quendari
