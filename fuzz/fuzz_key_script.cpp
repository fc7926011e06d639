// The input as a key script of the headless driver. A script the parser
// takes must hold what it says: every hold a range from its first tick to
// its last with key codes 0 to 255, presses of codes 0 to 255, and an end
// that, when the script names none, is the last held tick; written back as
// text it must read as the same script, and the keys it holds on a tick must
// be those of the holds that reach it. A script it refuses must be told by
// the number of a line the input has.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"

using namespace zolp;

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

std::string text_of(const KeyScript& script) {
    std::string text;
    for (const KeyScript::Hold& hold : script.holds) {
        text += "hold " + std::to_string(hold.from) + "-" + std::to_string(hold.to);
        for (int code : hold.codes) text += " " + std::to_string(code);
        text += "\n";
    }
    for (int code : script.presses) text += "press " + std::to_string(code) + "\n";
    if (script.explicit_end) text += "end " + std::to_string(script.end) + "\n";
    return text;
}

bool same(const KeyScript& a, const KeyScript& b) {
    if (a.holds.size() != b.holds.size() || a.presses != b.presses || a.end != b.end ||
        a.explicit_end != b.explicit_end)
        return false;
    for (std::size_t i = 0; i < a.holds.size(); ++i)
        if (a.holds[i].from != b.holds[i].from || a.holds[i].to != b.holds[i].to || a.holds[i].codes != b.holds[i].codes)
            return false;
    return true;
}

// The keys held on `tick`, from the holds one by one.
KeyStates held_on(const KeyScript& script, std::uint64_t tick) {
    KeyStates keys{};
    for (const KeyScript::Hold& hold : script.holds)
        if (hold.from <= tick && tick <= hold.to)
            for (int code : hold.codes) keys[static_cast<std::size_t>(code)] = 1;
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = parse_key_script(text, error);
    if (!script) {
        const std::string lead = "key script line ";
        check(error.rfind(lead, 0) == 0);
        const long line = std::strtol(error.c_str() + lead.size(), nullptr, 10);
        check(line >= 1 && line <= static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1);
        return 0;
    }

    std::uint64_t last_held = 0;
    for (const KeyScript::Hold& hold : script->holds) {
        check(hold.from <= hold.to && !hold.codes.empty());
        for (int code : hold.codes) check(code >= 0 && code <= 255);
        last_held = std::max(last_held, hold.to);
    }
    for (int code : script->presses) check(code >= 0 && code <= 255);
    if (!script->explicit_end) check(script->end == last_held);

    std::string again_error;
    const auto again = parse_key_script(text_of(*script), again_error);
    check(again && same(*again, *script));

    // The keys on the first tick, on each hold's ends and just after them.
    std::vector<std::uint64_t> ticks = {0};
    for (const KeyScript::Hold& hold : script->holds) {
        ticks.push_back(hold.from);
        ticks.push_back(hold.to);
        if (hold.to < UINT64_MAX) ticks.push_back(hold.to + 1);
    }
    for (std::uint64_t tick : ticks) {
        KeyStates keys;
        keys.fill(1);
        script->held_at(tick, keys);
        check(keys == held_on(*script, tick));
    }
    return 0;
}
