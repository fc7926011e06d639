// The game's sound effects: slot, file name and when the game plays them.
// make_config writes the sound entries from it, make_sounds the samples.
#pragma once

#include <array>

namespace zolp::tools {

struct SoundSlot {
    int slot;
    const char* name;  // four characters: Media/Zolp-<name>.wav
    const char* when;
};

inline constexpr std::array<SoundSlot, 14> kSounds = {{
    {2, "gira", "the figure left a booth, which turned"},
    {3, "affo", "a floor sank into a hole"},
    {4, "leva", "a switch was thrown"},
    {5, "apre", "the exit opened"},
    {6, "uovo", "an egg was taken"},
    {7, "scia", "now and then while standing on a slide"},
    {8, "pulc", "a chick was taken"},
    {9, "scid", "the figure stepped onto a slide"},
    {10, "fine", "the figure reached the open exit"},
    {11, "camp", "a bell was rung"},
    {12, "avvi", "title, failure, refused name"},
    {13, "ufo1", "the finale's saucer"},
    {14, "ragg", "the finale's ray"},
    {15, "mess", "the finale's message"},
}};

}  // namespace zolp::tools
