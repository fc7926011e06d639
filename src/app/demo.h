// A short program that exercises the runtime until the game is wired in.
#pragma once

#include "platform/runtime.h"

namespace zolp {

void run_demo(Runtime& rt);

}  // namespace zolp
