#include "flow/menu_actions.h"

#include <cmath>

#include "flow/menu_entries.h"
#include "flow/menu_options.h"
#include "flow/readme_viewer.h"
#include "flow/save_failures.h"
#include "state/player_file_writing.h"

namespace zolp {

std::optional<EntryPoint> menu_action(Game& g) {
    State& s = g.s;
    if (s.lettera > 0) return std::nullopt;  // the name entry holds the keys
    s.rivede = 0;
    if (s.tasb == 0) return std::nullopt;
    if (s.opz == kLanguageEntry) s.lingua = std::abs(1 - s.lingua);
    if (s.opz == kReadmeEntry) {
        readme_viewer(g);
        return std::nullopt;
    }
    if (s.opz == kPlayEntry) {
        // Ordinary play of the chosen map with rivede 0 and map3 -1 as the
        // frame left them; with the editor on, the editor on that map.
        return s.editor == 0 ? EntryPoint::ZoomTransition : EntryPoint::PlayStart;
    }
    if (s.editor == 0 && s.opz == kReplayEntry) {
        s.map3 = kWatchFromMenu;
        s.rivede = 1;
        return EntryPoint::ZoomTransition;
    }
    if (s.editor == 0 && s.opz == kDemoEntry) {
        s.map3 = s.map;  // map 0 on this entry
        s.map = 0;
        s.rivede = 1;
        return EntryPoint::ZoomTransition;
    }
    if (s.opz == s.ttmenu) {
        store_options(g);
        save_at_the_end_or_show_failure(g, SavedData::Options);
        g.rt.end_program();
    }
    if (s.opz >= kFirstOptionEntry && s.opz <= kLastOptionEntry) switch_menu_option(g, s.opz);
    return std::nullopt;
}

}  // namespace zolp
