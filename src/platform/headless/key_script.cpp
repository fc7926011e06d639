/*
 * Reads the text key script into holds, presses and an end tick, and answers which keys are held
 * on a tick. Codes, ticks and the end take only plain decimals, so one bad line fails the whole
 * script. character_of_scan_code gives the character typed with a press.
 */
#include "platform/headless/key_script.h"

#include <algorithm>
#include <sstream>

#include "platform/headless/decimal.h"
#include "platform/headless/tick_list.h"

namespace zolp {

namespace {

bool parse_code(const std::string& word, int& code) {
    std::uint64_t v = 0;
    if (!parse_decimal(word, v) || v > 255) return false;
    code = static_cast<int>(v);
    return true;
}

}  // namespace

void KeyScript::held_at(std::uint64_t tick, KeyStates& keys) const {
    // Keys are rebuilt from every hold on each call, so overlapping holds combine and nothing
    // carries over from one tick to the next.
    keys.fill(0);
    for (const Hold& h : holds)
        if (tick >= h.from && tick <= h.to)
            for (int c : h.codes) keys[static_cast<std::size_t>(c)] = 1;
}

std::optional<KeyScript> parse_key_script(const std::string& text, std::string& error) {
    KeyScript script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Everything from the first # on is dropped, so a line holding only a comment or blanks is
        // skipped below.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string command;
        if (!(words >> command)) continue;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        bool ok = false;
        if (command == "hold" && args.size() >= 2) {
            KeyScript::Hold hold;
            const auto ticks = parse_tick_range(args[0]);
            ok = ticks.has_value();
            if (ok) {
                hold.from = ticks->from;
                hold.to = ticks->to;
            }
            // A bad code ends the loop with ok false, and the hold is discarded with it.
            for (std::size_t i = 1; ok && i < args.size(); ++i) {
                int code = 0;
                ok = parse_code(args[i], code);
                hold.codes.push_back(code);
            }
            if (ok) script.holds.push_back(std::move(hold));
        } else if (command == "press" && args.size() == 1) {
            int code = 0;
            ok = parse_code(args[0], code);
            if (ok) script.presses.push_back(code);
        } else if (command == "end" && args.size() == 1) {
            ok = parse_decimal(args[0], script.end);
            script.explicit_end = ok;
        }
        if (!ok) {
            error = "key script line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return std::nullopt;
        }
    }
    // Without an end command the end is the last held tick, e.g. holds 0-10 and 5-40 give end 40.
    if (!script.explicit_end)
        for (const auto& h : script.holds) script.end = std::max(script.end, h.to);
    return script;
}

int character_of_scan_code(int code) {
    static const char* const rows[] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static const int starts[] = {2, 16, 30, 44};
    for (int r = 0; r < 4; ++r) {
        const int len = static_cast<int>(std::char_traits<char>::length(rows[r]));
        // Codes 2-11 give the digits, 16-25, 30-38 and 44-50 the letter rows in order, e.g. code
        // 30 gives 'a'.
        if (code >= starts[r] && code < starts[r] + len) return rows[r][code - starts[r]];
    }
    switch (code) {
        case 1: return 27;
        case 14: return 8;
        case 15: return 9;
        case 28: case 156: return 13;
        case 57: return ' ';
        default: return 0;
    }
}

}  // namespace zolp
