// The colours of the game's pictures and the slab that most pieces stand on.
// Light falls from the upper left: top faces are lit, front faces in shade.
#pragma once

#include "canvas.h"

namespace zolp::tools::pal {

inline constexpr Rgb kOutline{34, 26, 48};

inline constexpr Rgb kStoneTop{204, 186, 148};
inline constexpr Rgb kStoneFront{140, 112, 84};
inline constexpr Rgb kEarth{96, 72, 52};
inline constexpr Rgb kPit{20, 14, 26};

inline constexpr Rgb kWallTop{176, 182, 204};
inline constexpr Rgb kWallFront{112, 118, 146};
inline constexpr Rgb kMortar{82, 84, 108};

inline constexpr Rgb kWater{48, 104, 186};
inline constexpr Rgb kWaterLight{132, 190, 240};

inline constexpr Rgb kMetalTop{150, 164, 186};
inline constexpr Rgb kMetalFront{92, 102, 126};

inline constexpr Rgb kWood{156, 100, 56};
inline constexpr Rgb kWoodDark{104, 62, 34};

inline constexpr Rgb kGrass{112, 168, 76};
inline constexpr Rgb kLeaf{60, 140, 64};

inline constexpr Rgb kSkin{246, 200, 156};
inline constexpr Rgb kEggShell{252, 244, 222};
inline constexpr Rgb kChick{255, 222, 64};
inline constexpr Rgb kBeak{240, 140, 40};

// The four switch colours: red, green, blue, gold.
inline constexpr Rgb kSwitchColour[4] = {{222, 60, 52}, {72, 184, 80}, {70, 120, 230}, {240, 190, 50}};

}  // namespace zolp::tools::pal

namespace zolp::tools {

// A block seen from the front and above: a top face of 12 rows from row
// `top`, then a front face down to row `bottom`. Edges catch the light on the
// upper left and fall into shade on the lower right; `grain` adds a faint
// texture (0 = smooth).
inline void slab(Canvas& c, int top, int bottom, Rgb top_col, Rgb front_col, double grain, int salt) {
    for (int y = top; y < top + 12 && y <= bottom; ++y)
        for (int x = 0; x < 20; ++x) {
            Rgb col = scale(top_col, 1.0 + grain * (noise01(x, y - top, salt) - 0.5));
            if (y == top) col = lighten(col, 0.35);
            else if (x == 0) col = lighten(col, 0.18);
            else if (x == 19) col = scale(col, 0.84);
            else if (y == top + 11) col = scale(col, 0.86);
            c.set(x, y, col);
        }
    const int fh = bottom - (top + 12) + 1;
    for (int y = top + 12; y <= bottom; ++y)
        for (int x = 0; x < 20; ++x) {
            const double t = fh > 1 ? static_cast<double>(y - top - 12) / (fh - 1) : 0.0;
            Rgb col = scale(front_col, (1.0 - 0.25 * t) * (1.0 + grain * 0.6 * (noise01(x, y, salt + 7) - 0.5)));
            if (x == 0) col = lighten(col, 0.12);
            if (x == 19) col = scale(col, 0.85);
            if (y == bottom) col = scale(col, 0.8);
            c.set(x, y, col);
        }
}

// The plain floor slab of a flat tile, 20 x 16.
inline void floor_slab(Canvas& c, int salt = 1) { slab(c, 0, 15, pal::kStoneTop, pal::kStoneFront, 0.10, salt); }

// A soft shadow on a top face under something standing at (cx, cy).
inline void ground_shadow(Canvas& c, double cx, double cy, double rx, double ry) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0 && c.filled(x, y)) c.set(x, y, scale(c.get(x, y), 0.72));
        }
}

}  // namespace zolp::tools
