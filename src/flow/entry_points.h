// The points at which the screens of the main program begin.
#pragma once

namespace zolp {

// Every screen is entered only here; a screen ends by naming the next one.
enum class EntryPoint {
    StartUp,
    Title,
    MenuFirstSetUp,
    MenuSetUp,
    MenuLoop,
    ZoomTransition,
    PlayStart,
    MapStart,
    MapRestart,
    FrameHead,
    LevelEnd,
    NextMap,
    Finale,
};

}  // namespace zolp
