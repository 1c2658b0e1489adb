/*
 * Joins the menu's buttons, its sheets and the back key to the controller. A choice in the menu or
 * in the challenges sheet ends in BeginGame or ResumeGame; a challenge travels there through the
 * context's pendingChallenge and not as an argument, so it has to be set before the call.
 */
#include "app/menus.hpp"

#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "art/models/avatar_studio.hpp"
#include "core/rules/challenges.hpp"

namespace quendari {

// The guide gets a call and not a value for its rules: the controller builds its menus before
// there is a running game, and the answer changes once a match is open.
Menus::Menus(QuendariGame& game)
    : _game(game), pages(game.shell, game.menu, game.app.profiles,
                         {game.display, game.comfort, game.app.feedbackSettings, game.app.haptics}),
      guide(game.shell, game.pace, [this] { return GuideRules(); }), records(game.shell, game.app.profiles),
      challenges(game.shell, game.app.profiles),
      avatarEditor(game.shell, game.menu, pages, AvatarStudio::Instance().Preview()) {
    WirePages();
    WireBackKey();
}

void Menus::WirePages() {
    MenuHooks& hooks = pages.hooks;
    hooks.startGame = [this] { StartFromMenu(); };
    hooks.continueGame = [this] { ContinueFromMenu(); };
    hooks.showChallenges = [this] { ShowChallenges(); };
    hooks.showGuide = [this] { guide.ShowGuide(); };
    hooks.showRecords = [this] { records.ShowRecords(); };
    hooks.editSeat = [this](int seat) { avatarEditor.OpenAvatarEditor(seat); };
    hooks.editorOpen = [this] { return avatarEditor.IsOpen(); };
    hooks.buildHomeNet = std::bind_front(&NetScreens::BuildHomeNet, &_game.netScreens);
    challenges.challengePicked.Listen([this](const Challenge& challenge) { StartChallenge(challenge); });
}

// An entry pairs a test for being open with the way to close. The menu's has a single call for
// both, and a running game adds one more layer for its scenes.
void Menus::WireBackKey() {
    back.Add(BackLayer::Guide, guide, &GuideSheet::IsOpen, &GuideSheet::CloseGuide);
    back.Add(BackLayer::Records, records, &RecordsSheet::IsOpen, &RecordsSheet::CloseRecords);
    back.Add(BackLayer::Challenges, challenges, &ChallengesSheet::IsOpen, &ChallengesSheet::CloseChallenges);
    back.Add(BackLayer::Network, _game.netScreens, &NetScreens::IsOpen, &NetScreens::NetCloseLobby);
    back.Add(BackLayer::AvatarEditor, avatarEditor, &AvatarEditor::IsOpen,
             [](AvatarEditor& editor) { editor.CloseAvatarEditor(false); });
    back.Add(BackLayer::Menu, [this] { return pages.MenuBack(); });
    back.Add(BackLayer::Popup, _game.shell, &Shell::PopupOpen, &Shell::PopupBack);
}

void Menus::StartFromMenu() {
    // Checked before the save, so a menu with too few seats filled changes nothing that is stored.
    if (_game.menu.ActiveSeats() < MinPlayers) return;
    _game.menu.SaveMenuSettings();
    if (Smoke(_game.app.environment)) _game.app.pendingChallenge = _game.app.environment.Get("QUENDARI_CHALLENGE");
    _game.BeginGame();
}

void Menus::ContinueFromMenu() {
    // A copy, because a game that cannot be resumed shows the menu anew.
    if (const std::optional<GameSave> save = pages.SavedGame()) _game.ResumeGame(*save);
}

void Menus::StartChallenge(const Challenge& challenge) {
    _game.app.pendingChallenge = challenge.id;
    _game.BeginGame();
}

HouseRules Menus::GuideRules() const {
    // A match under way answers for its own rules, as it may have come from a host's setup or a
    // challenge and not from the menu.
    const RunningGame* running = _game.Running();
    return running ? running->match.State().rules : _game.menu.MenuRules();
}

} // namespace quendari
