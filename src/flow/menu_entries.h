// The menu entries whose roles are fixed, by index.
#pragma once

namespace zolp {

inline constexpr int kPlayEntry = 0;
inline constexpr int kRecordsEntry = 1;
inline constexpr int kReplayEntry = 2;
inline constexpr int kLanguageEntry = 3;
inline constexpr int kDemoEntry = 4;
inline constexpr int kReadmeEntry = 5;
inline constexpr int kNameEntry = 6;
// Sounds, walls, glass and turbo, in this order, each with its on/off word.
inline constexpr int kFirstOptionEntry = 7;
inline constexpr int kLastOptionEntry = 10;

// map3 for watching the stored replay of a map chosen in the menu.
inline constexpr int kWatchFromMenu = 111;

}  // namespace zolp
