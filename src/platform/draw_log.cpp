/*
 * Renders one logged DrawCall as a single line of text chosen by its kind, naming only the fields
 * that kind uses.
 */
#include "platform/draw_log.h"

#include <cstdio>

namespace zolp {

std::string describe(const DrawCall& c) {
    // snprintf stops at the buffer's size and always ends the text with a null character.
    char text[160];
    switch (c.kind) {
        case DrawCall::Kind::Sprite:
            std::snprintf(text, sizeof text, "sprite %d x=%d y=%d blend=%g", c.sprite, c.x, c.y, c.blend);
            break;
        case DrawCall::Kind::Scaled:
            std::snprintf(text, sizeof text, "scaled %d x=%d y=%d sx=%g sy=%g blend=%g", c.sprite, c.x, c.y, c.sx, c.sy,
                          c.blend);
            break;
        case DrawCall::Kind::Rotated:
            // A rotated call keeps its angle in sx, so sy is not printed.
            std::snprintf(text, sizeof text, "rotated %d x=%d y=%d angle=%g blend=%g", c.sprite, c.x, c.y, c.sx, c.blend);
            break;
        case DrawCall::Kind::Line:
            std::snprintf(text, sizeof text, "line %d,%d-%d,%d colour=%d blend=%g", c.x, c.y, c.w, c.h, c.colour, c.blend);
            break;
        case DrawCall::Kind::Rect:
            std::snprintf(text, sizeof text, "rect x=%d y=%d w=%d h=%d colour=%d blend=%g", c.x, c.y, c.w, c.h, c.colour,
                          c.blend);
            break;
        case DrawCall::Kind::Clear: std::snprintf(text, sizeof text, "clear"); break;
        case DrawCall::Kind::Capture:
            std::snprintf(text, sizeof text, "capture %d x=%d y=%d w=%d h=%d", c.sprite, c.x, c.y, c.w, c.h);
            break;
        case DrawCall::Kind::Target: std::snprintf(text, sizeof text, "target %d", c.sprite); break;
        case DrawCall::Kind::Sound:
            // A sound keeps its slot in sprite, its pan in sx and its volume in sy.
            std::snprintf(text, sizeof text, "sound %d pan=%g volume=%g", c.sprite, c.sx, c.sy);
            break;
        case DrawCall::Kind::Present: std::snprintf(text, sizeof text, "present %d", c.sprite); break;
    }
    return text;
}

}  // namespace zolp
