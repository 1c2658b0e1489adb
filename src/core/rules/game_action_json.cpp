/*
 * Turns an action into a JSON object and back. Both directions spell out the member names, so a
 * name has to change in both.
 */
#include "core/rules/game_action_json.hpp"

#include "core/data/json_mapping.hpp"

namespace quendari {

Json ToJson(const GameAction& action) {
    const bool trade = action.kind == ActionKind::Trade;
    Json json = Json::Object();
    json.Set("kind", static_cast<int>(action.kind)).Set("square", action.square).Set("amount", action.amount);
    json.Set("from", action.from).Set("to", action.to);
    // A trade writes both lists even when one is empty, as in a plain gift of cash.
    if (trade || !action.give.empty()) json.Set("give", Json::ArrayOf(action.give));
    if (trade || !action.receive.empty()) json.Set("receive", Json::ArrayOf(action.receive));
    json.Set("giveCash", action.giveCash).Set("receiveCash", action.receiveCash);
    return json;
}

GameAction GameActionFromJson(const Json& json) {
    if (!json.IsObject()) throw JsonError("an action is an object");
    GameAction action;
    // The cast accepts a number that stands for no kind. GameEngine::Dispatch has no case for it,
    // so Apply returns false.
    action.kind = static_cast<ActionKind>(json["kind"].AsInt());
    JsonMapping::Read(json["square"], action.square);
    JsonMapping::Read(json["amount"], action.amount);
    JsonMapping::Read(json["from"], action.from);
    JsonMapping::Read(json["to"], action.to);
    JsonMapping::Read(json["give"], action.give);
    JsonMapping::Read(json["receive"], action.receive);
    JsonMapping::Read(json["giveCash"], action.giveCash);
    JsonMapping::Read(json["receiveCash"], action.receiveCash);
    return action;
}

} // namespace quendari
