/*
 * Pins down how text is read and written: UTF-8, numbers, colours and JSON. Decoding turns bad
 * bytes into replacement characters and carries on, whereas the parsers refuse bad input as a
 * whole.
 */
#include "base/colour.hpp"
#include "base/json.hpp"
#include "base/text.hpp"
#include "base/utf8.hpp"

#include <gtest/gtest.h>

namespace quendari {
namespace {

TEST(Utf8Text, InvalidBytesReadAsTheReplacementCharacter) {
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("aéက😀\uFFFD")), "aéက😀\uFFFD");
    EXPECT_TRUE(Utf8::IsValid("\uFFFD"));
    for (const char* bad : {"\x80", "\xC0\xAF", "\xE1\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(Utf8::IsValid(bad));
        // The x after the bad bytes must survive, even where a sequence was cut short and another
        // byte of it was due.
        EXPECT_EQ(Utf8::Decode(Cat(bad, "x")).front(), Utf8::Replacement);
        EXPECT_EQ(Utf8::Decode(Cat(bad, "x")).back(), U'x');
    }
}

TEST(Utf8Text, LengthsCountUtf16UnitsAndCutsKeepCharactersWhole) {
    EXPECT_EQ(Utf8::Utf16Length("က😀a"), 4);
    // The second and third units both belong to the emoji, so a cut after two would split it and
    // leaves it out whole.
    EXPECT_EQ(Utf8::Utf16Prefix("က😀a", 2), "က");
    EXPECT_EQ(Utf8::Utf16Prefix("က😀a", 3), "က😀");
    EXPECT_EQ(Utf8::Trim("\u00A0 က ခ\u3000"), "က ခ");
    EXPECT_EQ(Utf8::Trim("  "), "");
}

TEST(Utf8Text, LowerCaseMapsOneCharacterToOneWhateverTheLanguage) {
    const std::pair<char32_t, char32_t> cases[] = {
        {U'A', U'a'}, {U'a', U'a'},      {U'×', U'×'},   {U'Ā', U'ā'},   {U'ā', U'ā'}, {U'Į', U'į'}, {U'İ', U'i'},
        {U'ı', U'ı'}, {U'Ÿ', U'ÿ'},      {U'ǅ', U'ǆ'},   {U'Σ', U'σ'},   {U'ς', U'ς'}, {U'Ὑ', U'ὑ'}, {0x1F5A, 0x1F5A},
        {U'ẞ', U'ß'}, {U'\u212A', U'k'}, {U'Ꭰ', U'ꭰ'}, {U'Ｚ', U'ｚ'}, {U'က', U'က'}, {U'𐐀', U'𐐀'},
    };
    for (const auto& [capital, small] : cases)
        EXPECT_EQ(Utf8::ToLower(capital), small) << std::hex << static_cast<int>(capital);
}

TEST(Parsing, OnlyWholeTextsAreNumbersOrColours) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    for (const char* bad : {"", "4x", "+-4", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_EQ(Colour::Parse("#3373CC"), Colour::Hex(0x3373CC));
    for (const char* bad : {"3373CC", "#3373C", "#3373CG"}) EXPECT_FALSE(Colour::Parse(bad)) << bad;
}

TEST(JsonText, KeepsMemberOrderAndExactNumbers) {
    // The first number is the largest signed 64-bit integer, which a double cannot hold exactly.
    // The members are out of alphabetical order, so sorting them would show.
    const std::string text = R"({"z":9223372036854775807,"a":[0.1,-3,true,null,"က\n\"\u0001"],"m":{}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json("\xFF").Dump(), "\"\uFFFD\"");
}

TEST(JsonText, BadInputGetsAnError) {
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    for (const char* bad : {"", "{", "[1,]", "1 2", "\"\xFF\"", "1e999", deep.c_str()})
        EXPECT_FALSE(Json::TryParse(bad)) << bad;

    const Json values = Json::Parse(R"({"big":4294967296,"huge":18446744073709551615,"text":"1"})");
    EXPECT_EQ(values["missing"].AsInt(-1), -1);
    // A missing key takes the default, but a value that does not fit throws: 4294967296 is 2 to
    // the power of 32 and would turn into 0 if it were cut to 32 bits.
    for (const char* key : {"big", "huge", "text"}) EXPECT_THROW(values[key].AsInt(), JsonError) << key;
}

} // namespace
} // namespace quendari
