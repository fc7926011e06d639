// Painters of the living things: the player's figure, the chick and the hen,
// and the finale's wife and dog. Each is drawn from simple shapes in a pose
// and finished with a dark rim, so it reads on any floor.
#pragma once

#include <cmath>

#include "art_floor.h"
#include "art_palette.h"

namespace zolp::tools::art {

struct Look {
    Rgb cap, hair, shirt, body, shoes;
    bool dress;  // a skirt instead of overalls and trousers
};

inline constexpr Look kPlayer{{214, 52, 44}, {122, 72, 40}, {250, 212, 84}, {62, 98, 204}, {96, 56, 32}, false};
inline constexpr Look kWife{{240, 120, 40}, {236, 122, 48}, {246, 238, 240}, {226, 82, 150}, {150, 40, 80}, true};

struct Pose {
    int facing = 2;      // on screen: 0 away from the viewer, 1 right, 2 towards, 3 left
    double stride = 0;   // -1..1, how far the legs are apart (sign: which leg leads)
    int lift = 0;        // the whole body raised by this many pixels
    int arms = 0;        // 0 swinging with the stride, 1 held out, 2 raised high
    bool blink = false;
};

// A person whose feet end on row `foot` of the cell.
inline void person(Canvas& c, const Look& look, const Pose& p, int foot) {
    const int y0 = foot - 21 - p.lift;  // the top of the cap
    const bool side = p.facing == 1 || p.facing == 3;
    const bool mirror = p.facing == 3;
    const auto X = [&](double x) { return mirror ? 19.0 - x : x; };
    const auto px = [&](double x, int y, Rgb col) { c.set(static_cast<int>(std::floor(X(x))), y, col); };
    const auto box = [&](double x0, int y, double w, int h, Rgb col) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < static_cast<int>(w); ++i) px(x0 + i, y + j, col);
    };
    const Rgb skin = pal::kSkin, skin_dark = scale(pal::kSkin, 0.8);
    const Rgb eye{40, 30, 56};

    // Legs and shoes.
    const int hip = y0 + 15;
    const Rgb leg_col = look.dress ? skin_dark : scale(look.body, 0.85);
    if (side) {
        const double s = p.stride * 2.5;
        for (const double lead : {-s, s}) {
            const bool far = lead == -s;
            const Rgb col = far ? scale(leg_col, 0.8) : leg_col;
            for (int y = hip; y <= foot - 2; ++y) {
                const double t = static_cast<double>(y - hip) / (foot - 2 - hip);
                px(8.5 + lead * t, y, col);
                px(9.5 + lead * t, y, col);
            }
            box(8.5 + lead, foot - 1, 3, 2, far ? scale(look.shoes, 0.8) : look.shoes);
        }
    } else {
        const int up_left = p.stride > 0.3 ? 1 : 0, up_right = p.stride < -0.3 ? 1 : 0;
        box(7, hip, 2, foot - hip - 1 - up_left, leg_col);
        box(11, hip, 2, foot - hip - 1 - up_right, leg_col);
        box(6, foot - 1 - up_left, 3, 2, look.shoes);
        box(11, foot - 1 - up_right, 3, 2, look.shoes);
    }

    // Body.
    const int chest = y0 + 10;
    if (look.dress) {
        for (int y = chest; y < hip + 2; ++y) {
            const double half = 3.0 + (y - chest) * 0.45;
            for (double x = 10 - half; x < 10 + half; x += 1) px(x, y, x < 10 ? look.body : scale(look.body, 0.85));
        }
        box(8, chest, 4, 2, look.shirt);
    } else {
        box(6, chest, 8, 6, look.shirt);
        box(7, chest + 2, 6, 5, look.body);
        if (!side) px(7, chest, look.body), px(12, chest, look.body), px(7, chest + 1, look.body), px(12, chest + 1, look.body);
        px(side ? 11 : 9, chest + 3, {250, 220, 120});
    }

    // Arms.
    const int shoulder = chest + 1;
    if (p.arms == 0) {
        if (side) {
            const double s = -p.stride * 2.0;
            for (int i = 0; i < 4; ++i) px(9.5 + s * i / 4.0, shoulder + i, look.shirt);
            px(9.5 + s, shoulder + 4, skin);
        } else {
            const int dl = p.stride > 0.3 ? -1 : 0, dr = p.stride < -0.3 ? -1 : 0;
            box(4, shoulder + dl, 2, 4, look.shirt), box(4, shoulder + 4 + dl, 2, 1, skin);
            box(14, shoulder + dr, 2, 4, look.shirt), box(14, shoulder + 4 + dr, 2, 1, skin);
        }
    } else if (p.arms == 1) {
        box(2, shoulder, 4, 2, look.shirt), box(1, shoulder, 1, 2, skin);
        box(14, shoulder, 4, 2, look.shirt), box(18, shoulder, 1, 2, skin);
    } else {
        for (int i = 0; i < 5; ++i) {
            const double out = i * 0.7;
            box(4 - out, shoulder - i, 2, 1, look.shirt);
            box(14 + out, shoulder - i, 2, 1, look.shirt);
        }
        box(1, shoulder - 6, 2, 2, skin), box(17, shoulder - 6, 2, 2, skin);
    }

    // Head, hair and cap.
    const int head = y0 + 2;
    box(6, head, 8, 7, skin);
    box(7, head + 7, 6, 1, skin_dark);
    if (p.facing == 0) {
        box(6, head + 1, 8, 6, look.hair);
    } else if (side) {
        box(6, head + 1, 3, 5, look.hair);
        px(14, head + 4, skin), px(14, head + 5, skin);
        if (p.blink) px(11, head + 4, eye), px(12, head + 4, eye);
        else px(11, head + 3, eye), px(11, head + 4, eye);
        px(12, head + 6, {200, 90, 80});
    } else {
        box(6, head + 1, 8, 2, look.hair);
        if (p.blink) {
            px(8, head + 4, eye), px(7, head + 4, eye), px(11, head + 4, eye), px(12, head + 4, eye);
        } else {
            box(8, head + 3, 1, 2, eye), box(11, head + 3, 1, 2, eye);
            px(8, head + 3, {240, 240, 255}), px(11, head + 3, {240, 240, 255});
        }
        px(9, head + 6, {200, 90, 80}), px(10, head + 6, {200, 90, 80});
        px(7, head + 5, {246, 160, 140}), px(12, head + 5, {246, 160, 140});
    }
    if (look.dress) {
        // Long hair falling behind the head.
        box(5, head - 1, 10, 3, look.hair);
        if (side) box(5, head, 3, 9, look.hair);
        else box(5, head, 1, 9, look.hair), box(14, head, 1, 9, look.hair);
        px(12, head - 1, {255, 220, 120});
    } else {
        box(5, y0, 10, 3, look.cap);
        box(6, y0, 8, 1, lighten(look.cap, 0.3));
        if (side) box(13, y0 + 2, 4, 1, scale(look.cap, 0.75));
        else if (p.facing == 2) box(5, y0 + 2, 10, 1, scale(look.cap, 0.75));
        else box(6, y0 + 2, 8, 1, look.cap);
    }
    c.outline(pal::kOutline);
}

// The figure, 20 x 24, standing with its feet on rows 21..22 (the middle of
// the top face of its cell). Frames: 8 * facing + 0 standing, + 1..7
// walking; 32 standing; 33..35 balancing on a slide; 36..38 cheering on the
// open exit; 39..42 blinking, facing up, right, down, left.
inline void figure(Canvas& c, int frame) {
    Pose p;
    if (frame < 32) {
        p.facing = frame / 8;
        p.stride = std::sin(2 * M_PI * (frame % 8) / 8.0);
        p.lift = (frame % 8 == 2 || frame % 8 == 6) ? 1 : 0;
    } else if (frame <= 35 && frame >= 33) {
        p.arms = 1;
        p.lift = frame - 33;
        p.stride = frame == 35 ? 0.5 : 0;
    } else if (frame >= 36 && frame <= 38) {
        p.arms = frame == 36 ? 0 : 2;
        p.lift = frame == 38 ? 2 : 0;
    } else if (frame >= 39) {
        p.facing = frame - 39;
        p.blink = true;
    }
    person(c, kPlayer, p, 22);
}

inline void chick_body(Canvas& c, double dx, int dy, int step, bool peck) {
    const Rgb body = pal::kChick, lit = lighten(pal::kChick, 0.5), dark{220, 170, 30};
    const Rgb leg = pal::kBeak;
    // Legs.
    c.vline(static_cast<int>(9 + dx) - (step > 0), 15 + dy, 16, leg);
    c.vline(static_cast<int>(11 + dx) + (step < 0), 15 + dy, 16, leg);
    c.ellipse(10 + dx, 12 + dy, 4.6, 3.6, body);
    c.ellipse(9 + dx, 11 + dy, 2.4, 1.6, lit);
    c.hline(static_cast<int>(7 + dx), static_cast<int>(10 + dx), 14 + dy, dark);
    const double hx = peck ? 14 + dx : 12.5 + dx;
    const int hy = peck ? 12 + dy : 8 + dy;
    c.ellipse(hx, hy, 3, 2.8, body);
    c.set(static_cast<int>(hx) - 1, hy - 2, lit);
    c.set(static_cast<int>(hx) + 1, hy - 1, {30, 24, 40});
    c.set(static_cast<int>(hx) + 3, hy, pal::kBeak);
    c.set(static_cast<int>(hx) + 4, hy, pal::kBeak);
    c.outline(pal::kOutline);
}

// Frame 0: the chick in play, feet on row 16 of 20 x 24; frames 4..7: the
// finale's flock on the move: stepping, standing, stepping, pecking.
inline void chick(Canvas& c, int frame) {
    if (frame == 0) {
        ground_shadow(c, 10.5, 17.5, 5, 1.6);
        chick_body(c, 0, 0, 0, false);
        return;
    }
    const int s = frame - 4;
    chick_body(c, s == 0 ? -1 : s == 2 ? 1 : 0, s == 1 ? 0 : 0, s == 0 ? 1 : s == 2 ? -1 : 0, s == 3);
}

// Frame 0: the hen sitting; 1: clucking; 2: flapping a wing.
inline void hen(Canvas& c, int frame) {
    ground_shadow(c, 10, 17.5, 8, 2);
    const Rgb white{250, 246, 236}, shade{206, 196, 186}, comb{226, 40, 40};
    const int up = frame == 1 ? 1 : 0;
    c.vline(8, 15, 16, pal::kBeak), c.vline(11, 15, 16, pal::kBeak);
    // Tail.
    c.polygon({{1, 4}, {6, 9}, {3, 12}}, shade);
    c.ellipse(9, 11, 7, 4.6, white);
    c.ellipse(8, 13, 5, 2, shade);
    // Wing.
    if (frame == 2) c.polygon({{5, 5}, {12, 9}, {6, 11}}, shade);
    else c.ellipse(8.5, 11.5, 3.5, 2, shade);
    // Head.
    c.ellipse(15, 6 - up, 3, 3.2, white);
    c.hline(14, 16, 2 - up, comb), c.set(15, 1 - up, comb), c.set(13, 2 - up, comb);
    c.set(16, 5 - up, {30, 24, 40});
    c.set(18, 6 - up, pal::kBeak), c.set(19, 6 - up, pal::kBeak);
    if (frame == 1) c.set(18, 7 - up, pal::kBeak), c.set(19, 8 - up, pal::kBeak);
    c.set(17, 8 - up, comb), c.set(17, 9 - up, comb);
    c.outline(pal::kOutline);
}

// A dog walking left, 20 x 22, feet on row 20; phase 0..3.
inline void dog(Canvas& c, int phase) {
    const Rgb fur{176, 120, 70}, light{230, 200, 160}, dark{110, 70, 40};
    const int bob = phase % 2;
    const int swing[4] = {-1, 0, 1, 0};
    for (const int lx : {6, 14}) {
        c.vline(lx + swing[phase], 16 - bob, 20, dark);
        c.vline(lx + 1 - swing[phase], 16 - bob, 20, fur);
    }
    c.ellipse(10.5, 13.5 - bob, 6.5, 3.4, fur);
    c.ellipse(10.5, 15 - bob, 5, 1.5, light);
    // Tail up at the back (right), wagging.
    c.line(16, 12 - bob, 18, 8 - bob - (phase % 2), dark);
    // Head at the front (left).
    c.ellipse(4.5, 9 - bob, 3.4, 3, fur);
    c.rect(0, 9 - bob, 3, 2, light);
    c.set(0, 9 - bob, {40, 30, 40});
    c.set(3, 8 - bob, {40, 30, 40});
    c.rect(5, 6 - bob, 2, 4, dark);
    c.outline(pal::kOutline);
}

// Frames 0..3: the wife walking right; 4..7: the dog walking left.
inline void walker(Canvas& c, int frame) {
    if (frame >= 4) {
        dog(c, frame - 4);
        return;
    }
    Pose p;
    p.facing = 1;
    p.stride = frame % 2 ? 0 : (frame == 0 ? 1 : -1);
    p.lift = frame % 2;
    person(c, kWife, p, 21);
}

}  // namespace zolp::tools::art
