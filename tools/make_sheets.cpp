// Paints the sprite sheets named in the cut table and the title picture:
// Media/Zolp-<sheet>.bmp and Media/Zolp-sfo1.bmp, 24-bit, black transparent.
//
//   make_sheets <media folder>
#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "art_backdrop.h"
#include "art_creatures.h"
#include "art_finale.h"
#include "art_floor.h"
#include "art_font.h"
#include "art_signs.h"
#include "art_tall.h"
#include "platform/render/image.h"
#include "sheet_layout.h"

namespace {

using zolp::tools::Canvas;
using Painter = std::function<void(Canvas&, int)>;

// Maps each art name a cut can carry to the function that paints it, built once on first call and
// shared by every lookup; "void" paints nothing and leaves the sheet's black fill.
const std::map<std::string, Painter>& painters() {
    namespace art = zolp::tools::art;
    static const std::map<std::string, Painter> p = {
        {"void", [](Canvas&, int) {}},
        {"floor", art::floor},
        {"hole", art::hole},
        {"sink", art::sink},
        {"water", art::water},
        {"nest", art::nest},
        {"socket", art::socket},
        {"egg", art::egg},
        {"exit", art::exit_portal},
        {"booth", art::booth},
        {"slide", art::slide},
        {"switch", art::switch_piece},
        {"gate_down", art::gate_down},
        {"bridge", art::bridge},
        {"chick", art::chick},
        {"hen", art::hen},
        {"figure", art::figure},
        {"glass", art::glass},
        {"fire", art::fire},
        {"crystal", art::crystal},
        {"gem", art::gem},
        {"bell", art::bell},
        {"varie", art::varie},
        {"wall", art::wall},
        {"tree", art::tree},
        {"gate_up", art::gate_up},
        {"ice", art::ice},
        {"crate", art::crate},
        {"glyph", art::glyph},
        {"title", art::title},
        {"ufo", art::ufo},
        {"ufo_top", art::ufo_top},
        {"walker", art::walker},
        {"ray", art::ray},
    };
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage; 1 means any failure below.
    if (argc != 2) {
        std::cerr << "usage: make_sheets <media folder>\n";
        return 2;
    }
    const std::string dir = argv[1];
    try {
        const zolp::tools::Layout layout = zolp::tools::resolve_layout(zolp::tools::cut_table());
        std::map<std::string, zolp::render::Image> sheets;
        for (const zolp::tools::Cut& cut : layout.cuts) {
            // Each sheet is made by the first cut that names it: 320 by 240 and filled with opaque
            // black, which reads as transparent. Later cuts paint into the same image. A sheet
            // comes into being even for a cut with no art.
            const auto it = sheets.try_emplace(cut.sheet, 320, 240, 0xFF000000u).first;
            if (cut.art.empty()) continue;
            const auto painter = painters().find(cut.art);
            // An unknown art name stops the run before any sheet is saved, because saving only
            // starts after every cut is painted.
            if (painter == painters().end()) {
                std::cerr << "make_sheets: no painter for \"" << cut.art << "\"\n";
                return 1;
            }
            // The canvas covers the cut's rectangle of its sheet, and the cut's frame number tells
            // the painter which frame to draw.
            Canvas canvas(it->second, cut.x, cut.y, cut.w, cut.h);
            painter->second(canvas, cut.frame);
        }
        // Sheets are saved in name order. A failed save stops the run, but sheets saved before it
        // stay written.
        for (const auto& [name, img] : sheets)
            if (!zolp::render::save_bmp(dir + "/Zolp-" + name + ".bmp", img)) {
                std::cerr << "make_sheets: cannot write " << name << "\n";
                return 1;
            }
        // The title picture is painted on its own, outside the cut table.
        if (!zolp::render::save_bmp(dir + "/Zolp-sfo1.bmp", zolp::tools::art::backdrop())) {
            std::cerr << "make_sheets: cannot write the title picture\n";
            return 1;
        }
    } catch (const std::exception& e) {
        // Errors thrown by the layout or a painter end the run with exit code 1.
        std::cerr << "make_sheets: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
