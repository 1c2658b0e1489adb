/*
 * Lays out both sides of the play banknote as a tree of UI elements. Each side is a block of 1024
 * by 512 units, and the back starts one note height down, so the two together fill a square. Small
 * helpers place blocks, words and engravings; the functions for the front each append one region
 * to the same face, while the back is built in a single chain. Elements are added from the ground
 * up, with words and engravings after the blocks they lie on and the paper texture last, so the
 * order of the calls matters.
 */
#include "art/stage/banknote_art.hpp"

#include "art/kit/drawn.hpp"
#include "art/kit/ornament.hpp"
#include "art/kit/ui.hpp"
#include "art/stage/banknote_ornaments.hpp"

namespace quendari {
namespace {

using namespace Design;

constexpr float NoteWidth = 1024;
constexpr float NoteHeight = 512;
constexpr Colour Watermark{0.96f, 0.96f, 0.94f};
constexpr Colour Foil{0.95f, 0.95f, 0.97f};
constexpr const char* ValueMm = "၁၀၀၀၀";
constexpr const char* ValueEn = "10000";

constexpr Colour White(float alpha) {
    return Colour::White.WithAlpha(alpha);
}

constexpr Colour Paler(Colour colour, float share) {
    return Lerp(colour, Colour::White, share);
}

// Coordinates are relative to the element that `element` is added to. Whatever is placed through
// here also lets the pointer through.
ui::Element& At(ui::Element& element, Rect place) {
    return element.At(place.x, place.y).Size(place.width, place.height).IgnorePointer();
}

ui::Element& Block(Rect place, Colour colour) {
    return At(ui::Make(), place).Background(colour).Clip();
}

/// With the lattice over its colour, repeating every `tile` units.
ui::Element& Block(Rect place, Colour colour, Colour pattern, float tile) {
    // Made on the first call and shared by every patterned block after that; blocks differ in the
    // size and tint they give it, not in the image.
    static const gfx::TexturePtr lattice = Ornament::PatternTile(64);
    return Block(place, colour).TiledImage(lattice, tile, tile).Tint(pattern);
}

// The result has no place yet: callers either wrap it in At or let it Fill the block it is added
// to.
ui::Element& Words(const char* text, float size, Colour colour = NoteTealDark) {
    return Ui::Text(text, size, colour).Bold().Centre().IgnorePointer();
}

// The drawing fits itself to the width of `place`, so a place with other proportions than its
// design does not stretch it.
ui::Element& Engraving(Drawn::Drawing drawing, Rect place) {
    return At(ui::Make<Drawn>(std::move(drawing)), place);
}

ui::Element& PaperTexture() {
    return ui::Make().Fill().IgnorePointer().With(Fibre);
}

void AddFrontBanner(ui::Element& face) {
    // The banner runs from 44 to 980, which leaves the same margin of 44 units on both sides of
    // the 1024.
    face.Add(Block({44, 34, 936, 84}, Paler(NoteTeal, 0.38f), NoteTealDark.WithAlpha(0.42f), 34)
                 .Border(ui::Side::Bottom, 4, NoteTeal),
             Block({52, 42, 180, 68}, Lerp(NoteTealDark, NoteTeal, 0.4f), White(0.25f), 22)
                 .Radius(12)
                 .Add(Words(ValueMm, 48, {0.98f, 0.86f, 0.84f}).Fill()),
             At(Words("Quendariနိုင်ငံတော်ဗဟိုဘဏ်", 42), {238, 34, 560, 84}), At(Words(ValueEn, 54), {800, 34, 176, 84}));
}

void AddPortraitFrame(ui::Element& face) {
    face.Add(Block({44, 124, 74, 350}, {0.8f, 0.68f, 0.64f}, White(0.5f), 18),
             Block({124, 136, 248, 216}, Paler(NoteBlue, 0.35f), White(0.85f), 26).Border(3, NoteBlue),
             Block({152, 164, 192, 160}, Watermark).Border(2, NoteBlue.WithAlpha(0.6f)),
             At(Words("QN 2026001", 26, NoteRed.WithAlpha(0.85f)).Bold(false), {124, 360, 248, 44}));
}

void AddDenomination(ui::Element& face) {
    // Three bars of 62 units, 96 apart, so the gaps between them are 34.
    for (const float y : {136.f, 232.f, 328.f}) face.Add(Block({388, y, 9, 62}, {0.8f, 0.45f, 0.24f, 0.75f}));
    // The three words are centred on the rosette: its centre is at 376 + 145 = 521, as is theirs
    // at 401 + 120. The middle word also shares its height, 229 + 40 = 124 + 145 = 269. Move them
    // together.
    face.Add(Engraving(Banknote::Rosette, {376, 124, 290, 290}), At(Words("တစ်", 54), {401, 150, 240, 80}),
             At(Words("သောင်း", 54), {401, 229, 240, 80}), At(Words("ကျပ်", 54), {401, 308, 240, 80}));
}

void AddEmblem(ui::Element& face) {
    // Both engravings get the width they were designed for, 240 and 78 units, so they are drawn at
    // a scale of one.
    face.Add(Block({652, 128, 246, 284}, {0.93f, 0.94f, 0.86f}, NoteYellow.WithAlpha(0.75f), 30),
             Engraving(Banknote::Emblem, {655, 104, 240, 284}), Engraving(Banknote::Flourish, {902, 128, 78, 270}));
}

void AddFrontFoot(ui::Element& face) {
    // The strip ends at 100 + 726 = 826, just where the yellow plate begins. The plate inside that
    // has a radius of 31, half its height of 62, which makes its ends round.
    face.Add(Block({100, 420, 726, 58}, NoteTealDark, {0.8f, 0.92f, 0.95f, 0.6f}, 29),
             Block({826, 404, 160, 82}, NoteYellow, White(0.35f), 20).Radius(20),
             Block({836, 414, 140, 62}, Paler(NoteBlue, 0.15f), White(0.25f), 16)
                 .Radius(31)
                 .Add(Words(ValueMm, 42, {0.3f, 0.07f, 0.13f}).Fill()));
}

ui::Element& BanknoteFace() {
    ui::Element& face = Block({0, 0, NoteWidth, NoteHeight}, NotePaper);
    for (const auto add : {AddFrontBanner, AddPortraitFrame, AddDenomination, AddEmblem, AddFrontFoot}) add(face);
    return face.Add(PaperTexture());
}

ui::Element& ValueTag(Rect place, float tile, const char* value, float size) {
    return Block(place, NoteTag, White(0.3f), tile).Radius(12).Border(3, NoteTeal).Add(Words(value, size).Fill());
}

ui::Element& BanknoteBack() {
    // Shared by the red plate and its caption, so that the caption stays centred when the plate
    // moves.
    constexpr Rect TitlePlate{300, 44, 424, 72};
    // Only this block is moved down by the note's height; everything added to it is placed from
    // the back's own top left corner.
    return Block({0, NoteHeight, NoteWidth, NoteHeight}, NotePaper)
        .Add(Block({60, 36, 904, 440}, NoteLilac, NoteBlue.WithAlpha(0.22f), 26))
        .Add(ValueTag({84, 48, 190, 70}, 20, ValueEn, 48))
        .Add(Block(TitlePlate, {0.86f, 0.34f, 0.3f}).Radius(8).Border(ui::Side::Bottom, 22, NoteTeal))
        .Add(At(Words("CENTRAL BANK OF QUENDARI", 27, Colour::White), TitlePlate))
        .Add(ValueTag({750, 48, 190, 70}, 20, ValueMm, 44))
        .Add(At(Words("TEN THOUSAND KYATS", 38), {250, 118, 524, 56}))
        .Add(Engraving(Banknote::Flourish, {72, 140, 70, 244}))
        .Add(Engraving(Banknote::Palace, {152, 178, 500, 210}))
        .Add(Block({676, 176, 226, 176}, Watermark).Radius(16).Border(4, {0.6f, 0.56f, 0.76f}))
        .Add(Block({914, 132, 44, 300}, Foil, NoteBlue.WithAlpha(0.9f), 44))
        .Add(Block({250, 400, 660, 60}, Foil, NoteBlue.WithAlpha(0.9f), 30))
        .Add(ValueTag({84, 402, 158, 58}, 18, ValueMm, 38))
        .Add(PaperTexture());
}

} // namespace

void BuildBanknote3D(ui::Element& noteRoot) {
    noteRoot.Clear();
    noteRoot.Add(BanknoteFace(), BanknoteBack());
}

} // namespace quendari
