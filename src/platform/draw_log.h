// The optional log of drawing and sound calls, for tests and the headless driver.
#pragma once

#include <string>

namespace zolp {

// One drawing or sound call with the blend mode in force when it was made.
struct DrawCall {
    enum class Kind { Sprite, Scaled, Rotated, Line, Rect, Clear, Capture, Target, Sound, Present };
    Kind kind;
    int sprite = 0;  // sprite number, surface id, sound slot or frame number
    int x = 0, y = 0, w = 0, h = 0;  // w, h: size, or a line's end point
    double sx = 1, sy = 1;  // scale; angle in sx; pan and volume of a sound
    double blend = 0;
    int colour = 0;
};

// One line of text, e.g. "scaled 12 x=10 y=20 sx=2 sy=2 blend=-0.5".
std::string describe(const DrawCall& call);

}  // namespace zolp
