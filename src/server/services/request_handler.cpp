/*
 * Looks up each request's `op` in one table that says who may ask, which lane it waits in, what to
 * charge beforehand and what to run. A request passes through Read, which parses it, picks its
 * lane and charges it without a database; unless that left a refusal, Answer then runs it, or Busy
 * hands its charges back when no worker can. The Reading carries the parsed request and its
 * charges between those steps. Expected failures travel as exceptions, and become faults only in
 * Read and Answer.
 */
#include "server/services/request_handler.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "server/services/cloud.hpp"
#include "server/services/request_outline.hpp"

namespace quendari::server {
namespace {

namespace op = wire::op;
using std::bind_front;
using wire::Fault;

Json Failure(Fault fault) {
    return Json::Object().Set("error", wire::ServiceError::Of(fault).ToJson());
}

/// With the id of the request it answers, or 0 when that has none.
std::string Answering(Json answer, const Json& request) {
    // A text id such as "7" is answered with 0, just as a missing one is.
    return answer.Set("id", request["id"].IsInteger() ? request["id"] : Json(0)).Dump();
}

} // namespace

// The table holds pointers and references to this object's own members, so a handler must stay
// where it was built. `std::ref` is needed because bind_front would otherwise copy its arguments,
// and a Growth has mutexes. An entry without a fourth value has no `admit`, so Read charges it
// nothing.
RequestHandler::RequestHandler(const ServerClock& clock, const ServerIdentity& identity, std::int64_t storedMibPerHour,
                               DeviceCookies devices)
    : _clock(clock), _growth(clock, storedMibPerHour), _written(clock), _accounts(clock, _growth, devices),
      _rooms(clock, identity, _growth),
      _operations{
          {op::Guest,
           {Access::Anyone, Lane::Storage, bind_front(&Accounts::Guest, &_accounts),
            bind_front(&Accounts::AdmitGuest, &_accounts)}},
          {op::SignUp,
           {Access::Anyone, Lane::Passwords, bind_front(&Accounts::SignUp, &_accounts),
            bind_front(&Accounts::AdmitSignUp, &_accounts)}},
          {op::SignIn,
           {Access::Anyone, Lane::Passwords, bind_front(&Accounts::SignIn, &_accounts),
            bind_front(&Accounts::AdmitSignIn, &_accounts)}},
          {op::AddCredentials,
           {Access::SignedIn, Lane::Passwords, bind_front(&Accounts::AddCredentials, &_accounts),
            bind_front(&Accounts::AdmitHash, &_accounts)}},
          {op::Resume, {Access::SignedIn, Lane::Loads, Accounts::Resume}},
          {op::SignOut, {Access::SignedIn, Lane::Storage, Accounts::SignOut}},
          {op::DeleteAccount, {Access::SignedIn, Lane::Storage, Accounts::Delete}},
          {op::CloudLoad, {Access::SignedIn, Lane::Loads, Cloud::Load}},
          {op::CloudSave,
           {Access::SignedIn, Lane::Storage, bind_front(Cloud::Save, std::ref(_growth), std::ref(_written))}},
          {op::CreateRoom, {Access::SignedIn, Lane::Storage, bind_front(&Rooms::Create, &_rooms)}},
          {op::QuickJoin, {Access::SignedIn, Lane::Storage, bind_front(&Rooms::QuickJoin, &_rooms)}},
          {op::JoinByCode, {Access::SignedIn, Lane::Storage, bind_front(&Rooms::JoinByCode, &_rooms)}},
          {op::JoinById, {Access::SignedIn, Lane::Storage, bind_front(&Rooms::JoinById, &_rooms)}},
          {op::JoinRelay, {Access::SignedIn, Lane::Storage, bind_front(&Rooms::JoinRelay, &_rooms)}},
          {op::QueryRooms, {Access::SignedIn, Lane::Loads, Rooms::Query}},
          {op::RefreshRoom, {Access::SignedIn, Lane::Loads, Rooms::Refresh}},
          {op::LockRoom, {Access::SignedIn, Lane::Storage, bind_front(&Rooms::Lock, &_rooms)}},
          {op::SavePlayer, {Access::SignedIn, Lane::Storage, Rooms::SavePlayer}},
          {op::LeaveRoom, {Access::SignedIn, Lane::Storage, Rooms::Leave}},
      } {}

std::string RequestHandler::Greeting(const Origin& origin) {
    Json greeting = origin.secure ? Json::Object().Set("result", Json::Object()) : Failure(Fault::Unencrypted);
    return greeting.Set("id", 0).Dump();
}

RequestHandler::Reading RequestHandler::Read(const Origin& origin, std::string_view text) {
    const RequestOutline outline = Outline(text);
    // Checked before parsing, so that an oversized text never costs a full parse; with no parsed
    // request yet, the id comes from the outline.
    if (!outline.WithinBounds()) return {.refusal = Failure(Fault::InvalidRequest).Set("id", outline.id).Dump()};
    // What is not JSON is answered as a request of no kind: the answer has the error.
    Reading reading{.request = Json::TryParse(text).value_or(Json())};
    const Operation* operation = OperationOf(reading.request);
    // Not refused here: it keeps the default lane, and Run turns it down. Over a secure
    // connection, {"op": 5, "id": 7} ends as InvalidRequest with id 7.
    if (!operation) return reading;
    reading.lane = operation->lane;
    // What is in the clear is refused unserved, and so charged nothing.
    if (!operation->admit || !origin.secure) return reading;
    try {
        // When this throws, `charges` keeps its default value and the refusal holds the whole
        // answer.
        reading.charges = operation->admit(origin, reading.request);
    } catch (const Refusal& refusal) {
        reading.refusal = Answering(Failure(refusal.fault), reading.request);
    } catch (const JsonError&) {
        reading.refusal = Answering(Failure(Fault::InvalidRequest), reading.request);
    }
    return reading;
}

std::string RequestHandler::Answer(Database& database, const Origin& origin, const Reading& reading) {
    const Json& request = reading.request;
    Json answer;
    try {
        answer = Json::Object().Set("result", Run(database, origin, reading));
    } catch (const Refusal& refusal) {
        // Refusal does not derive from std::exception, so without its own handler it would escape.
        answer = Failure(refusal.fault);
    } catch (const JsonError&) {
        answer = Failure(Fault::InvalidRequest);
    } catch (const std::exception& error) {
        // The cause goes to the log alone; the client learns only that the service is unavailable.
        Log::Error(Cat("server: a request failed: ", error.what()));
        answer = Failure(Fault::Unavailable);
    }
    return Answering(std::move(answer), request);
}

std::string RequestHandler::Busy(const Origin& origin, const Reading& reading) {
    // Read has already charged the request, so a device turned away for want of a worker does not
    // lose its allowance.
    _accounts.GiveBack(origin, reading.charges);
    return Answering(Failure(Fault::TooManyRequests), reading.request);
}

void RequestHandler::PruneThrottles() {
    _accounts.PruneThrottles();
    _rooms.PruneThrottles();
    _growth.Prune();
    _written.Prune();
}

// Null when `op` is missing, not a string or unknown. The table is const, so the pointer lasts as
// long as the handler and threads can look up without a lock.
const RequestHandler::Operation* RequestHandler::OperationOf(const Json& request) const {
    if (!request["op"].IsString()) return nullptr;
    const auto found = _operations.find(request["op"].AsString());
    return found == _operations.end() ? nullptr : &found->second;
}

Json RequestHandler::Run(Database& database, const Origin& origin, const Reading& reading) {
    // Comes first, so that nothing sent in the clear reaches authentication or an operation.
    Require(origin.secure, Fault::Unencrypted);
    const Operation* operation = OperationOf(reading.request);
    Require(operation != nullptr, Fault::InvalidRequest);
    Call call{database, origin, reading.request, reading.charges, _clock.Wall().count()};
    // Done here rather than in Read, which has no database. For operations open to anyone,
    // `player` stays unset.
    if (operation->access == Access::SignedIn) call.player = Accounts::Authenticate(call);
    return operation->run(call);
}

} // namespace quendari::server
