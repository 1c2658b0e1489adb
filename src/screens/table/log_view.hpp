#pragma once

#include "art/kit/safe_text.hpp"

namespace quendari {

class ActivityLog;
class Shell;

/// The paper in the side panel that shows the latest lines of the activity log. A tap opens all of them.
class LogView {
public:
    LogView(Shell& shell, ActivityLog& log);

    [[nodiscard]] ui::Element& Root() const { return *_root; }

    void Scale(bool compact);
    /// It follows the log by itself.
    void RefreshLog();
    /// Never covers a question.
    void ShowLogSheet();

private:
    void HideCutLines();

    Shell& _shell;
    const ActivityLog& _log;
    ui::Ref<> _root;
    ui::Ref<> _header;
    ui::Ref<> _page;
    std::vector<ui::Ref<SafeLabel>> _lines; ///< The latest first.
    Subscription _changed;
};

} // namespace quendari
