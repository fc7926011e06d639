/*
 * Places the finale's figures, then sets each scene's per-frame steps, loop counts and sound.
 * finale_start_figures must run first: it sizes animfine and sets every row's position. A scene's
 * steps stay in animfine and carry into later scenes until a later case overwrites them.
 */
#include "flow/finale_scenes.h"

#include "board/sound_effects.h"

namespace zolp {

namespace {

constexpr Number kUfoHum = 13;
constexpr Number kRaySound = 14;
constexpr Number kMessageSound = 15;

// Sets both step parts of one row; the finale adds them to that row's position on every frame.
void set_steps(State& s, FinaleRow row, Number step_x, Number step_y) {
    s.animfine(row, kStepX) = step_x;
    s.animfine(row, kStepY) = step_y;
}

// Scene 8 plays the message sound. Scene 5 and every scene after 8, the shrink scene included,
// play the hum. Scenes 6 and 7 play the rays. Scenes 0 to 4 play nothing.
void finale_sound(Game& g, int scene) {
    if (scene == 8)
        SuonaEFFETTO(g, kMessageSound, 0);
    else if (scene == 5 || scene > 8)
        SuonaEFFETTO(g, kUfoHum, 0);
    else if (scene == 6 || scene == 7)
        SuonaEFFETTO(g, kRaySound, 0);
}

}  // namespace

void finale_start_figures(Game& g) {
    State& s = g.s;
    s.animfine.dim(kFinaleRows, kFinaleColumns);
    const Number start[kFinaleRows][2] = {{0, -20}, {169, -33}, {-110, 160}, {318, 161}, {340, -40}};
    for (int row = 0; row < kFinaleRows; ++row) {
        s.animfine(row, kFigX) = start[row][0];
        s.animfine(row, kFigY) = start[row][1];
    }
}

void finale_start_scene(Game& g, int scene) {
    State& s = g.s;
    NumberArray& fig = s.animfine;
    finale_sound(g, scene);
    // These are the defaults for every scene. The finale runs v from 1 to volte in steps of vv, g
    // from 0 to i and s from 0 to 3i. So a default scene lasts 4 × 2 × 4 = 32 frames.
    s.volte = 4;
    s.vv = 1;
    s.i = 1;
    switch (scene) {
        case 1:  // the three figures walk in
            fig(kPlayer, kStepY) = 3;
            fig(kWife, kStepX) = 4;
            fig(kThird, kStepX) = -2;
            break;
        case 2:  // the flock comes down
            fig(kFlock, kStepY) = 2;
            break;
        case 3:
            // The figures stop, but the flock keeps falling for six groups: 6 × 8 = 48 frames.
            fig(kPlayer, kStepY) = 0;
            fig(kWife, kStepX) = 0;
            fig(kThird, kStepX) = 0;
            fig(kFlock, kStepY) = 2;
            s.volte = 6;
            break;
        case 4:
            fig(kFlock, kStepY) = 0;
            s.volte = 8;
            break;
        case 5:  // the UFO arrives
            set_steps(s, kUfo, -6, 4);
            break;
        case 6:  // and stops to shine its rays
            set_steps(s, kUfo, 0, 0);
            break;
        case 7:  // the three figures rise
            fig(kPlayer, kStepY) = -1;
            set_steps(s, kWife, static_cast<Number>(0.25), -1);
            set_steps(s, kThird, static_cast<Number>(-0.25), -1);
            s.volte = 9;
            break;
        case 8:  // the message beside the UFO
            set_steps(s, kPlayer, 0, 0);
            set_steps(s, kWife, 0, 0);
            set_steps(s, kThird, 0, 0);
            s.volte = 2;
            break;
        case 9:
            set_steps(s, kUfo, -6, 4);
            s.volte = 2;
            break;
        case 10:
            set_steps(s, kUfo, -6, -4);
            s.volte = 2;
            break;
        case 11:  // the UFO flies off, ever faster
            set_steps(s, kUfo, 12, -3);
            s.volte = 1;
            break;
        case 12:
            set_steps(s, kUfo, 24, -6);
            s.volte = 1;
            break;
        case 13:
            set_steps(s, kUfo, 36, -9);
            break;
        case kShrinkScene:  // the picture shrinks while the UFO grows
            // The UFO restarts at (320, 0) and the picture at full scale. With vv at 0.25, v takes
            // 13 values from 1 to 4, giving 104 frames.
            s.x = 320;
            s.y = 0;
            s.v2 = 1;
            s.vv = static_cast<Number>(0.25);
            break;
        default:
            break;
    }
}

}  // namespace zolp
