// Layout of the player file: what each line of it holds.
#pragma once

namespace zolp {

// Lines of the player file filegioc_Str, one value each.
inline constexpr int kPlayerNameLine = 0;      // the three-letter name
inline constexpr int kProgressTensLine = 1;    // capital letter 'A' + tens digit
inline constexpr int kProgressUnitsLine = 2;   // capital letter 'A' + units digit
inline constexpr int kSoundsLine = 3;          // 1 - suoni
inline constexpr int kWallsLine = 4;           // 1 - mostramuri
inline constexpr int kGlassLine = 5;           // 1 - vetri
inline constexpr int kTurboLine = 6;           // turbo as it is
inline constexpr int kLanguageLine = 7;        // 1 - lingua

// The options that default to on are stored inverted, so that a missing line,
// which reads as 0, gives sounds, walls and glass on and English.
inline constexpr bool holds_inverted(int option_line) { return option_line != kTurboLine; }

// Code of the letter that stands for the digit 0 in the progress lines.
inline constexpr int kProgressLetterA = 65;

}  // namespace zolp
