#pragma once

#include "art/kit/safe_text.hpp"
#include "base/task.hpp"
#include "core/rules/log_entry.hpp"
#include "screens/table/board_scale.hpp"

namespace quendari {

class Match;
class Pace;

/// What tells one deck from the other.
struct DeckLook {
    Colour colour;
    bool lottery = true;
    std::string name;
};

/// Shows one drawn card over the board. The presenter waits for it.
class CardOverlay {
public:
    enum class Moment { Drawn, Placed, TakenAway };

    CardOverlay(ui::Element& boardFace, const Match& match, const Pace& pace);

    /// `forceFull` chooses between the two flips; by default a human at this device gets the full one.
    Task ShowCard(LogEntry drawn, std::optional<bool> forceFull = {});
    void ScaleText(const BoardScale& scale);

    [[nodiscard]] ui::Element& Card() const { return *_card; }
    [[nodiscard]] ui::Element& Veil() const { return *_veil; }

    /// The card's entrance while cinematic moments are on. It leaves the card upright and both it and the veil opaque.
    std::function<Task(DeckLook deck, bool full)> flipCardIn;
    /// Holds the card up just after its entrance, for the self-check's picture.
    std::function<Task()> beforeReading;
    /// For the sounds. `Placed` comes when either entrance has ended.
    Signal<Moment> OnMoment;

private:
    void Fill(const LogEntry& drawn, const DeckLook& deck);
    void Display(bool on);
    void Fade(float opacity);
    Task ScaleIn();

    const Match& _match;
    const Pace& _pace;
    ui::Ref<> _veil;
    ui::Ref<> _card;
    ui::Ref<> _header;
    ui::Ref<> _footerDot;
    ui::Ref<SafeLabel> _title;
    ui::Ref<SafeLabel> _body;
    ui::Ref<SafeLabel> _footer;
};

} // namespace quendari
