#pragma once

#include "art/kit/shell.hpp"

namespace quendari {

class ProfileStore;
struct Challenge;
struct Profile;

/// The list of challenges, with their stars and which of them are open.
class ChallengesSheet {
public:
    ChallengesSheet(Shell& shell, ProfileStore& profiles) : _shell(shell), _profiles(profiles) {}

    Signal<const Challenge&> challengePicked;

    /// With `gameSaved` it warns that starting one replaces that game.
    void ShowChallenges(bool gameSaved);
    void CloseChallenges() { _sheet.Close(); }
    bool IsOpen() const { return _sheet.IsOpen(); }

private:
    ui::Element& ChallengeCard(const Profile& profile, int index);
    ui::Element& PlayButton(const Challenge& challenge, bool passed);

    Shell& _shell;
    ProfileStore& _profiles;
    Sheet _sheet;
};

} // namespace quendari
