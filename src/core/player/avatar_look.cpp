/*
 * Keeps an avatar as one index for each part and converts it to and from its text code. The Parts
 * table gives each part either names or a palette; Count takes its size from there, and Set and
 * Random take their bounds from Count. The enum, Parts, DefaultLooks and the code's fields share
 * one order. Moving a part, or a choice within its list, therefore changes what codes already
 * stored mean.
 */
#include "core/player/avatar_look.hpp"

#include "base/text.hpp"
#include "core/rules/rng.hpp"

namespace quendari {
namespace {

using Part = AvatarLook::Part;

// Each pair of lists below must match in order and length: a choice is an index into both, and
// Count measures only the Burmese one.
constexpr std::string_view HairNames[] = {"ဆံပင်တို", "ထောင်ထောင်", "ဆံထုံး", "ဆံပင်ရှည်", "ကျစ်ဆံမြီး", "ကောက်ကောက်"};
constexpr std::string_view HairNamesEn[] = {"Short", "Spiky", "Bun", "Long", "Pigtails", "Curly"};
constexpr std::string_view FaceNames[] = {"ပြုံး", "ပျော်", "မျက်စိမှိတ်", "ရယ်", "အံ့ဩ", "တည်"};
constexpr std::string_view FaceNamesEn[] = {"Smile", "Joy", "Wink", "Laugh", "Wow", "Cool"};
constexpr std::string_view CheekNames[] = {"ပါးနီ", "သနပ်ခါး", "မပါ"};
constexpr std::string_view CheekNamesEn[] = {"Blush", "Thanaka", "None"};
constexpr std::string_view TopNames[] = {"တီရှပ်", "တိုက်ပုံ", "ရင်ဖုံး", "ဟူဒီ", "ဘောလုံးဝတ်စုံ"};
constexpr std::string_view TopNamesEn[] = {"T-shirt", "Taikpon", "Yinfon", "Hoodie", "Jersey"};
constexpr std::string_view BottomNames[] = {"ပုဆိုး", "ထဘီ", "ဘောင်းဘီရှည်", "ဘောင်းဘီတို", "စကတ်"};
constexpr std::string_view BottomNamesEn[] = {"Longyi", "Htamein", "Trousers", "Shorts", "Skirt"};
constexpr std::string_view HatNames[] = {"မပါ", "ခေါင်းပေါင်း", "ခမောက်", "ဦးထုပ်", "ပိတောက်ပန်း", "သရဖူ"};
constexpr std::string_view HatNamesEn[] = {"None", "Gaung baung", "Khamauk", "Cap", "Padauk", "Crown"};
constexpr std::string_view ExtraNames[] = {"မပါ", "မျက်မှန်", "နေကာမျက်မှန်", "ရှမ်းလွယ်အိတ်"};
constexpr std::string_view ExtraNamesEn[] = {"None", "Glasses", "Sunglasses", "Shan bag"};

// Indices into the hat lists, read by HatTakesColour; they have to follow when a hat is moved.
constexpr int GaungBaung = 1;
constexpr int Cap = 3;

constexpr Colour SkinTones[] = {
    {1, 0.87f, 0.76f}, {0.97f, 0.79f, 0.64f}, {0.88f, 0.67f, 0.5f}, {0.74f, 0.53f, 0.38f}, {0.56f, 0.39f, 0.28f},
};
constexpr Colour HairColours[] = {
    {0.1f, 0.09f, 0.09f}, {0.26f, 0.16f, 0.11f}, {0.5f, 0.31f, 0.17f},  {0.88f, 0.68f, 0.34f},
    {0.8f, 0.8f, 0.83f},  {0.95f, 0.52f, 0.64f}, {0.35f, 0.52f, 0.88f},
};
constexpr Colour ClothColours[] = {
    {0.86f, 0.3f, 0.22f},  {0.93f, 0.55f, 0.2f},  {0.93f, 0.74f, 0.22f}, {0.2f, 0.58f, 0.4f},   {0.16f, 0.55f, 0.58f},
    {0.24f, 0.47f, 0.84f}, {0.17f, 0.23f, 0.42f}, {0.5f, 0.32f, 0.7f},   {0.93f, 0.55f, 0.66f}, {0.96f, 0.95f, 0.91f},
    {0.9f, 0.82f, 0.64f},  {0.25f, 0.26f, 0.28f}, {0.52f, 0.16f, 0.2f},
};

// A part fills either both name lists or the palette. The spans left out stay empty, which lets
// Count simply add the two sizes.
struct Choices {
    std::span<const std::string_view> names;
    std::span<const std::string_view> namesEn;
    std::span<const Colour> palette;
};

// Indexed by the value of Part, so the rows must stay in the order of the enum. The three clothing
// colour parts share one palette.
constexpr Choices Parts[AvatarLook::PartCount] = {
    {.palette = SkinTones},     {HairNames, HairNamesEn}, {.palette = HairColours},  {FaceNames, FaceNamesEn},
    {CheekNames, CheekNamesEn}, {TopNames, TopNamesEn},   {.palette = ClothColours}, {BottomNames, BottomNamesEn},
    {.palette = ClothColours},  {HatNames, HatNamesEn},   {.palette = ClothColours}, {ExtraNames, ExtraNamesEn},
};

// One row for each look, in the order of Part: the first has skin 2, bottom colour 6, hat colour 9
// and 0 elsewhere. Default copies a row without going through Set, so nothing clamps a number that
// is too large for its list.
constexpr std::array<int, AvatarLook::PartCount> DefaultLooks[] = {
    {2, 0, 0, 0, 0, 0, 0, 0, 6, 0, 9, 0},
    {1, 2, 1, 1, 1, 2, 10, 1, 3, 4, 8, 0},
    {3, 1, 0, 3, 0, 0, 2, 3, 11, 2, 9, 0},
    {0, 3, 2, 2, 0, 3, 5, 2, 6, 0, 5, 1},
};

// These two chances come on top of the general draw, which may already have picked no hat or no
// extra.
constexpr double ChanceOfNoHat = 0.35;
constexpr double ChanceOfNoExtra = 0.5;
/// How far along the palette a bottom moves when it matches the top.
constexpr int ContrastStep = 5;

} // namespace

int AvatarLook::Count(Part part) {
    // One of the two sizes is 0: skin gives 5 + 0, hats give 0 + 6.
    return static_cast<int>(Palette(part).size() + Names(part, true).size());
}

std::span<const std::string_view> AvatarLook::Names(Part part, bool myanmar) {
    const Choices& choices = Parts[static_cast<int>(part)];
    return myanmar ? choices.names : choices.namesEn;
}

std::span<const Colour> AvatarLook::Palette(Part part) {
    return Parts[static_cast<int>(part)].palette;
}

AvatarLook AvatarLook::Default(int seat) {
    AvatarLook look;
    // The mask keeps the lowest two bits, so seat 5 gets look 1 and even -1 gets look 3.
    look._choices = DefaultLooks[seat & 3];
    return look;
}

AvatarLook AvatarLook::Random(Rng& rng) {
    AvatarLook look;
    // The draws follow a fixed order, so adding a part or changing the length of a list alters the
    // look that a given generator state produces.
    for (int i = 0; i < PartCount; ++i) look._choices[i] = rng.Next(Count(static_cast<Part>(i)));
    if (rng.NextDouble() < ChanceOfNoHat) look.Set(Part::Hat, 0);
    if (rng.NextDouble() < ChanceOfNoExtra) look.Set(Part::Extra, 0);
    // Moving 5 places round the 13 cloth colours cannot end on the same one: 10 becomes 15 % 13 =
    // 2.
    if (look[Part::TopColour] == look[Part::BottomColour])
        look.Set(Part::BottomColour, (look[Part::BottomColour] + ContrastStep) % Count(Part::BottomColour));
    return look;
}

// Starts from the fallback and overwrites what can be read. Another version keeps the fallback
// whole; a missing or unreadable field keeps it for that part only. "a1.4.x.2" sets the skin to 4
// and the hair colour to 2 and takes the rest from the fallback. A number out of range is clamped
// by Set, so hat 9 becomes 5, and fields beyond the last part are ignored.
AvatarLook AvatarLook::Decode(std::string_view code, const AvatarLook& fallback) {
    const std::vector<std::string_view> fields = Split(code, '.');
    AvatarLook look = fallback;
    if (fields[0] != Version) return look;
    for (int i = 0; i < PartCount && HasIndex(fields, i + 1); ++i)
        if (const std::optional<int> choice = ParseInt(fields[i + 1])) look.Set(static_cast<Part>(i), *choice);
    return look;
}

std::string AvatarLook::Encode() const {
    std::string code(Version);
    for (const int choice : _choices) code += Cat('.', choice);
    return code;
}

void AvatarLook::Set(Part part, int choice) {
    // ColourOf indexes the palette without a check and relies on this clamp. It needs each part to
    // have at least one choice, as the upper bound would otherwise be -1.
    _choices[static_cast<int>(part)] = Clamp(choice, 0, Count(part) - 1);
}

bool AvatarLook::HatTakesColour() const {
    return (*this)[Part::Hat] == GaungBaung || (*this)[Part::Hat] == Cap;
}

} // namespace quendari
