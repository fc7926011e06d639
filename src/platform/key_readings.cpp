#include "platform/key_readings.h"

namespace zolp {

void KeyReadings::take(const KeyStates& held, const KeyStates& pressed) {
    held_ = held;
    for (std::size_t k = 0; k < held.size(); ++k) {
        // A press the reads saw is used up before the new ones come in: a
        // press made after those reads waits for the next.
        if (read_[k]) waiting_[k] = 0;
        read_[k] = 0;
        waiting_[k] |= pressed[k];
        shown_[k] = held[k] | waiting_[k];
    }
}

void KeyReadings::drop_presses() {
    waiting_ = {};
    read_ = {};
    shown_ = held_;
}

}  // namespace zolp
