#include "platform/headless/key_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace zolp {

namespace {

bool parse_uint(const std::string& word, std::uint64_t& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && !word.empty();
}

bool parse_code(const std::string& word, int& code) {
    std::uint64_t v = 0;
    if (!parse_uint(word, v) || v > 255) return false;
    code = static_cast<int>(v);
    return true;
}

bool parse_range(const std::string& word, std::uint64_t& from, std::uint64_t& to) {
    const auto dash = word.find('-');
    if (dash == std::string::npos) return parse_uint(word, from) && (to = from, true);
    return parse_uint(word.substr(0, dash), from) && parse_uint(word.substr(dash + 1), to) && from <= to;
}

}  // namespace

void KeyScript::held_at(std::uint64_t tick, KeyStates& keys) const {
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
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string command;
        if (!(words >> command)) continue;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        bool ok = false;
        if (command == "hold" && args.size() >= 2) {
            KeyScript::Hold hold;
            ok = parse_range(args[0], hold.from, hold.to);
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
            ok = parse_uint(args[0], script.end);
            script.explicit_end = ok;
        }
        if (!ok) {
            error = "key script line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return std::nullopt;
        }
    }
    if (!script.explicit_end)
        for (const auto& h : script.holds) script.end = std::max(script.end, h.to);
    return script;
}

int character_of_scan_code(int code) {
    static const char* const rows[] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static const int starts[] = {2, 16, 30, 44};
    for (int r = 0; r < 4; ++r) {
        const int len = static_cast<int>(std::char_traits<char>::length(rows[r]));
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
