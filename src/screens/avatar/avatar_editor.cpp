/*
 * Runs the avatar screen, which edits looks and names directly in the shared settings and keeps a
 * copy from opening in _undo for a cancel. A changed look goes through ShowLook, which rebuilds
 * the layer and hands the look to the preview, while a changed name patches only the label and, if
 * asked, the field. A callback on each frame ticks the preview and repaints the turntable. The
 * element handles belong to the current build and are refilled by each rebuild.
 */
#include "screens/avatar/avatar_editor.hpp"

#include "art/models/avatar_preview.hpp"
#include "core/player/menu_settings.hpp"
#include "screens/menu/menu_shell.hpp"

namespace quendari {

AvatarEditor::AvatarEditor(Shell& shell, MenuSettings& settings, MenuShell& menu, AvatarPreview& preview)
    : _shell(shell), _settings(settings), _menu(menu), _preview(preview),
      _safeAreaChanged(shell.OnSafeAreaChanged.Connect([this] { RenderAvatarEditor(); })) {}

// _undo holds a value only from opening to closing, so one here means the editor is still up.
// Nothing is restored or saved on this path.
AvatarEditor::~AvatarEditor() {
    if (!_undo) return;
    _preview.HidePreview();
    if (_avatarLayer) _avatarLayer->Remove();
}

void AvatarEditor::OpenAvatarEditor(int seat) {
    if (IsOpen() || !_menu.IsUp() || _settings.seats[seat] == SeatKind::Off) return;
    _avatarSeat = seat;
    _undo = _settings.identities;
    _choices.Reset();

    // Beside the menu's root rather than in it, which the menu empties whenever it redraws.
    auto& layer = ui::Make().Name("avatar-editor").Fill().Background(Design::Backdrop).AddTo(_shell.DocumentRoot());
    // RenderIfResized may clear the layer's children, so it is put off rather than run inside the
    // geometry callback.
    _avatarLayer = layer.OnGeometry([this, &layer] { layer.After(0, [this] { RenderIfResized(); }); });
    AnimatePreview();
    ShowLook();
}

void AvatarEditor::CloseAvatarEditor(bool keep) {
    if (!IsOpen()) return;
    // Restored before the saves, which run either way, so a cancel writes the old looks and names.
    if (!keep) _settings.identities = *_undo;
    _undo.reset();
    _settings.identities.SaveAvatars();
    _settings.identities.SaveNames();
    _preview.HidePreview();
    _avatarLayer->Remove();
    _menu.RenderMenu();
}

void AvatarEditor::SwitchAvatarSeat(int seat) {
    if (seat == _avatarSeat || _settings.seats[seat] == SeatKind::Off) return;
    _avatarSeat = seat;
    ShowLook();
}

void AvatarEditor::ShowTab(AvatarTab tab) {
    _avatarTab = tab;
    // Without the old handle the rebuild takes 0 as its offset, so a new tab starts at the top.
    _choices.Reset();
    RenderAvatarEditor();
}

const AvatarLook& AvatarEditor::Look() const {
    return _settings.identities.SeatLook(_avatarSeat);
}

void AvatarEditor::ChangeAvatar(const AvatarLook& look) {
    _settings.identities.SeatLook(_avatarSeat) = look;
    ShowLook();
}

void AvatarEditor::Choose(AvatarLook::Part part, int choice) {
    AvatarLook look = Look();
    look.Set(part, choice);
    if (look != Look()) ChangeAvatar(look);
}

void AvatarEditor::SetSeatName(std::string_view raw, bool updateField) {
    _settings.identities.SetSeatName(_avatarSeat, raw);
    if (!IsOpen()) return;
    _avatarNameLabel->Text(_settings.SeatName(_avatarSeat));
    // False while the player types, so that the text is not rewritten under the caret.
    if (updateField) _nameField->Text(_settings.identities.CustomName(_avatarSeat));
}

void AvatarEditor::AnimatePreview() {
    _avatarLayer->EveryFrame([this, last = 0.0](double seconds) mutable {
        _preview.Tick(static_cast<float>(seconds - std::exchange(last, seconds)));
        _turntable->Repaint();
        return true;
    });
}

void AvatarEditor::DrawPreview() {
    if (IsOpen()) _preview.Draw();
}

void AvatarEditor::ShowLook() {
    if (!IsOpen()) return;
    RenderAvatarEditor();
    _preview.ShowPreview(Look(), SeatColour(_avatarSeat), true);
}

void AvatarEditor::RenderAvatarEditor() {
    if (!IsOpen()) return;
    // Read before Clear removes the scroll view and put back at the end, so the list does not jump
    // after a choice.
    const float scrolled = _choices ? _choices->Offset() : 0;
    _builtFor = _shell.CanvasSize();
    _avatarLayer->Clear();
    Ui::Backdrop(*_avatarLayer, 0.6f);

    const Insets safe = _shell.SafeInsets();
    // An inset counts only once it outgrows the plain padding: on a normal canvas an inset of 20
    // gives max(32, 24) = 32, one of 44 gives 48.
    const auto vertical = [this](float inset) { return std::max(Fit(12, 32), inset + 4); };
    const auto sideways = [this](float inset) { return std::max(Fit(20, 56), inset + 12); };
    _avatarLayer->Add(Ui::Row(ui::Align::Stretch)
                          .Fill()
                          .Padding(vertical(safe.top), sideways(safe.right), vertical(safe.bottom), sideways(safe.left))
                          .Add(StageColumn(), OptionsPanel()));
    _choices->ScrollTo(scrolled);
}

void AvatarEditor::RenderIfResized() {
    // A phone's keyboard resizes the canvas too, and a new field would close that keyboard.
    if (IsOpen() && _shell.CanvasSize() != _builtFor && !_nameField->IsFocused()) RenderAvatarEditor();
}

SafeButton& AvatarEditor::AvatarButton(std::string text, Tone tone, float width, IconKind icon,
                                       Ui::Action onClick) const {
    return Ui::Button(std::move(text), std::move(onClick), tone, Fit(48, 56), icon, Fit(16, 18))
        .MinWidth(Fit(0.7f * width, width))
        .MarginX(6);
}

} // namespace quendari
