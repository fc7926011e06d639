/*
 * Turns a failed write-back into a notice in the language in force: save_failure_text picks the
 * words, and each saver writes back, then either draws the notice into the picture being built or
 * shows it and waits for a key.
 */
#include "flow/save_failures.h"

#include "draw/save_notice.h"
#include "draw/text.h"

namespace zolp {

namespace {

// Above the first record's line (y 60), clear of it at the notices' zoom.
constexpr Number kRecordsNoticeY = 8;

}  // namespace

std::string save_failure_text(const State& s, SavedData what) {
    const bool italian = s.lingua == 0;
    switch (what) {
        case SavedData::Records: return italian ? "RECORD NON SALVATI!" : "RECORDS NOT SAVED!";
        case SavedData::Name: return italian ? "NOME NON SALVATO!" : "NAME NOT SAVED!";
        case SavedData::Options: break;
    }
    // Options breaks out of the switch to here, so every value of what ends with a text.
    return italian ? "OPZIONI NON SALVATE!" : "OPTIONS NOT SAVED!";
}

void save_or_draw_failure(Game& g, SavedData what) {
    if (!g.rt.file_flush()) draw_save_message(g, save_failure_text(g.s, what), kTextCentred, kRecordsNoticeY);
}

void save_or_show_failure(Game& g, SavedData what) {
    if (!g.rt.file_flush()) show_save_notice(g, save_failure_text(g.s, what), kTextCentred);
}

void save_at_the_end_or_show_failure(Game& g, SavedData what) {
    if (!g.rt.shutdown()) show_save_notice(g, save_failure_text(g.s, what), kTextCentred);
}

}  // namespace zolp
