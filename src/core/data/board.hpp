#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/loc_text.hpp"
#include "core/data/money.hpp"

namespace quendari {

/// The longest ring a board may have. Event snapshots hold the squares in place, without touching the heap.
inline constexpr int MaxSquares = 64;

enum class SquareType { Go, Property, Transport, Utility, Chance, Chest, Tax, Jail, FreeParking, GoToJail };

/// A board's identity and its own words. Read the words through `BoardFile`, which knows their defaults.
struct MetaDef {
    std::string id;
    std::string name;
    std::string nameMm;
    std::string version;
    int squareCount = 0;
    std::string note;
    std::string transportsMm;
    std::string utilityFeeMm;
    std::string utilityFeeEn;
    std::string hotelMm;
    std::string hotelEn;
    std::string money;
    double moneyScale = 0;
    std::string era;
    std::string bankMm;
    std::string bankEn;
    std::string jailMm;
    std::string salaryMm;
    std::string salaryEn;
};

struct CurrencyDef {
    std::string code;
    std::string symbolMm;
    std::string symbolEn;
};

struct SettingsDef {
    Money startingMoney = 1'500'000;
    Money goSalary = 200'000;
    Money jailFine = 50'000;
    int maxHouses = 32;
    int maxHotels = 12;
    int housesPerHotel = 5;
    int doublesToJail = 3;
    int maxJailTurns = 2; ///< Failed attempts after which the fine is forced; read as at least 1.
    bool auctionUnboughtProperty = true;
    double doublesDamping = 0.4;       ///< The chance that a first doubles is rolled again.
    double repeatDoublesDamping = 0.7; ///< The same chance once the seat has rolled doubles this turn.
};

struct GroupDef {
    std::string id;
    std::string color; ///< "#RRGGBB".
    std::string nameMm;
    std::string nameEn;
    Money houseCost = 0;
    int size = 0;

    LocText Name() const { return {nameMm, nameEn}; }
    /// What the bank pays for one building.
    Money HouseRefund() const { return houseCost / 2; }
};

struct TaxBracket {
    Money upTo = 0; ///< 0 or less: no upper bound.
    int percent = 0;
};

struct SquareDef {
    int i = 0;
    std::string type;
    std::string group;
    std::string nameMm;
    std::string nameEn;
    std::string shortMm;
    std::string shortEn;
    std::string region;
    std::string regionEn;
    std::string note;
    std::string landmark;
    float lat = 0;
    float lon = 0;
    Money price = 0;
    Money mortgage = 0;
    std::vector<Money> rent; ///< A property's by building count; a transport's by transports owned minus 1.
    Money salary = 0;
    Money amount = 0;
    int percentOption = 0;
    std::vector<TaxBracket> brackets;
    Money perHouse = 0;
    Money perHotel = 0;
    Money max = 0;
    std::vector<int> multiplier; ///< Money per pip, by utilities owned minus 1.

    /// Throws `FormatError` for an unknown keyword.
    static SquareType ParseType(std::string_view raw);

    SquareType Type() const { return _type ? *_type : _type.emplace(ParseType(type)); }
    bool IsOwnable() const;
    bool CanBuild() const { return Type() == SquareType::Property; }
    bool HasGeo() const { return lat != 0 || lon != 0; }
    const std::string& LandmarkKey() const { return landmark.empty() ? nameEn : landmark; }
    const std::string& TileMm() const { return shortMm.empty() ? nameMm : shortMm; }
    const std::string& TileEn() const { return shortEn.empty() ? nameEn : shortEn; }
    LocText Name() const { return {nameMm, nameEn}; }
    LocText Tile() const { return {TileMm(), TileEn()}; }
    LocText Region() const { return {region, regionEn}; }
    /// The mortgage plus a tenth.
    Money UnmortgageCost() const;

private:
    mutable std::optional<SquareType> _type;
};

/// One board, read-only once loaded. A text that the file leaves out is empty.
struct BoardFile {
    MetaDef meta;
    CurrencyDef currency;
    SettingsDef settings;
    std::vector<GroupDef> groups;
    std::vector<SquareDef> squares;

    std::string TransportsMm() const;
    std::string UtilityFeeMm() const { return std::string(UtilityFee().mm); }
    std::string UtilityFeeEn() const { return std::string(UtilityFee().en); }
    std::string HotelMm() const { return std::string(Hotel().mm); }
    std::string HotelEn() const { return std::string(Hotel().en); }
    std::string BankMm() const { return std::string(Bank().mm); }
    std::string BankEn() const { return std::string(Bank().en); }
    std::string JailMm() const;
    std::string JailShortMm() const;
    LocText UtilityFee() const;
    LocText Hotel() const;
    LocText Bank() const;
    /// What a player collects on passing the start.
    LocText Salary() const;

    bool CoinMoney() const { return meta.money == "coins"; }
    bool RoyalEra() const { return meta.era == "royal"; }
    double MoneyScale() const { return meta.moneyScale > 0 ? meta.moneyScale : 1; }
    /// A money constant written for the modern board, in this board's units. Never rounds to nothing.
    Money Scaled(Money amount) const;

    /// The group with this id, ignoring letter case, or null.
    const GroupDef* Group(std::string_view id) const;
    /// The properties whose group is exactly `groupId`, in board order.
    const std::vector<int>& SquaresInGroup(std::string_view groupId) const;
    /// `Group` of a square's group, without comparing texts.
    const GroupDef* GroupOf(int square) const;
    /// `SquaresInGroup` of a square's group, without comparing texts.
    const std::vector<int>& SquaresInGroupOf(int square) const { return Links(square).members; }

    bool HasSquare(int square) const { return square >= 0 && square < static_cast<int>(squares.size()); }
    /// The first square of a type in board order, or null.
    const SquareDef* FirstOfType(SquareType type) const;

private:
    struct GroupLinks {
        int group = -1;
        std::vector<int> members;
    };

    const GroupLinks& Links(int square) const {
        if (_links.empty()) LinkGroups();
        return _links.at(square);
    }
    void LinkGroups() const;

    mutable std::vector<GroupLinks> _links; ///< By square; built on first use.
};

} // namespace quendari
