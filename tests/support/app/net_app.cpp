/*
 * Drives the app and the screenless devices around it in step. The app calls `StepOthers` through
 * its `elsewhere` hook, so running the app's interface also moves the network and the other
 * players on, and the helpers here step it a few frames after each action for messages to cross.
 */
#include "support/app/net_app.hpp"

#include "base/text.hpp"

namespace quendari {
namespace {

TestApp::Options On(MemoryNetwork& network, TestApp::Options options) {
    options.lan = network.LanAt(NetApp::OwnAddress);
    return options;
}

} // namespace

// `party` is declared before `app`, so its network exists by the time the options are made from
// it.
NetApp::NetApp(TestApp::Options options) : app(On(party.network, std::move(options))) {
    app.elsewhere = [this] { StepOthers(); };
}

void NetApp::StepOthers() {
    party.Frame(UiDriver::FrameSeconds);
    for (NetDevice& guest : guests) guest.Update(party.network.clock.Now());
    for (std::deque<NetDevice>* devices : {&party.devices, &guests})
        for (NetDevice& device : *devices) othersPlay ? device.Play() : device.CatchUp();
}

NetSession& NetApp::Session() {
    NetSession* session = app.Game().app.net.Session();
    if (!session) throw std::logic_error("the app is in no network session");
    return *session;
}

NetDevice& NetApp::AddGuest(std::string name) {
    const auto link = party.network.Join(OwnAddress, Cat("10.0.1.", guests.size()));
    NetDevice& guest = guests.emplace_back(NetSession::Join(link, std::move(name), "a1.4.5"));
    Ui().Step(3);
    return guest;
}

NetDevice& NetApp::HostGame(int bots) {
    app.Game().menu.menuRules = RuleSet::Standard;
    Screens().NetHostLobby();
    NetDevice& guest = AddGuest("Aye");
    // Seats 0 and 1 belong to the app and Aye, so two bots take seats 2 and 3.
    for (int seat = 2; seat < 2 + bots; ++seat) Session().CycleSeat(seat);
    Screens().NetStartHost();
    Ui().Step(3);
    if (!guest.engine) throw std::runtime_error("the guest has no game");
    return guest;
}

NetDevice& NetApp::JoinGame() {
    Screens().NetJoin(NetParty::AddressOf(0));
    Ui().Step(3);
    party[0].Start(1, HouseRules::Standard());
    Ui().Step(3);
    return party[0];
}

void NetApp::PlayToOwnTurn() {
    othersPlay = true;
    // Any decision other than a roll that falls to the app's player is made by a bot, one step at
    // a time.
    for (app.AwaitHuman(); app.Engine().state.phase != Phase::AwaitRoll; app.AwaitHuman())
        app.Running().bar.Act([](GameEngine& engine) { BotBrain(engine, engine.Actor(), Rng(1)).Step(); });
    othersPlay = false;
}

void NetApp::Await(std::string_view text, double seconds) {
    if (!Ui().WaitUntil([&] { return Ui().Sees(text); }, seconds))
        throw std::runtime_error(Cat("no \"", text, "\" among: ", Join(Ui().Texts(), " | ")));
}

} // namespace quendari
