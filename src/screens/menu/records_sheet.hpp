/*
 * Opens, closes and redraws the records sheet for a shell and a profile store, both held by
 * reference, so they must outlive it; ShowRecords always builds it afresh, with the entrance
 * animation.
 */
#pragma once

#include "art/kit/shell.hpp"

namespace quendari {

class ProfileStore;

/// The player's level, lifetime figures, collection and achievements.
class RecordsSheet {
public:
    RecordsSheet(Shell& shell, ProfileStore& profiles) : _shell(shell), _profiles(profiles) {}

    void ShowRecords() { Build(true); }
    void CloseRecords() { _sheet.Close(); }
    bool IsOpen() const { return _sheet.IsOpen(); }

private:
    void Build(bool animate);
    void CosmeticsChanged();

    Shell& _shell;
    ProfileStore& _profiles;
    Sheet _sheet;
    ui::Handle<ui::ScrollView> _scroll;
};

} // namespace quendari
