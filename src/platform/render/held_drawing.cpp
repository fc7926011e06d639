// Drawing held back until the capture that ends it, and the picture kept
// when the same drawing comes again.
#include <algorithm>

#include "platform/render/renderer.h"

namespace zolp::render {

void Renderer::set_blend(Blend mode) {
    blend_ = mode;
    Held call(Held::Op::Blend);
    call.blend = mode;
    held(call);
}

void Renderer::set_filtering(bool bilinear) {
    filtering_ = bilinear;
    held(Held::Op::Filtering, bilinear ? 1 : 0);
}

void Renderer::set_transparent_color(int packed) {
    transparent_ = pixel_from_packed(packed);
    held(Held::Op::Transparent, packed);
}

void Renderer::hold_until_capture() {
    release_held();
    draw_line_run();
    held_.clear();
    holding_ = true;
    held_start_ = {blend_, filtering_, transparent_, target_id_};
    changes_at_hold_ = pictures_changed_;
}

void Renderer::release_held() {
    if (!holding_) return;
    holding_ = false;
    // The state calls took effect as they came; the drawing starts again
    // from the state holding began in and takes them in turn.
    blend_ = held_start_.blend;
    filtering_ = held_start_.filtering;
    transparent_ = held_start_.transparent;
    target_id_ = held_start_.target;
    for (const Held& c : held_) {
        switch (c.op) {
            case Held::Op::Blend: blend_ = c.blend; break;
            case Held::Op::Filtering: filtering_ = c.n != 0; break;
            case Held::Op::Transparent: transparent_ = pixel_from_packed(c.n); break;
            case Held::Op::Target: set_draw_target(c.n); break;
            case Held::Op::Clear: clear_to_black(); break;
            case Held::Op::Sprite: draw_sprite(c.n, c.x, c.y); break;
            case Held::Op::Scaled: draw_sprite_scaled(c.n, c.across, c.down); break;
            case Held::Op::Rotated: draw_sprite_rotated(c.n, c.x, c.y, c.turn); break;
            case Held::Op::Line: draw_line(c.x, c.y, c.w, c.h, c.n); break;
            case Held::Op::Rect: draw_rect(c.x, c.y, c.w, c.h, c.n); break;
            case Held::Op::Capture: break;  // never held: a capture ends holding
        }
    }
}

bool Renderer::held_from_scratch(int n) const {
    std::vector<int> fresh;  // the targets wholly covered so far; -1 is the screen
    const auto is_fresh = [&](int t) { return std::find(fresh.begin(), fresh.end(), t) != fresh.end(); };
    // A sprite read while drawing: a surface's picture only once that
    // surface is wholly covered; the captured sprite, when it is no
    // surface's, holds the last capture.
    const auto reads_fresh = [&](int m) {
        for (int id = 0; id < kMaxSurfaces; ++id)
            if (surfaces_[id].exists && surfaces_[id].sprite == m && !is_fresh(id)) return false;
        return m != n || std::any_of(fresh.begin(), fresh.end(), [&](int t) { return t >= 0 && surfaces_[t].sprite == m; });
    };
    Blend blend = held_start_.blend;
    int target = held_start_.target;
    for (const Held& c : held_) {
        switch (c.op) {
            case Held::Op::Blend: blend = c.blend; break;
            case Held::Op::Filtering:
            case Held::Op::Transparent:
            case Held::Op::Capture: break;
            case Held::Op::Target: target = c.n < 0 ? -1 : c.n; break;
            case Held::Op::Clear: fresh.push_back(target); break;
            case Held::Op::Rect: {
                const int tw = target < 0 ? screen_.w : surfaces_[target].w;
                const int th = target < 0 ? screen_.h : surfaces_[target].h;
                const bool covers = blend.kind == Blend::Kind::Opaque && c.x <= 0 && c.y <= 0 &&
                                    std::int64_t{c.x} + c.w >= tw && std::int64_t{c.y} + c.h >= th;
                if (covers) {
                    fresh.push_back(target);
                } else if (!is_fresh(target)) {
                    return false;
                }
                break;
            }
            case Held::Op::Line:
                if (!is_fresh(target)) return false;
                break;
            case Held::Op::Sprite:
            case Held::Op::Scaled:
            case Held::Op::Rotated:
                if (!is_fresh(target) || !reads_fresh(c.n)) return false;
                break;
        }
    }
    return is_fresh(target);
}

void Renderer::capture_held(int n, int x, int y, int w, int h) {
    held_.push_back(Held(Held::Op::Capture, n, x, y, w, h));  // the capture itself is compared too
    const bool same = changes_at_hold_ == changes_at_kept_ && held_start_ == kept_start_ && held_ == kept_ &&
                      held_from_scratch(n);
    held_.pop_back();
    if (same) {
        holding_ = false;
        // A surface left as the target gets its picture made ready as
        // choosing it does.
        const int target = target_id_;
        target_id_ = -1;
        if (target >= 0) set_draw_target(target);
    } else {
        release_held();
        capture_now(n, x, y, w, h);
        kept_start_ = held_start_;
    }
    kept_ = std::move(held_);
    kept_.push_back(Held(Held::Op::Capture, n, x, y, w, h));
    held_.clear();
    changes_at_kept_ = pictures_changed_;
}

}  // namespace zolp::render
