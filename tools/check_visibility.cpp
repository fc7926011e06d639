// Checks that the walls leave every map readable: each map of the game
// folder's map set is drawn as its play begins (the fixed view at the start
// rotation, the figure at rest facing down) through the headless renderer,
// and every cell that matters, and the figure on every cell it can stand on,
// must keep at least half of its drawn pixels in sight with the walls on.
//
//   check_visibility [--pictures DIR] [GAME-FOLDER]
//
// GAME-FOLDER holds Media/ (default: the folder of this program). One line a
// map, with the lowest share of a cell and of the figure; every cell that
// falls short follows on a line of its own. With --pictures, each map's
// opening frame with the walls on is written to DIR as map-NN.png. The exit
// status is 1 when a cell falls short, 2 on bad arguments or data.
//
// What is measured:
// - The cells that matter hold any piece but the floor, the void and the
//   walls (the pieces the Walls option hides): eggs, chicks, hens, gems,
//   bells, the exit, water, holes, sinking floor, slides, booths, switches,
//   gates, bridges. Of the standing obstacles (trees, crates, raised gates)
//   only those that a switch changes count. A cell is measured in every form
//   the switches give its piece (a gate raised and lowered, a booth in each
//   of its turns; the forms are found by throwing every switch of the piece
//   set with the game's own rules), and counts with its worst. The figure is
//   stood on every cell where some form of the piece lets it stand.
// - A cell's drawn pixels are all the pixels its floor, piece and glass cover
//   when drawn with the walls off (the figure's: its sprite's), whatever is
//   drawn over them later: the pixels that change when the board is drawn
//   with that cell alone on it (every other cell void) against the empty
//   board.
// - A drawn pixel is still visible with the walls on when, in the frame with
//   the walls on, the cell shows there (the frame changes at that pixel when
//   the cell is made void, or the figure taken off) and no wall drawn after
//   the cell changes it (the frame is the same at that pixel when the walls
//   of every cell drawn after it are made void; walls drawn before it cannot
//   cover it, and switching them off too would count the cell's own glass
//   over a wall behind it as hidden). Whatever else covers the cell, a tree
//   or a raised gate in front, the panel's compass, hides it too.
// - The share is visible / drawn pixels; it must reach one half.
//
// Hens are drawn in their still frame: whether a hen clucks is drawn at
// random, hen after hen, so taking one off would change the others. On a map
// with a piece that flickers at random (fire bowls, crystals), every picture
// is drawn by a fresh runtime with the same seed, so it flickers alike in all.
//
// The measuring is in visibility.h.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/program.h"
#include "platform/render/image.h"
#include "visibility.h"

namespace {

using namespace zolp::tools::visibility;
using zolp::kBoardCells;
using zolp::kBoardSide;

const Finding* lowest(const std::vector<Finding>& findings) {
    const auto it = std::min_element(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.share.value() < b.share.value();
    });
    return it == findings.end() ? nullptr : &*it;
}

std::string describe(const Finding* f) {
    if (!f) return "none";
    char text[64];
    std::snprintf(text, sizeof text, "%3d%% (%s%c at %d,%d)", static_cast<int>(f->share.value() * 100),
                  f->figure ? "figure on " : "", f->piece, f->cell % kBoardSide, f->cell / kBoardSide);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder, pictures_folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--pictures" && i + 1 < argc) {
            pictures_folder = std::filesystem::absolute(argv[++i]).string();
        } else if (folder.empty() && !arg.empty() && arg[0] != '-') {
            folder = arg;
        } else {
            std::fputs("usage: check_visibility [--pictures DIR] [GAME-FOLDER]\n", stderr);
            return 2;
        }
    }
    if (folder.empty()) folder = zolp::program_folder(argv[0]);
    if (!std::filesystem::is_directory(std::filesystem::path(folder) / "Media")) {
        std::fprintf(stderr, "check_visibility: no Media folder in %s\n", folder.c_str());
        return 2;
    }

    zolp::tools::HeadlessGame game(std::filesystem::absolute(folder).string());
    const std::vector<std::string> forms = switch_forms(game);
    int short_cells = 0;
    for (int map = 0; map <= zolp::to_int(game.g.s.mapmax); ++map) {
        const MapPictures pictures(game, map);
        if (pictures.cells().size() < static_cast<std::size_t>(kBoardCells) || !pictures.void_is_blank()) {
            std::fprintf(stderr, "check_visibility: map %d is incomplete or the void piece is drawn\n", map);
            return 2;
        }
        if (!pictures_folder.empty()) {
            char name[32];
            std::snprintf(name, sizeof name, "/map-%02d.png", map);
            if (!zolp::render::save_png(pictures_folder + name,
                                        pictures.frame(pictures.cells(), pictures.start_figure()))) {
                std::fprintf(stderr, "check_visibility: cannot write %s%s\n", pictures_folder.c_str(), name);
                return 2;
            }
        }
        const MapReport report = measure(pictures, forms);
        std::vector<const Finding*> short_of;
        for (const auto* list : {&report.cells, &report.figure})
            for (const Finding& f : *list)
                if (f.share.value() < kLeastShare) short_of.push_back(&f);
        std::printf("map %02d: %zu cells, lowest %s; figure on %zu cells, lowest %s: %s\n", map, report.cells.size(),
                    describe(lowest(report.cells)).c_str(), report.figure.size(),
                    describe(lowest(report.figure)).c_str(), short_of.empty() ? "ok" : "SHORT");
        for (const Finding* f : short_of) std::printf("    short: %s\n", describe(f).c_str());
        short_cells += static_cast<int>(short_of.size());
    }
    if (short_cells > 0) std::printf("%d cells below %d%% visible\n", short_cells, static_cast<int>(kLeastShare * 100));
    return short_cells > 0 ? 1 : 0;
}
