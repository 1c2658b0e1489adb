#pragma once

#include "base/signal.hpp"
#include "engine/ui/element.hpp"

namespace quendari {

class Preferences;

/// The corner of the 3D board's area: a hint that the board can be turned, until the player has once done so, and the
/// button that turns it back.
class ViewControls {
public:
    ViewControls(ui::Element& boardArea, Preferences& preferences);
    ViewControls(const ViewControls&) = delete;
    ViewControls& operator=(const ViewControls&) = delete;
    ~ViewControls() { _row->Remove(); }

    Signal<> resetTapped;

    void Show(bool on) { _row->Display(on); }
    void RefreshViewControls(bool viewChanged);

private:
    Preferences& _preferences;
    bool _orbitHintSeen;
    ui::Ref<> _resetView;
    ui::Ref<> _orbitHint;
    ui::Ref<> _row;
};

} // namespace quendari
