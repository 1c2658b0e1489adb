#pragma once

#include "screens/avatar/avatar_editor.hpp"
#include "screens/menu/back_router.hpp"
#include "screens/menu/challenges_sheet.hpp"
#include "screens/menu/guide_sheet.hpp"
#include "screens/menu/menu_shell.hpp"
#include "screens/menu/records_sheet.hpp"

namespace quendari {

class QuendariGame;

/// The menu, the sheets that open from it and the back key, wired to each other and to the controller.
class Menus {
    QuendariGame& _game;

public:
    explicit Menus(QuendariGame& game);

    MenuShell pages;
    GuideSheet guide;
    RecordsSheet records;
    ChallengesSheet challenges;
    AvatarEditor avatarEditor;
    BackRouter back;

    /// Saves the menu's settings and starts the game that they describe.
    void StartFromMenu();
    void ContinueFromMenu();
    void ShowChallenges() { challenges.ShowChallenges(pages.SavedGame().has_value()); }

private:
    void WirePages();
    void WireBackKey();
    void StartChallenge(const Challenge& challenge);
    HouseRules GuideRules() const;
};

} // namespace quendari
