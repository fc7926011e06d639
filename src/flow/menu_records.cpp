/*
 * Reads the chosen map's records line and draws its three records: each label with its figure at
 * half size, and the holder's name below it at full size.
 */
#include "flow/menu_records.h"

#include "draw/text.h"
#include "flow/records.h"
#include "platform/strings.h"

namespace zolp {

namespace {

constexpr int kStepsLabel = 4, kPointsLabel = 3, kTimeLabel = 2;
constexpr Number kLabelZoom = static_cast<Number>(0.5);
constexpr int kLabelStep = 12, kHolderStep = 32;

}  // namespace

void draw_map_records(Game& g) {
    State& s = g.s;
    s.a_Str = g.rt.file_get_line(records_file_path(s), s.map);
    // read_map_records slices a_Str at fixed columns, so the map's line must be loaded into a_Str
    // first.
    read_map_records(s);

    const auto label = [&](int text) { return s.testi_Str(text, s.lingua) + ":"; };
    DisegnaTESTO(g, label(kStepsLabel) + s.rpassi_Str, 8, 80, kLabelStep, kLabelZoom);
    DisegnaTESTO(g, s.rn1_Str, 40, 100, kHolderStep, 1);
    DisegnaTESTO(g, label(kPointsLabel) + s.rpunti_Str, 16, 135, kLabelStep, kLabelZoom);
    DisegnaTESTO(g, s.rn2_Str, 48, 155, kHolderStep, 1);
    // The time is stored as mmss and shown as mm.ss.
    const std::string time = string_mid(s.rtempo_Str, 0, 2) + "." + string_mid(s.rtempo_Str, 2, 2);
    // For example, rtempo_Str "0125" is shown as "01.25".
    DisegnaTESTO(g, label(kTimeLabel) + time, 24, 190, kLabelStep, kLabelZoom);
    DisegnaTESTO(g, s.rn3_Str, 56, 210, kHolderStep, 1);
}

}  // namespace zolp
