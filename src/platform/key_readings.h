// The keys as the game reads them. A key reads as held while it is down;
// a key pressed since the game last read it reads as held at the game's next
// reading of that key, once, however short the press was and however long
// the game went without reading it, so that no press is lost between two of
// the game's readings. All the reads between two refreshes of the input see
// the same keys.
#pragma once

#include <cstddef>

#include "platform/backend.h"

namespace zolp {

class KeyReadings {
public:
    // Takes in one refresh of the platform's input (see
    // Backend::pump_input): a waiting press that a read since the last
    // refresh saw is used up; the new presses wait for their reading.
    void take(const KeyStates& held, const KeyStates& pressed);
    // The game's reading of key `code`: 1 when it is held or a press of it
    // waits, which the reading uses up at the next refresh.
    int read(std::size_t code) {
        read_[code] = 1;
        return shown_[code];
    }
    // The same without using up a press: the runtime's own look at a key.
    bool shows(std::size_t code) const { return shown_[code] != 0; }
    // Drops every waiting press: from now on the keys read as they are held.
    void drop_presses();

private:
    KeyStates held_{};
    KeyStates waiting_{};
    KeyStates read_{};   // keys read since the last refresh
    KeyStates shown_{};  // what the reads answer: held or waiting
};

}  // namespace zolp
