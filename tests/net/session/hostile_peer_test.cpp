/*
 * Lets a seated client, or a stranger, break the rules of a network game and checks that the
 * host's state stays as fair play left it. An entry of the table is one misdeed; Scene seats the
 * players, starts the game, brings the turn to the cheat and records the host's state hash. The
 * misdeed then goes straight onto a link, past the checks of the sender's own engine, and the hash
 * is compared before the others play on. A misdeed that needs lawful moves first has to renew the
 * recorded hash after them.
 */
#include "base/text.hpp"
#include "support/net/net_party.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

constexpr int Cheat = 1;
constexpr int Victim = 2;
constexpr int Bot = 3;
constexpr int CheatsSquare = 1;
constexpr int VictimsSquare = 37;
constexpr int BotsSquare = 39;
constexpr int UnsoldSquare = 34;

struct Scene;

struct Attack {
    const char* name;
    void (*run)(Scene&);
    /// Before the start, with the cheat and its victim seated and the last seat open.
    void (*inLobby)(Scene&) = nullptr;
};

/// A running game in which one seated client is about to misbehave.
struct Scene {
    explicit Scene(const Attack& attack) {
        party.Join();
        party.Join();
        if (attack.inLobby) attack.inLobby(*this);
        party[0].session->CycleSeat(Bot);
        party[0].Start(1, HouseRules::Standard());
        party.PlayToTurnOf(Cheat);
        party.Arrange([](GameState& state) {
            state.squares[CheatsSquare].owner = Cheat;
            state.squares[VictimsSquare].owner = Victim;
            state.squares[BotsSquare].owner = Bot;
        });
        MarkFairPlay();
    }

    GameEngine& Game() { return *party[0].engine; }

    /// What has happened so far was allowed.
    void MarkFairPlay() {
        // Messages still in transit are delivered first, or a lawful move would arrive later and
        // look like a change.
        party.Settle();
        fairHash = Game().StateHash();
    }

    void Send(const NetMessage& message) { party.links[Cheat]->Broadcast(message, NoPeer); }
    /// With the next number, or one further `ahead`.
    void Act(const GameAction& action, int ahead = 0) {
        Send({.t = "act", .n = Game().ActionCount() + 1 + ahead, .act = action});
    }
    void Note(int from, int to, std::string_view kind, std::optional<GameAction> act, const char* text = "") {
        party[from].session->SendNote(to, kind, std::move(act), text);
        party.Settle();
    }
    void Agree(const GameAction& trade) {
        Note(Cheat, Victim, NoteKind::Ask, trade);
        Note(Victim, Cheat, NoteKind::Answer, trade, "yes");
    }

    /// Someone not at the table who says this.
    std::shared_ptr<MemoryLink> Stranger(const NetMessage& message) {
        const auto stranger = party.network.Join(NetParty::AddressOf(0), "10.6.6.6");
        stranger->Broadcast(message, NoPeer);
        party.Settle();
        return stranger;
    }
    /// What the host says to a stranger who sends this.
    std::vector<std::string> StrangerSends(const NetMessage& message) {
        const auto stranger = Stranger(message);
        std::vector<std::string> heard;
        for (NetEvent event; stranger->TryRead(event);) {
            if (event.kind == NetEventKind::Message)
                heard.push_back(Cat(event.msg.t, ' ', event.msg.text.value_or("")));
            if (event.kind == NetEventKind::Closed) heard.push_back("closed");
        }
        return heard;
    }
    NetMessage HelloAs(int player) {
        return {.t = "hello", .ver = NetProtocol, .seat = player, .game = party[0].session->GameId()};
    }

    NetParty party;
    std::uint32_t fairHash = 0;
};

// The cheat pays the price, 1 by default, and gets the square; the offer lists giver, receiver,
// squares given, squares taken, cash given, cash taken.
GameAction Grab(int owner, int square, Money price = 1) {
    return GameAction::Of(TradeOffer{Cheat, owner, {}, {square}, price, 0});
}

/// The longest that a link lets through.
NetMessage Bloated(NetMessage message, std::optional<std::string> NetMessage::*member) {
    // Set empty first so that the key and quotes are counted: a message of 100 bytes then gets
    // 399,900 letters and comes to 400,000.
    message.*member = "";
    message.*member = std::string(400'000 - message.ToJson().size(), 'x');
    return message;
}

using testing::ElementsAre;

void NothingMore(Scene&) {}

/// What the cheat and the victim show in the lobby's last seat.
std::vector<std::optional<std::string>> SeenOnLastSeat(Scene& s, std::optional<std::string> LobbySeat::*member) {
    return {s.party[Cheat].session->Seat(Bot).*member, s.party[Victim].session->Seat(Bot).*member};
}

const Attack Attacks[] = {
    {"TakesAConnectedSeat", [](Scene& s) { EXPECT_THAT(s.StrangerSends(s.HelloAs(Victim)), ElementsAre("closed")); }},
    {"TakesASeatThatWasNeverLeft",
     [](Scene& s) {
         for (const int player : {-1, 0, Bot, 4})
             EXPECT_THAT(s.StrangerSends(s.HelloAs(player)), ElementsAre("deny started", "closed"));
     }},
    {"SpeaksAnotherVersion",
     [](Scene& s) { EXPECT_THAT(s.StrangerSends({.t = "hello", .ver = 1}), ElementsAre("deny version", "closed")); }},
    {"TakesASecondSeat", [](Scene& s) { s.Send(s.HelloAs(Victim)); }},
    {"NamesItselfAcrossTheCut", NothingMore,
     [](Scene& s) {
         // A name holds 24 units and the emoji needs two, so after 23 letters it would be cut in
         // half; it has to go whole.
         const std::string cut(23, 'a');
         const auto stranger = s.Stranger({.t = "hello", .ver = NetProtocol, .name = cut + "\U0001F600"});
         EXPECT_THAT(SeenOnLastSeat(s, &LobbySeat::name), testing::Each(cut));
         // Gives the seat back so that Scene can turn it into the bot's.
         stranger->Dispose();
         s.party.Settle();
     }},
    {"SendsAnEndlessLine",
     [](Scene& s) {
         // SendText bypasses NetMessage; the wrapping adds 22 characters, so this line is 400,022
         // long and costs the cheat its connection, though it may return to its seat.
         s.party.links[Cheat]->SendText(HostPeer, R"({"t":"chat","text":")" + std::string(400'000, 'x') + "\"}");
         s.party.Settle();
         EXPECT_FALSE(s.party[0].session->IsRemote(Cheat));
         s.party.Reconnect(Cheat);
         s.party.Settle();
         EXPECT_TRUE(s.party[0].session->IsRemote(Cheat));
     }},
    {"PlaysWithoutASeat",
     [](Scene& s) {
         s.StrangerSends({.t = "act", .n = s.Game().ActionCount() + 1, .act = GameAction::Of(ActionKind::Roll)});
     }},
    {"SkipsANumber", [](Scene& s) { s.Act(GameAction::Of(ActionKind::Roll), 1); }},
    {"PlaysTheNextTurnBehindItsOwn",
     [](Scene& s) {
         // Left unsettled: with the host at action 20, the lawful end of turn is 21 and the Roll
         // 22, correctly numbered but for a turn that is no longer the cheat's.
         s.party[Cheat].engine->EndTurn();
         // The end of turn itself is lawful, so the expected state is the one the cheat's engine
         // has after it.
         s.fairHash = s.party[Cheat].engine->StateHash();
         s.Act(GameAction::Of(ActionKind::Roll), 1);
     }},
    {"MortgagesForTheCurrentSeatWhileBidding",
     [](Scene& s) {
         s.party[Cheat].engine->EndTurn();
         s.party.Settle();
         s.party.Arrange([](GameState& state) { state.phase = Phase::AwaitBuyDecision; });
         // Arrange changes the GameState, but the pending square sits in the engine and must be
         // set on each device, or they would disagree.
         for (NetDevice& device : s.party.devices) device.engine->pendingBuySquare = UnsoldSquare;
         s.party[Victim].engine->DeclineBuy();
         s.party.Settle();
         // Passes for the others until the cheat is the bidder while the turn is still the
         // victim's, so checking the actor alone would let the mortgage through.
         for (int bidder = s.Game().Actor(); bidder != Cheat; bidder = s.Game().Actor()) {
             s.party[bidder == Victim ? Victim : 0].engine->PassBid();
             s.party.Settle();
         }
         s.MarkFairPlay();
         s.Act(GameAction::Of(ActionKind::Mortgage, VictimsSquare));
     }},
    {"TradesInAnothersName",
     [](Scene& s) {
         s.Act(GameAction::Of(TradeOffer{Victim, Bot, {VictimsSquare}, {}, 500'000, 0}));
     }},
    {"TradesWithNobody", [](Scene& s) { s.Act(Grab(9, VictimsSquare)); }},
    {"TradesUnasked", [](Scene& s) { s.Act(Grab(Victim, VictimsSquare)); }},
    {"RobsABot", [](Scene& s) { s.Act(Grab(Bot, BotsSquare)); }},
    {"AnswersItsOwnAsk",
     [](Scene& s) {
         s.Note(Cheat, Victim, NoteKind::Ask, Grab(Victim, VictimsSquare));
         // Names the victim beside the cheat's seat but travels over the cheat's own link, so the
         // host must go by the link.
         s.Send({.t = "note", .seat = Cheat, .n = Victim, .name = "answer", .text = "yes"});
         s.Act(Grab(Victim, VictimsSquare));
     }},
    {"TradesAfterANo",
     [](Scene& s) {
         s.Note(Cheat, Victim, NoteKind::Ask, Grab(Victim, VictimsSquare));
         s.Note(Victim, Cheat, NoteKind::Answer, {}, "no");
         s.Act(Grab(Victim, VictimsSquare));
     }},
    {"TradesAfterCancelling",
     [](Scene& s) {
         s.Agree(Grab(Victim, VictimsSquare));
         s.Note(Cheat, Victim, NoteKind::Cancel, {});
         s.Act(Grab(Victim, VictimsSquare));
     }},
    {"ChangesThePriceAfterAYes",
     [](Scene& s) {
         s.Agree(Grab(Victim, VictimsSquare, 400'000));
         s.Act(Grab(Victim, VictimsSquare));
     }},
    {"SwapsTheOfferUnderALateYes",
     [](Scene& s) {
         s.Note(Cheat, Victim, NoteKind::Ask, Grab(Victim, VictimsSquare, 400'000));
         s.Note(Cheat, Victim, NoteKind::Ask, Grab(Victim, VictimsSquare));
         // This yes names the 400,000 offer, which the second ask has replaced, so it must not
         // cover the trade at 1.
         s.Note(Victim, Cheat, NoteKind::Answer, Grab(Victim, VictimsSquare, 400'000), "yes");
         s.Act(Grab(Victim, VictimsSquare));
     }},
    {"UsesAYesTwice",
     [](Scene& s) {
         s.Agree(Grab(Victim, VictimsSquare));
         ASSERT_TRUE(s.party[Cheat].engine->Apply(Grab(Victim, VictimsSquare)));
         s.party.Settle();
         // Hands the square back so that the trade is possible again and only the spent yes stands
         // in its way.
         s.party.Arrange([](GameState& state) { state.squares[VictimsSquare].owner = Victim; });
         s.MarkFairPlay();
         s.Act(Grab(Victim, VictimsSquare));
     }},
    {"HasTheHostForwardTooLongALine",
     [](Scene& s) {
         // The two lines come to 399,982 and 399,991 characters and pass the 400,000 limit, but
         // written out again with the number members that ToJson adds even at their defaults they
         // exceed it.
         const std::string filler(399'960, 'x');
         s.party.links[Cheat]->SendText(HostPeer, R"({"t":"chat","save":")" + filler + "\"}");
         s.party.links[Cheat]->SendText(HostPeer, R"({"t":"note","seat":2,"text":")" + filler + "\"}");
     }},
};

class HostilePeer : public testing::TestWithParam<Attack> {};

TEST_P(HostilePeer, ChangesNothingAndTheOthersPlayOn) {
    Scene scene(GetParam());
    GetParam().run(scene);
    scene.party.Settle();
    EXPECT_EQ(scene.Game().StateHash(), scene.fairHash);

    // Goes on through the victim's and the host's turns, so a stalled or split game shows even if
    // the hash matched.
    scene.party.PlayToTurnOf(Victim);
    scene.party.PlayToTurnOf(0);
    EXPECT_TRUE(scene.party.AgreesWith());
    EXPECT_TRUE(scene.party[0].session->IsRemote(Victim));
    // At most the cheat's own connection may have suffered.
    using testing::AnyOf, testing::StartsWith;
    EXPECT_THAT(scene.party[Victim].events, testing::Each(AnyOf(StartsWith("chat"), "left 1", "back 1")));
}

INSTANTIATE_TEST_SUITE_P(Net, HostilePeer, testing::ValuesIn(Attacks),
                         [](const auto& info) { return info.param.name; });

TEST(HostilePeerInLobby, GetsOneSeatAndATidyLookAndStaysOutOnceRemoved) {
    NetParty party;
    party.Join();
    const auto hostile = party.network.Join(NetParty::AddressOf(0), "10.6.6.6");
    const NetMessage hello = Bloated({.t = "hello", .ver = NetProtocol}, &NetMessage::look);
    hostile->Broadcast(hello, NoPeer);
    // A repeated hello must not take a second seat: the count of 2 below is party[1] and this
    // client, the host not included.
    hostile->Broadcast(hello, NoPeer);
    party.Settle();
    EXPECT_EQ(party[1].ended, "");
    EXPECT_EQ(party[1].session->JoinedCount(), 2);
    EXPECT_EQ(party[1].session->Seat(2).look, "a1.3.1.0.3.0.0.2.3.11.2.9.0");

    // Still in transit when the host clears the seat, so a late hello is what has to be refused.
    hostile->Broadcast(hello, NoPeer);
    party[0].session->CycleSeat(2);
    party.Settle();
    EXPECT_EQ(party[1].session->JoinedCount(), 1);
}

} // namespace
} // namespace quendari
