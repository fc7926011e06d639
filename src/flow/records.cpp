#include "flow/records.h"

#include <algorithm>

#include "draw/board_frame.h"
#include "draw/frame_presentation.h"
#include "draw/text.h"
#include "flow/save_failures.h"
#include "platform/strings.h"
#include "state/media_path.h"
#include "state/number_helpers.h"

namespace zolp {

namespace {

// The records line: "MM SSSS NNN PPPP NNN TTTT NNN ", fields at fixed columns.
constexpr int kStepsColumn = 3;
constexpr int kStepsHolderColumn = 8;
constexpr int kPointsColumn = 12;
constexpr int kPointsHolderColumn = 17;
constexpr int kTimeColumn = 21;
constexpr int kTimeHolderColumn = 26;
constexpr int kFigureWidth = 4;
constexpr int kHolderWidth = 3;
// The most points the four columns of the points field hold.
constexpr Number kMostPoints = 9999;

// Texts 2, 3 and 4: the words for time, points and steps.
constexpr int kTimeWord = 2;
constexpr int kPointsWord = 3;
constexpr int kStepsWord = 4;

// A holder's name as the records line stores it: exactly three bytes. The
// name entry can leave a shorter name, and a cut line a shorter holder,
// either of which would shift every later field of the line.
std::string holder_field(const std::string& name) {
    return string_mid(name + std::string(kHolderWidth, ' '), 0, kHolderWidth);
}

// A record the line holds: its field reaches its last column. A field cut
// off, or a line that is missing, holds no record, and any run takes it.
bool holds_field(const State& s, int column) { return string_length(s.a_Str) >= column + kFigureWidth; }

void announce(Game& g, int word, Number y) {
    const State& s = g.s;
    DisegnaTESTO(g, "RECORD " + s.testi_Str(word, s.lingua) + "!!!", 20, y, 20, 1.5);
}

}  // namespace

std::string records_line(Game& g) {
    State& s = g.s;
    const std::string map_number = NumeroCIFRE(g, s.map, 2);
    return map_number + " " + s.rpassi_Str + " " + holder_field(s.rn1_Str) + " " + s.rpunti_Str + " " +
           holder_field(s.rn2_Str) + " " + s.rtempo_Str + " " + holder_field(s.rn3_Str) + " ";
}

void take_run_figures(Game& g) {
    State& s = g.s;
    s.gpassi_Str = NumeroCIFRE(g, s.passi, 4);
    // More points than the field holds would shift every later column.
    s.gpunti_Str = NumeroCIFRE(g, std::min(s.punti, kMostPoints), 4);
    s.gtempo_Str = NumeroCIFRE(g, s.t1, 2);
    s.gtempo_Str += NumeroCIFRE(g, s.t2, 2);
}

void read_map_records(State& s) {
    s.rpassi_Str = string_mid(s.a_Str, kStepsColumn, kFigureWidth);
    s.rpunti_Str = string_mid(s.a_Str, kPointsColumn, kFigureWidth);
    s.rtempo_Str = string_mid(s.a_Str, kTimeColumn, kFigureWidth);
    s.rn1_Str = string_mid(s.a_Str, kStepsHolderColumn, kHolderWidth);
    s.rn2_Str = string_mid(s.a_Str, kPointsHolderColumn, kHolderWidth);
    s.rn3_Str = string_mid(s.a_Str, kTimeHolderColumn, kHolderWidth);
}

std::string records_file_path(const State& s) { return media_path(s.mapset_Str + "-punti", s.estdoc_Str); }

std::string replay_file_path(const State& s) { return media_path(s.mapset_Str + "-memo", s.estdoc_Str); }

void compare_with_records(Game& g) {
    State& s = g.s;
    Runtime& rt = g.rt;
    // The final board; its panel also turns the final time into t1 and t2.
    MappaRENDER(g);
    rt.set_blend_mode(0);
    s.a_Str = rt.file_get_line(records_file_path(s), s.map);
    take_run_figures(g);
    read_map_records(s);
    // Field by field, so that the line written back has every field again
    // instead of fields shifted by missing ones, and keeps the records that a
    // cut line still holds.
    s.scrive = 0;
    if (!holds_field(s, kStepsColumn) || string_less(s.gpassi_Str, s.rpassi_Str)) {
        rt.file_put_line(replay_file_path(s), s.map, s.mosse_Str);
        announce(g, kStepsWord, 60);
        s.rpassi_Str = s.gpassi_Str;
        s.rn1_Str = holder_field(s.nome_Str);
        s.scrive = 1;
    }
    if (!holds_field(s, kPointsColumn) || string_greater(s.gpunti_Str, s.rpunti_Str)) {
        announce(g, kPointsWord, 120);
        s.rpunti_Str = s.gpunti_Str;
        s.rn2_Str = holder_field(s.nome_Str);
        s.scrive = 1;
    }
    if (!holds_field(s, kTimeColumn) || string_less(s.gtempo_Str, s.rtempo_Str)) {
        announce(g, kTimeWord, 180);
        s.rtempo_Str = s.gtempo_Str;
        s.rn3_Str = holder_field(s.nome_Str);
        s.scrive = 1;
    }
    if (s.scrive == 1) {
        s.a_Str = records_line(g);
        rt.file_put_line(records_file_path(s), s.map, s.a_Str);
        save_or_draw_failure(g, SavedData::Records);
        mostraschermo(g);
        rt.wait_key();
    }
}

}  // namespace zolp
