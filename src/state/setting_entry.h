// The settings entry of the configuration: one key, one value.
#pragma once

#include "state/game.h"

namespace zolp {

// Applies the setting named by tipo_Str (compared whole, case-sensitive) with
// the value in tipo2_Str, or in info_Str for the background colour and the
// demonstration. Unknown keys change nothing.
void apply_setting(Game& g);

}  // namespace zolp
