#include "flow/play_replay_feed.h"

#include "flow/info_pages.h"
#include "platform/strings.h"

namespace zolp {

namespace {

constexpr int kFirstDirectionDigit = 48;  // "0"
constexpr int kPageLetterFromDirection = 17;  // "A" - "0": page 0
constexpr Number kHighestDemonstrationEntry = 99;

bool is_demonstration(const State& s) { return s.map3 > -1 && s.map3 < kHighestDemonstrationEntry + 1; }

}  // namespace

void replay_feed(Game& g) {
    State& s = g.s;
    if (is_demonstration(s) && s.map == 0 && s.rep == 0) s.replay_Str = s.demo_Str;
    s.tasdir = string_first_code(string_mid(s.replay_Str, s.rep, 1)) - kFirstDirectionDigit;
    // Only a direction is the last direction taken: past the end of the
    // replay the character is empty, and an information page turns its view
    // by ext, which must stay a direction.
    if (s.tasdir > -1 && s.tasdir < 4) s.ext = s.tasdir;
    if (s.tasdir > 3) {
        s.testoreplay = 1;
        s.tasdir = s.tasdir - kPageLetterFromDirection;
        TestoINTRO(g);
        s.tasdir = -1;
        s.rep = s.rep + 1;
    }
}

}  // namespace zolp
