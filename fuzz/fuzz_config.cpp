// Both configuration files from the input (its two parts; a missing second
// part is a missing second file), then the start-up, the title, the menu
// and a few frames of play on the first map. Besides what every run keeps
// (checked_run.h), the index error may end the run only when a file names a
// slot outside its table: a text number of MENU0, MENU1, INFO0 or INFO1
// outside the 16 texts, a piece of ANISC, PEZZO or PEZNO outside the 128
// pieces, in an entry that the start-up reads, or a last menu entry (the
// last MENUT) beyond the 16 texts; and the game may refuse to
// start on the files (status 1).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "checked_run.h"
#include "file_lines.h"
#include "input_parts.h"
#include "key_steps.h"
#include "platform/strings.h"

using namespace zolp;
using namespace zolp::fuzz;

namespace {

constexpr int kTexts = 16, kPieces = 128;
constexpr int kFirstPieceCode = 35;  // the character of piece 0
constexpr int kLastEntryLine = 255;  // line 0 is never read

// An index into a table of `size` elements: a negative one counts once from
// the end.
bool in_table(long long index, int size) { return index >= -size && index < size; }

// Whether the entries that the start-up reads from `files`, in order,
// index a table out of its range; the last MENUT entry names the menu's
// last entry, whose text the menu reads.
bool names_slot_out_of_range(const std::vector<std::optional<std::string>>& files) {
    Number last_entry = 0;
    for (const auto& file : files) {
        if (!file) continue;
        const auto lines = file_lines(*file);
        for (std::size_t i = 1; i < lines.size() && i <= kLastEntryLine; ++i) {
            const std::string& line = lines[i];
            if (line.empty() || line[0] != '=') continue;
            const std::string command = string_upper(string_mid(line, 1, 5));
            if (command == "FINE!") break;
            const std::string tipo = string_mid(line, 7, 4), tipo2 = string_mid(line, 12, 2);
            const int piece = (tipo.empty() ? 0 : static_cast<unsigned char>(tipo[0])) - kFirstPieceCode;
            const bool text = command == "MENU0" || command == "MENU1" || command == "INFO0" || command == "INFO1";
            const bool names_piece = command == "ANISC" || command == "PEZZO" || command == "PEZNO";
            if (text && !in_table(string_to_integer(tipo2), kTexts)) return true;
            if (names_piece && !in_table(piece, kPieces)) return true;
            if (command == "MENUT") last_entry = string_to_number(tipo2);
        }
    }
    return last_entry >= kTexts;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    check_first_menu_tick();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = split_parts(data, size, 2);
    FileSet files;
    files["Media/Zolp-dat1.txt"] = parts[0];
    files["Media/Zolp-dat2.txt"] = parts.size() > 1 ? std::optional(parts[1]) : std::nullopt;
    RunChecks checks;
    checks.refusal_allowed = true;
    checks.index_error_allowed = names_slot_out_of_range({files["Media/Zolp-dat1.txt"], files["Media/Zolp-dat2.txt"]});

    // With the shipped keys: the menu's cursor up to its play entry, B to
    // play, then right for a few moves.
    KeyScript script = presses_only();
    script.holds = {{kFirstMenuTick, kFirstMenuTick, {kKeyUp}},
                    {kFirstMenuTick + 1, kFirstMenuTick + 1, {kKeyB}},
                    {kFirstMenuTick + 10, kFirstMenuTick + 40, {kKeyRight}}};
    script.end = kFirstMenuTick + 60;
    script.explicit_end = true;
    run_checked(files, std::move(script), checks);
    return 0;
}
