// Reading a run's drawing log back in tests: the sounds played and the text
// drawn with the font.
#pragma once

#include <string>
#include <vector>

#include "platform/draw_log.h"

namespace zolp::test {

// The sound slots played, in order; the log is emptied.
inline std::vector<int> take_sounds(std::vector<DrawCall>& calls) {
    std::vector<int> slots;
    for (const DrawCall& c : calls)
        if (c.kind == DrawCall::Kind::Sound) slots.push_back(c.sprite);
    calls.clear();
    return slots;
}

}  // namespace zolp::test
