#pragma once

#include "art/kit/safe_text.hpp"
#include "base/task.hpp"
#include "screens/table/board_scale.hpp"

namespace quendari {

class Match;
struct LogEntry;

/// The strip in the board's centre that says who acted and what happened. Each event replaces the last.
class Banner {
public:
    Banner(ui::Element& parent, const Match& match, Scheduler& scheduler);

    /// An `overrideText` takes the place of the event's own line.
    void ShowBanner(const LogEntry& event, std::string overrideText = {});
    void ScaleText(const BoardScale& scale);

private:
    Task PopIn();

    const Match& _match;
    ui::Ref<> _root;
    ui::Ref<> _stripe;
    ui::Ref<SafeLabel> _actor;
    ui::Ref<SafeLabel> _text;
    TaskScope _tasks;
};

} // namespace quendari
