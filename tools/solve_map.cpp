// Finds, for maps of the shipped map set, the winning run with the fewest
// steps by playing the game's own rules, and says when a map cannot be won
// within the limits of play (steps, points, time).
//
//   solve_map [--folder DIR] [--max N] [MAP...]
//
// DIR is the game folder holding Media/ (default: the current folder); N caps
// the positions tried per map (default 1000000); without MAP numbers every
// map of the set is solved. One line a map:
//   map 3: 42 steps, 185 points, 0:24, 1033 positions: 1122330...
//   map 4: cannot be won within the limits (5120 positions)
// The exit status is 1 when a map could not be won.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "solver.h"

namespace {

std::string clock_text(zolp::Number seconds) {
    const int whole = zolp::to_int(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = ".";
    std::vector<int> maps;
    std::size_t max_positions = 1'000'000;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--folder" && i + 1 < argc) {
            folder = argv[++i];
        } else if (arg == "--max" && i + 1 < argc) {
            max_positions = std::strtoul(argv[++i], nullptr, 10);
        } else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos) {
            maps.push_back(std::atoi(arg.c_str()));
        } else {
            std::fputs("usage: solve_map [--folder DIR] [--max N] [MAP...]\n", stderr);
            return 2;
        }
    }

    zolp::tools::HeadlessGame game(folder);
    if (maps.empty())
        for (int m = 0; m <= zolp::to_int(game.g.s.mapmax); ++m) maps.push_back(m);

    int status = 0;
    for (const int m : maps) {
        const zolp::tools::Solution found = zolp::tools::solve(game.g, m, max_positions);
        if (found.won) {
            std::printf("map %d: %d steps, %d points, %s, %zu positions: %s\n", m, zolp::to_int(found.steps),
                        zolp::to_int(found.points), clock_text(found.seconds).c_str(), found.positions,
                        found.move_string().c_str());
        } else if (found.searched_all) {
            std::printf("map %d: cannot be won within the limits (%zu positions)\n", m, found.positions);
            status = 1;
        } else {
            std::printf("map %d: no win found within %zu positions\n", m, found.positions);
            status = 1;
        }
        std::fflush(stdout);
    }
    return status;
}
