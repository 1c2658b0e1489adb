/*
 * Gives the drawing code one set of compile-time constants for colours, spacing, text sizes and
 * timings, so that a change here reaches whatever is built from them. Nothing here holds state or
 * runs in an order. The declarations do have one: MoneyUp and MoneyDown copy Positive and
 * Negative, and GoldTint reads Gold, so those must stay above. The three functions derive shades
 * from a given colour instead of adding more names.
 */
#pragma once

#include "base/colour.hpp"

/// The colours and the size steps of every screen. Lengths are panel units.
namespace quendari::Design {

// The backdrop of every screen.
inline constexpr Colour Backdrop = Colour::Hex(0x120C08);
// The brace form gives red, green, blue and alpha as shares of 1, so this one is half transparent.
inline constexpr Colour BackdropGlow{0.46f, 0.22f, 0.09f, 0.5f};
// Tints the repeating pattern that Ui::Backdrop lays over its parent. The low alpha keeps it a
// faint texture behind the content.
inline constexpr Colour BackdropOrnament{0.85f, 0.64f, 0.3f, 0.11f};
// The popup layer's full darkness. PopOver raises the alpha from 0 to this 0.68 and
// GhostClosingPopup lowers it again, both reading it from here. Sheets take their own alpha as an
// argument.
inline constexpr Colour Scrim{0, 0, 0, 0.68f};

// Lacquered wood.
inline constexpr Colour Panel = Colour::Hex(0x2C1B11);
inline constexpr Colour PanelRaised = Colour::Hex(0x3B2517);
inline constexpr Colour Card = Colour::Hex(0x43291A);
inline constexpr Colour CardActive = Colour::Hex(0x5E3A20);
inline constexpr Colour Divider = Colour::Hex(0x553B27);
inline constexpr Colour WoodEdge = Colour::Hex(0x1A0F08);
inline constexpr Colour LacquerBlack = Colour::Hex(0x17100C);
// Black at a low alpha, so it darkens whatever it lies on and suits a panel of any colour.
inline constexpr Colour Well{0, 0, 0, 0.28f};

// Paper and felt.
inline constexpr Colour Paper = Colour::Hex(0xF2E7CC);
inline constexpr Colour PaperAged = Colour::Hex(0xDDCDA6);
inline constexpr Colour PaperEdge = Colour::Hex(0xB9A47A);
inline constexpr Colour Felt = Colour::Hex(0x12291F);

// The board and its map.
inline constexpr Colour BoardFrame = Colour::Hex(0x123028);
inline constexpr Colour BoardFrameEdge = Colour::Hex(0x0C211B);
inline constexpr Colour BoardFace = Colour::Hex(0xF1EDE0);
inline constexpr Colour Tile = Colour::Hex(0xFBF9F1);
inline constexpr Colour TileCorner = Colour::Hex(0xEDE7D5);
inline constexpr Colour TileMortgaged = Colour::Hex(0xCFC8B6);
inline constexpr Colour TileHover = Colour::Hex(0xFFF9DC);
inline constexpr Colour TileLine = Colour::Hex(0xC9C2AC);
// The four map colours are translucent, so the surface under them shows through and shifts their
// look.
inline constexpr Colour MapLand{0.16f, 0.52f, 0.37f, 0.14f};
inline constexpr Colour MapShadow{0.36f, 0.3f, 0.18f, 0.1f};
inline constexpr Colour MapBorder{0.55f, 0.44f, 0.21f, 0.85f};
inline constexpr Colour MapDotRing{0.42f, 0.46f, 0.44f, 0.9f};

// Text: ink on paper and gold, the rest on dark panels.
inline constexpr Colour Ink = Colour::Hex(0x1A211F);
inline constexpr Colour InkSoft = Colour::Hex(0x6B7570);
inline constexpr Colour TextOnDark = Colour::Hex(0xF5EBD9);
// For second lines such as a modal's subtitle. TextFaint is a step darker, for the hint of a
// section header.
inline constexpr Colour TextMuted = Colour::Hex(0xC2AE92);
inline constexpr Colour TextFaint = Colour::Hex(0x927C63);
inline constexpr Colour Positive{0.35f, 0.82f, 0.55f, 1};
inline constexpr Colour Negative{0.93f, 0.45f, 0.38f, 1};

// Accents and button faces.
inline constexpr Colour Gold = Colour::Hex(0xD8A44C);
inline constexpr Colour GoldSoft = Colour::Hex(0x8C7136);
inline constexpr Colour GoldBright = Colour::Hex(0xF0C46A);
inline constexpr Colour GoldDeep = Colour::Hex(0xA67A2C);
inline constexpr Colour Jade = Colour::Hex(0x1E7A55);
inline constexpr Colour JadeBright = Colour::Hex(0x279A6B);
inline constexpr Colour Lacquer = Colour::Hex(0xB03A2C);
inline constexpr Colour Slate = Colour::Hex(0x553F2E);
inline constexpr Colour SlateHover = Colour::Hex(0x6B513C);

// Money coming and going, and the deck that is not the lottery.
inline constexpr Colour MoneyUp = Positive;
inline constexpr Colour MoneyDown = Negative;
inline constexpr Colour FundTeal{0.16f, 0.55f, 0.55f, 1};

// The play banknote.
inline constexpr Colour NotePaper{0.91f, 0.92f, 0.89f, 1};
inline constexpr Colour NoteTeal{0.22f, 0.5f, 0.61f, 1};
inline constexpr Colour NoteTealDark{0.1f, 0.31f, 0.41f, 1};
inline constexpr Colour NoteBlue{0.33f, 0.45f, 0.7f, 1};
inline constexpr Colour NoteRose{0.84f, 0.42f, 0.52f, 1};
inline constexpr Colour NoteRed{0.78f, 0.16f, 0.18f, 1};
inline constexpr Colour NoteYellow{0.9f, 0.78f, 0.24f, 1};
inline constexpr Colour NoteLilac{0.86f, 0.84f, 0.92f, 1};
inline constexpr Colour NoteTag{0.74f, 0.73f, 0.79f, 1};

// The names number the steps and are not multiples: Space4 is 16, but Space5 is 24.
inline constexpr float Space1 = 4, Space2 = 8, Space3 = 12, Space4 = 16, Space5 = 24, Space6 = 32;
inline constexpr float RadiusSm = 4, RadiusMd = 8, RadiusLg = 14, RadiusXl = 20;
inline constexpr float TextDisplay = 92, TextH1 = 38, TextH2 = 28, TextH3 = 22;
inline constexpr float TextTitle = 18, TextBody = 16, TextLabel = 14, TextCaption = 12;
inline constexpr float TouchMin = 48, TouchLg = 60, TouchXl = 72;

/// Seconds: exits and presses, entrances, pulses.
inline constexpr float MotionFast = 0.12f, MotionBase = 0.22f, MotionSlow = 0.36f;

// Replaces the alpha and keeps the hue. ModalHeader fills its icon disc at 0.14 and rings it at
// 0.4.
constexpr Colour GoldTint(float alpha) {
    return Gold.WithAlpha(alpha);
}

/// Moved towards opaque white.
constexpr Colour Lightened(Colour colour, float amount) {
    // An amount of 0 keeps the colour and 1 gives white. A channel of 0.6 moved by 0.25 becomes
    // 0.7.
    return Lerp(colour, Colour::White, amount);
}

/// Moved towards opaque black.
constexpr Colour Darkened(Colour colour, float amount) {
    // The same channel of 0.6 moved by 0.25 becomes 0.45.
    return Lerp(colour, Colour::Black, amount);
}

} // namespace quendari::Design
