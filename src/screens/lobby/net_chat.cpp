/*
 * Puts a chat button and a panel of phrases over a running network game, and shows what is said as
 * toasts. `NetShowChatButton` keeps the button in step with the game, and the button opens or
 * closes the panel. A chosen phrase goes out through the session as an index and is shown here at
 * once. A phrase that arrives takes the same last step, unless the player has muted the others.
 */
#include "screens/lobby/net_chat.hpp"

#include "art/kit/shell.hpp"
#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/match/match.hpp"
#include "screens/lobby/net_state.hpp"

#include <algorithm>

namespace quendari {
namespace {

/// Only the index travels between devices, so the order is part of the protocol.
constexpr LocText ChatPhrases[] = {
    {"မင်္ဂလာပါ", "Hello"},
    {"ကံကောင်းပါစေ", "Good luck"},
    {"ကောင်းတယ်!", "Nice!"},
    {"ဟားဟား", "Haha"},
    {"အိုး…", "Oh no…"},
    {"မြန်မြန်လေး ကစားပါ", "Please hurry"},
    {"ခဏ စောင့်ပါ", "One moment"},
    {"ကျေးဇူးပါ", "Thanks"},
    {"ကစားလို့ ကောင်းတယ်", "Good game"},
    {"တာ့တာ", "Bye"},
};

constexpr float CornerMargin = 12;

} // namespace

void NetChat::NetShowChatButton() {
    if (!_net.NetGame() || _match.IsOver() || !_shell.HasPopupLayer()) {
        _chatButton.Remove();
        _chatPanel.Remove();
        return;
    }
    // Called again while the button is attached, this must stop here, or buttons would pile up in
    // the corner.
    if (HasButton()) return;
    const auto toggle = [this] { NetToggleChat(); };
    SafeButton& button = Ui::Button(Loc::T("စကား", "Chat"), toggle, Tone::Secondary, Design::TouchMin, IconKind::Person,
                                    Design::TextLabel);
    PlaceInCorner(button.MinWidth(110), 0);
    _chatButton = button;
}

void NetChat::NetToggleChat() {
    if (_chatPanel && _chatPanel->IsAttached()) return _chatPanel.Remove();
    if (!_net.NetGame()) return;
    ui::Element& panel = Ui::Card().Width(430).Padding(8).Add(Phrases(), MuteButton());
    // Lifted by the button's height plus 8, so the panel opens above the button instead of over
    // it.
    PlaceInCorner(panel, Design::TouchMin + 8);
    _chatPanel = panel;
}

ui::Element& NetChat::Phrases() {
    ui::Element& grid = Ui::Row().FlexWrap();
    for (int phrase = 0; phrase < Count(ChatPhrases); ++phrase) {
        const auto say = [this, phrase] { NetSayChat(phrase); };
        // Two to a line: the left button's 48% and its 4% right margin, plus the right button's
        // 48%, fill the width exactly.
        Ui::Button(Loc::T(ChatPhrases[phrase]), say, Tone::Ghost, Design::TouchMin, IconKind::None, Design::TextLabel)
            .Width(ui::Percent(48))
            .Margin(0, ui::Percent(phrase % 2 == 0 ? 4 : 0), 4, 0)
            .AddTo(grid);
    }
    return grid;
}

ui::Element& NetChat::MuteButton() {
    const std::string label = _net.chatMuted ? Loc::T("အခြားကစားသမားများ၏ စာ ပြန်ပြမည်", "Show others' messages")
                                             : Loc::T("အခြားကစားသမားများ၏ စာ မပြတော့", "Hide others' messages");
    // The label is chosen when the panel is built, so the panel is closed here and the next
    // opening shows the opposite one.
    const auto flip = [this] {
        _net.chatMuted = !_net.chatMuted;
        _chatPanel.Remove();
    };
    return Ui::Button(label, flip, Tone::Secondary, Design::TouchMin, IconKind::None, Design::TextCaption).MarginTop(4);
}

void NetChat::PlaceInCorner(ui::Element& element, float lift) const {
    const Insets safe = _shell.SafeInsets();
    // The larger of margin and inset is used, not their sum: a bottom inset of 34 gives 34, and
    // one of 0 gives 12. `lift` is added on top.
    element.Absolute().Left(std::max(CornerMargin, safe.left)).Bottom(std::max(CornerMargin, safe.bottom) + lift);
    _shell.DocumentRoot().Add(element);
}

void NetChat::NetSayChat(int phrase) {
    _chatPanel.Remove();
    if (!_net.NetGame() || !HasIndex(ChatPhrases, phrase)) return;
    // A phrase said too soon is dropped without notice. `_chatSentAt` is left alone, so impatient
    // taps do not lengthen the wait.
    if (_clock.Now() - _chatSentAt < NetSession::SecondsBetweenChats) return;
    _chatSentAt = _clock.Now();
    _net.Session()->SendChat(phrase);
    // Shown directly and not through `NetOnChat`, so that muting the others does not hide the
    // player's own words.
    NetShowChatLine(_net.Session()->MyPlayer(), phrase);
}

void NetChat::NetOnChat(int player, int phrase) {
    if (!_net.chatMuted) NetShowChatLine(player, phrase);
}

void NetChat::NetShowChatLine(int player, int phrase) {
    // Both numbers are used as indexes below, so one that is out of range shows nothing.
    if (!_match.State().HasPlayer(player) || !HasIndex(ChatPhrases, phrase)) return;
    const std::string line = Cat(_match.State().players[player].name, "  —  ", Loc::T(ChatPhrases[phrase]));
    _shell.ShowToast(IconKind::Person, line, _match.PlayerColour(player), 3);
}

} // namespace quendari
