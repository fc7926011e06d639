// The piece number of a map character, as the map string codes it.
#pragma once

#include "platform/number.h"

namespace zolp::test {

inline Number piece_of(char c) { return static_cast<Number>(static_cast<unsigned char>(c)) - 35; }

}  // namespace zolp::test
