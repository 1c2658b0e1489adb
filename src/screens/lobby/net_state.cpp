#include "screens/lobby/net_state.hpp"

namespace quendari {

NetSession& NetState::Open(std::unique_ptr<NetSession> session) {
    Close();
    _net = std::move(session);
    Opened.Emit();
    return *_net;
}

void NetState::Close() {
    if (!_net) return;
    _net->Leave();
    _closed.push_back(std::move(_net));
    netSave.reset();
    joinAddress.clear();
}

void NetState::Update(double now) {
    _closed.clear();
    if (_net) _net->Update(now);
}

} // namespace quendari
