/*
 * Turns JSON text into board and card records and rejects boards that break the rules of the ring.
 * The `Shape` specialisations list the members of each record; `JsonMapping::Read` walks them and
 * goes into nested records and lists by itself. `Parse` fills a default record this way, then
 * `ParseBoard` runs `Validate` and `ParseCards` checks that neither deck is empty. Validation
 * throws at the first fault, so a returned record has passed the checks here.
 */
#include "core/data/json_loader.hpp"

#include <algorithm>

#include "base/maths.hpp"
#include "base/text.hpp"
#include "core/data/errors.hpp"
#include "core/data/json_mapping.hpp"

namespace quendari::JsonMapping {

// The specialisations must be declared before the code that first uses them, so they stand ahead
// of `Parse`.
template <>
struct Shape<MetaDef> {
    // `auto& r` binds to a mutable record for `Read` and to a const one for `Write`, so one list
    // serves both directions.
    static void Members(auto& r, auto member) {
        member("id", r.id);
        member("name", r.name);
        member("nameMm", r.nameMm);
        member("version", r.version);
        member("squareCount", r.squareCount);
        member("note", r.note);
        member("transportsMm", r.transportsMm);
        member("utilityFeeMm", r.utilityFeeMm);
        member("utilityFeeEn", r.utilityFeeEn);
        member("hotelMm", r.hotelMm);
        member("hotelEn", r.hotelEn);
        member("money", r.money);
        member("moneyScale", r.moneyScale);
        member("era", r.era);
        member("bankMm", r.bankMm);
        member("bankEn", r.bankEn);
        member("jailMm", r.jailMm);
        member("salaryMm", r.salaryMm);
        member("salaryEn", r.salaryEn);
    }
};

template <>
struct Shape<CurrencyDef> {
    static void Members(auto& r, auto member) {
        member("code", r.code);
        member("symbolMm", r.symbolMm);
        member("symbolEn", r.symbolEn);
    }
};

template <>
struct Shape<SettingsDef> {
    static void Members(auto& r, auto member) {
        member("startingMoney", r.startingMoney);
        member("goSalary", r.goSalary);
        member("jailFine", r.jailFine);
        member("maxHouses", r.maxHouses);
        member("maxHotels", r.maxHotels);
        member("housesPerHotel", r.housesPerHotel);
        member("doublesToJail", r.doublesToJail);
        member("maxJailTurns", r.maxJailTurns);
        member("auctionUnboughtProperty", r.auctionUnboughtProperty);
        member("doublesDamping", r.doublesDamping);
        member("repeatDoublesDamping", r.repeatDoublesDamping);
    }
};

template <>
struct Shape<GroupDef> {
    static void Members(auto& r, auto member) {
        member("id", r.id);
        member("color", r.color);
        member("nameMm", r.nameMm);
        member("nameEn", r.nameEn);
        member("houseCost", r.houseCost);
        member("size", r.size);
    }
};

template <>
struct Shape<TaxBracket> {
    static void Members(auto& r, auto member) {
        member("upTo", r.upTo);
        member("percent", r.percent);
    }
};

template <>
struct Shape<SquareDef> {
    static void Members(auto& r, auto member) {
        // Must equal the square's position in the array, counted from 0.
        member("i", r.i);
        member("type", r.type);
        member("group", r.group);
        member("nameMm", r.nameMm);
        member("nameEn", r.nameEn);
        member("shortMm", r.shortMm);
        member("shortEn", r.shortEn);
        member("region", r.region);
        member("regionEn", r.regionEn);
        member("note", r.note);
        member("landmark", r.landmark);
        member("lat", r.lat);
        member("lon", r.lon);
        member("price", r.price);
        member("mortgage", r.mortgage);
        // The length depends on the type: six for a property, four for a transport.
        member("rent", r.rent);
        member("salary", r.salary);
        member("amount", r.amount);
        member("percentOption", r.percentOption);
        member("brackets", r.brackets);
        member("perHouse", r.perHouse);
        member("perHotel", r.perHotel);
        member("max", r.max);
        member("multiplier", r.multiplier);
    }
};

template <>
struct Shape<BoardFile> {
    // The sections are records and lists read in their turn, so a missing one leaves that part of
    // the board at its defaults.
    static void Members(auto& r, auto member) {
        member("meta", r.meta);
        member("currency", r.currency);
        member("settings", r.settings);
        member("groups", r.groups);
        member("squares", r.squares);
    }
};

template <>
struct Shape<CardDef> {
    static void Members(auto& r, auto member) {
        member("id", r.id);
        member("textMm", r.textMm);
        member("textEn", r.textEn);
        // Stays plain text here, so loading accepts an unknown keyword and `CardDef::Action`
        // throws for it later.
        member("action", r.action);
        member("amount", r.amount);
        member("square", r.square);
        member("steps", r.steps);
        member("collectGo", r.collectGo);
        member("target", r.target);
        member("payMode", r.payMode);
        member("multiplier", r.multiplier);
        member("perHouse", r.perHouse);
        member("perHotel", r.perHotel);
        member("perProperty", r.perProperty);
    }
};

template <>
struct Shape<CardsFile> {
    static void Members(auto& r, auto member) {
        member("chance", r.chance);
        member("chest", r.chest);
    }
};

} // namespace quendari::JsonMapping

namespace quendari::JsonLoader {
namespace {

// The base rent, the rents with one to four houses and the rent with a hotel: 1 + 4 + 1.
constexpr int PropertyRents = 6;
constexpr int TransportRents = 4;
constexpr int UtilityMultipliers = 2;

template <class File>
File Parse(std::string_view text, std::string_view fileName) {
    const Json json = Json::Parse(text);
    // `Read` returns at once on null, which would leave a record of defaults that looks like a
    // loaded one.
    if (json.IsNull()) throw FormatError(Cat(fileName, " ကို ဖတ်မရပါ။"));
    File file;
    JsonMapping::Read(json, file);
    return file;
}

// A declared count of 40 with 39 squares throws; a declared 0 skips that comparison, while the
// empty and `MaxSquares` checks apply regardless.
void ValidateSquareCount(const BoardFile& board) {
    const int count = Count(board.squares);
    const int declared = board.meta.squareCount;
    if (count == 0) throw FormatError("ကွက် တစ်ကွက်မှ မရှိပါ။");
    if (declared > 0 && declared != count) {
        throw FormatError(Cat("meta.squareCount (", declared, ") နှင့် အမှန်တကယ် ကွက်အရေအတွက် (", count, ") မကိုက်ပါ။"));
    }
    if (count > MaxSquares) throw FormatError(Cat("ကွက် ", MaxSquares, " ကွက်ထက် မပိုရ။"));
}

void ValidateSquare(const BoardFile& board, const SquareDef& square, int position) {
    const std::string name = "'" + square.nameMm + "'";
    if (square.i != position) {
        throw FormatError(Cat("ကွက် index မှားနေသည်: ", name, " တွင် i=", square.i, " ဖြစ်နေ၍ ", position, " ဖြစ်ရမည်။"));
    }
    const SquareType type = square.Type();
    // Only a property must name a group of the board; the group of any other type isn't checked.
    if (type == SquareType::Property && !board.Group(square.group)) {
        throw FormatError(name + " ၏ အုပ်စု '" + square.group + "' ကို မတွေ့ပါ။");
    }
    if (type == SquareType::Property && Count(square.rent) != PropertyRents) {
        throw FormatError(name + " တွင် လခ ၆ ဆင့် (base + အိမ် ၄ လုံး + ဟိုတယ်) လိုအပ်သည်။");
    }
    if (type == SquareType::Transport && Count(square.rent) != TransportRents) {
        throw FormatError(name + " တွင် လခ ၄ ဆင့် လိုအပ်သည်။");
    }
    if (type == SquareType::Utility && Count(square.multiplier) != UtilityMultipliers) {
        throw FormatError(name + " တွင် multiplier ၂ ခု လိုအပ်သည်။");
    }
}

void ValidateGroupSize(const BoardFile& board, const GroupDef& group) {
    const int count = Count(board.SquaresInGroup(group.id));
    // A size of 3 with two squares throws, as does a size of 2 with none; a size of 0 passes with
    // any number.
    if (group.size <= 0 || group.size == count) return;
    throw FormatError(Cat("အုပ်စု '", group.id, "' က size=", group.size, " ဟု ဆိုသော်လည်း ကွက် ", count, " ကွက်သာ ရှိသည်။"));
}

// `typeName` serves only the message. No square and two squares fail alike.
void RequireExactlyOne(const BoardFile& board, SquareType type, std::string_view typeName) {
    const auto count = std::count_if(board.squares.begin(), board.squares.end(),
                                     [&](const SquareDef& square) { return square.Type() == type; });
    if (count != 1) throw FormatError(Cat("'", typeName, "' ကွက် အတိအကျ ၁ ကွက် ရှိရမည် (ယခု ", count, " ကွက်)။"));
}

} // namespace

BoardFile ParseBoard(std::string_view json) {
    // The name is a label for the message, whichever board file the text came from.
    auto board = Parse<BoardFile>(json, "board.json");
    Validate(board);
    return board;
}

CardsFile ParseCards(std::string_view json) {
    auto cards = Parse<CardsFile>(json, "cards.json");
    // One empty deck is enough to reject the file. Action keywords aren't looked at here.
    if (cards.chance.empty() || cards.chest.empty()) {
        throw FormatError("ကတ်ထုပ် နှစ်ခုစလုံးတွင် ကတ် အနည်းဆုံး တစ်ခု ရှိရမည်။");
    }
    return cards;
}

void Validate(const BoardFile& board) {
    // Runs first, so the later checks work on a ring that isn't empty and holds at most
    // `MaxSquares`.
    ValidateSquareCount(board);
    for (int i = 0; i < Count(board.squares); ++i) ValidateSquare(board, board.squares[i], i);
    for (const GroupDef& group : board.groups) ValidateGroupSize(board, group);
    RequireExactlyOne(board, SquareType::Go, "Go");
    RequireExactlyOne(board, SquareType::Jail, "Jail");
    RequireExactlyOne(board, SquareType::GoToJail, "GoToJail");
}

} // namespace quendari::JsonLoader
