#include "board/map_file.h"

#include <cmath>

#include "board/board_notices.h"
#include "board/map_lookup.h"
#include "platform/line_store.h"
#include "platform/strings.h"
#include "state/media_path.h"

namespace zolp {

namespace {

// Only lines the line store addresses can be stored.
bool map_line_exists(Number map) {
    const double line = std::trunc(static_cast<double>(map));
    return line >= 0 && line < LineStore::kLines;
}

}  // namespace

std::string map_file_path(const State& s) { return media_path(s.mapset_Str + "-mappe", s.estdoc_Str); }

void MappaCARICA(Game& g) {
    State& s = g.s;
    s.uova = 0;
    s.uova2 = 0;
    s.finelivello = 0;
    s.riga_Str = g.rt.file_get_line(map_file_path(s), s.map);
    s.mappa_Str = "";
    const std::string start = string_from_code(s.chrdiff + s.chgioca);
    const std::string floor = string_from_code(s.chrdiff + s.chsotto);
    // Eggs and chicks are counted as they are stored, whatever the view.
    const std::string egg = string_mid(s.pezzi_Str(s.chuovo), 0, 1);
    const std::string chick = string_mid(s.pezzi_Str(s.chuovo2), 0, 1);
    for (int f = 0; f < kBoardCells; ++f) {
        std::string c = string_mid(s.riga_Str, f, 1);
        if (c == start) {
            s.giocy = std::trunc(static_cast<Number>(f) * static_cast<Number>(0.0625));
            s.giocx = static_cast<Number>(f) - s.giocy * kBoardSide;
            if (s.editor == 0) c = floor;
        }
        if (c == egg) s.uova += 1;
        if (c == chick) s.uova2 += 1;
        s.mappa_Str += c;
        s.tipo_Str = c;
    }
    // A missing or short line (a map being added to the set reads "NO_DATA")
    // is filled up with the empty piece, so that every cell can be edited and
    // a save stores a whole map. Those cells read as empty either way.
    const std::string empty = string_from_code(s.chrdiff + s.chvuoto);
    const auto cells = static_cast<std::size_t>(kBoardCells);
    if (!empty.empty() && s.mappa_Str.size() < cells) s.mappa_Str.resize(cells, empty[0]);
}

void MappaSALVA(Game& g) {
    State& s = g.s;
    g.rt.file_put_line(map_file_path(s), s.map, s.mappa_Str);
    // The map is saved once its line is stored and the file is on disk; the
    // player is told either way.
    const bool saved = map_line_exists(s.map) && g.rt.file_flush();
    show_map_save_notice(g, saved ? "MAPPA SALVATA!" : "MAPPA NON SALVATA!");
}

}  // namespace zolp
