/*
 * Checks the JSON form of a message to the byte, in both directions, which input is turned away on
 * reading, and how a typed name is tidied. Optional members that were not set are left out, while
 * plain numbers are written even at their defaults. A refused message yields no value, whereas a
 * refused name yields an empty one.
 */
#include "net/session/net_message.hpp"

#include "net/session/name_filter.hpp"

#include <gtest/gtest.h>

namespace quendari {
namespace {

TEST(NetMessage, IsWrittenExactlyAsOtherClientsExpect) {
    const NetMessage lobby{
        .t = "lobby", .text = "a\n\"b\"", .timer = 60, .seats = {{{LobbySeat::Host, "သူရ", "a1.2"}, {LobbySeat::Open}}}};
    // 4,000,000,000 needs an unsigned 32-bit hash and 5,000,000,000 a wider amount, so a narrower
    // type would alter the text.
    const NetMessage bid{
        .t = "act", .n = 7, .hash = 4000000000, .act = GameAction::Of(ActionKind::Bid, -1, 5000000000)};
    const NetMessage ask{.t = "note", .name = "ask", .act = GameAction::Of(TradeOffer{1, 2, {3}, {}, 0, 9})};
    const NetMessage sync{.t = "sync", .save = "{}", .game = "0123456789ab", .away = {{1, 3}}, .host = 0, .epoch = 2};
    const std::pair<NetMessage, std::string> cases[] = {
        {lobby, R"({"t":"lobby","ver":0,"seat":-1,"n":0,"hash":0,"text":"a\n\"b\"","host":-1,"epoch":0,"timer":60,)"
                R"("seats":[{"kind":1,"name":"သူရ","look":"a1.2"},{"kind":2}]})"},
        {bid, R"({"t":"act","ver":0,"seat":-1,"n":7,"hash":4000000000,"host":-1,"epoch":0,"timer":0,"act":)"
              R"({"kind":3,"square":-1,"amount":5000000000,"from":-1,"to":-1,"giveCash":0,"receiveCash":0}})"},
        {ask, R"({"t":"note","ver":0,"seat":-1,"n":0,"hash":0,"name":"ask","host":-1,"epoch":0,"timer":0,"act":{"kind")"
              R"(:14,"square":-1,"amount":0,"from":1,"to":2,"give":[3],"receive":[],"giveCash":0,"receiveCash":9}})"},
        {sync, R"({"t":"sync","ver":0,"seat":-1,"n":0,"hash":0,"save":"{}","game":"0123456789ab","away":[1,3],)"
               R"("host":0,"epoch":2,"timer":0})"},
    };
    for (const auto& [message, json] : cases) {
        EXPECT_EQ(message.ToJson(), json);
        // Reading and writing again must give the same text, so a member lost on the way in shows
        // up here.
        EXPECT_EQ(NetMessage::FromJson(json).value().ToJson(), json);
    }
}

TEST(NetMessage, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // Member names are case-sensitive: "Seat" is unknown, so seat stays at -1.
    EXPECT_EQ(NetMessage::FromJson(R"({"t":"act","Seat":3,"later":[{}]})").value().ToJson(),
              NetMessage{.t = "act"}.ToJson());
}

TEST(NetMessage, WhatIsNotAMessageIsNotDelivered) {
    // 4294967296 is 2 to the 32nd, one past the unsigned 32-bit range, and \xFF is not UTF-8; a
    // wrong type in one member refuses the whole message.
    for (const char* text : {"", "hello", "[]", "null", "{}", R"({"t":"ping"})", R"({"t":7})", R"({"t":"act","n":"1"})",
                             R"({"t":"act","n":4294967296})", R"({"t":"act","hash":-1})", R"({"t":"act","act":3})",
                             R"({"t":"lobby","seats":[1]})", "{\"t\":\"\xFF\"}"})
        EXPECT_FALSE(NetMessage::FromJson(text)) << text;
}

TEST(NameFilter, TidiesCutsAndBlocks) {
    // Leaves one place of the 24: a space there is trimmed, and an emoji, needing two, is dropped
    // whole. A blocked word that the cut breaks off does not count, so that name stays.
    const std::string a23(23, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {" \t\u00A0", ""},
        {"  Aye \u2003 Aye ", "Aye Aye"},
        {"Aye\tAye\n", "AyeAye"},
        {"<b>Aye</b>", "bAye/b"},
        {"Aye >", "Aye "},
        {"မောင်မောင်", "မောင်မောင်"},
        {a23 + "bcd", a23 + "b"},
        {a23 + " cd", a23},
        {a23 + "😀", a23},
        {a23 + "ashit", a23 + "a"},
        {"S.H 1-T", ""},
        {"xx5h\u200Bit😀xx", ""},
        {"b1\u0301tch", ""},
        {"sh2t", "sh2t"},
        {"shиit", "shиit"},
        {"sh;it", ""},
        {"sh\u037Eit", ""},
        {"p\u0387u\u0387ssy", ""},
        {"sl\u05C3ut", ""},
        {"cu\u0591nt", ""},
        {"wh\u060Core", ""},
        {"sh\u037E2t", "sh\u037E2t"},
        {"FUC\u212A", ""},
        {"B\u0130TCH", ""},
        {"\u0130smail", "\u0130smail"},
        {"ÖZGÜR", "ÖZGÜR"},
        {"ကို ဖာ သည် ကြီး", ""},
    };
    for (const auto& [typed, clean] : cases) EXPECT_EQ(NameFilter::Clean(typed), clean) << typed;
}

} // namespace
} // namespace quendari
