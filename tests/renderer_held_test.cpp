// A picture drawn to be captured, held back: the same drawing from the same
// state with the same sprites keeps the picture captured last time without
// drawing; anything that differs draws and captures anew, as drawing
// straight would.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/render/renderer.h"
#include "renderer_calls.h"

namespace zolp::render {
namespace {

constexpr int kBackdrop = 0;
constexpr Pixel kMarker = 0xFF123456u;

// A small board-like picture: a background, pieces, see-through glass.
void draw_board(Renderer& r, int piece_x) {
    r.draw_rect(0, 0, Renderer::kWidth, Renderer::kHeight, 0x301010);
    r.draw_sprite(1, piece_x, 40);
    set_blend_mode(r, -0.3);
    r.draw_sprite(2, piece_x + 10, 30);
    set_blend_mode(r, 0);
    draw_scaled(r, 1, 200, 100, 2, 2);
}

void add_sprites(Renderer& r, Pixel glass = 0xFF20C0F0u) {
    Image piece(20, 32, 0xFF806040u);
    piece.at(3, 3) = 0;
    r.set_sprite(1, piece);
    r.set_sprite(2, Image(20, 13, glass));
}

// The backdrop as drawing straight and capturing makes it.
Image straight(const std::function<void(Renderer&)>& draw) {
    Renderer r;
    add_sprites(r);
    draw(r);
    r.capture_sprite(kBackdrop, 0, 0, Renderer::kWidth, Renderer::kHeight);
    return *r.sprite(kBackdrop);
}

void held_backdrop(Renderer& r, const std::function<void(Renderer&)>& draw) {
    r.hold_until_capture();
    r.clear_to_black();
    draw(r);
    r.capture_sprite(kBackdrop, 0, 0, Renderer::kWidth, Renderer::kHeight);
}

TEST(RendererHeld, TheSameDrawingKeepsThePictureWithoutDrawingIt) {
    Renderer r;
    add_sprites(r);
    const auto board = [](Renderer& t) { draw_board(t, 50); };
    held_backdrop(r, board);
    EXPECT_EQ(r.sprite(kBackdrop)->px, straight(board).px);
    EXPECT_NE(r.screen().at(0, 0), kMarker);

    r.screen() = Image(Renderer::kWidth, Renderer::kHeight, kMarker);
    held_backdrop(r, board);
    EXPECT_EQ(r.sprite(kBackdrop)->px, straight(board).px);
    EXPECT_EQ(r.screen().at(0, 0), kMarker) << "nothing drawn: the target as it was";
    EXPECT_EQ(r.blend(), Blend{}) << "the drawing state as the calls leave it";
}

TEST(RendererHeld, AnythingThatDiffersDrawsAndCapturesAnew) {
    struct Case {
        const char* name;
        std::function<void(Renderer&)> between;  // done between the two backdrops
        std::function<void(Renderer&)> second;
        std::function<void(Renderer&)> want;  // the second backdrop, drawn straight
    };
    const auto board = [](Renderer& t) { draw_board(t, 50); };
    const Case cases[] = {
        {"another call", [](Renderer&) {}, [](Renderer& t) { draw_board(t, 51); }, [](Renderer& t) { draw_board(t, 51); }},
        {"a sprite changed", [](Renderer& t) { t.set_sprite(2, Image(20, 13, 0xFFF0C020u)); }, board,
         [&](Renderer& t) {
             add_sprites(t, 0xFFF0C020u);
             draw_board(t, 50);
         }},
        {"another starting mode", [](Renderer& t) { set_blend_mode(t, 0.5); },
         [](Renderer& t) {
             t.draw_sprite(1, 0, 0);
             set_blend_mode(t, 0);
             draw_board(t, 50);
         },
         [](Renderer& t) {
             set_blend_mode(t, 0.5);
             t.draw_sprite(1, 0, 0);
             set_blend_mode(t, 0);
             draw_board(t, 50);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Renderer r;
        add_sprites(r);
        held_backdrop(r, board);
        c.between(r);
        r.screen() = Image(Renderer::kWidth, Renderer::kHeight, kMarker);
        held_backdrop(r, c.second);
        Renderer want;
        add_sprites(want);
        want.clear_to_black();
        c.want(want);
        want.capture_sprite(kBackdrop, 0, 0, Renderer::kWidth, Renderer::kHeight);
        EXPECT_EQ(r.sprite(kBackdrop)->px, want.sprite(kBackdrop)->px);
        EXPECT_NE(r.screen().at(0, 0), kMarker) << "drawn";
    }
}

// Drawn through a surface whose sprite is the backdrop itself, then turned
// onto the screen and captured, as the whole turned picture is.
TEST(RendererHeld, ThroughTheBackdropsOwnSurface) {
    const auto turned = [](Renderer& t) {
        t.set_draw_target(0);
        draw_board(t, 50);
        t.set_draw_target(-1);
        draw_rotated(t, kBackdrop, 0, 0, 180);
    };
    Renderer want;
    add_sprites(want);
    want.create_offscreen(0, kBackdrop, Renderer::kWidth, Renderer::kHeight);
    want.clear_to_black();
    turned(want);
    want.capture_sprite(kBackdrop, 0, 0, Renderer::kWidth, Renderer::kHeight);

    Renderer r;
    add_sprites(r);
    r.create_offscreen(0, kBackdrop, Renderer::kWidth, Renderer::kHeight);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        held_backdrop(r, turned);
        EXPECT_EQ(r.sprite(kBackdrop)->px, want.sprite(kBackdrop)->px);
        EXPECT_EQ(r.draw_target(), -1);
    }
}

// A surface not wholly covered before drawing into it keeps what the last
// capture left there: the same calls make another picture each time, so
// they are drawn each time.
TEST(RendererHeld, DrawingOverLeftoverPixelsIsDrawnEachTime) {
    const auto drifting = [](Renderer& t) {
        t.set_draw_target(0);
        t.draw_sprite(1, 5, 5);
        t.set_draw_target(-1);
        t.draw_sprite(kBackdrop, 10, 3);
    };
    Renderer want, r;
    for (Renderer* each : {&want, &r}) {
        add_sprites(*each);
        each->create_offscreen(0, kBackdrop, Renderer::kWidth, Renderer::kHeight);
    }
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        want.clear_to_black();
        drifting(want);
        want.capture_sprite(kBackdrop, 0, 0, Renderer::kWidth, Renderer::kHeight);
        held_backdrop(r, drifting);
        EXPECT_EQ(r.sprite(kBackdrop)->px, want.sprite(kBackdrop)->px);
    }
}

TEST(RendererHeld, OtherChangesDrawWhatIsHeldFirst) {
    Renderer r;
    add_sprites(r);
    r.hold_until_capture();
    r.draw_rect(0, 0, 10, 10, 0x0000FF);
    r.set_sprite(3, Image(1, 1, kMarker));  // not a drawing call: what is held is drawn first
    EXPECT_EQ(r.screen().at(5, 5), 0xFFFF0000u);
    r.capture_sprite(kBackdrop, 0, 0, 10, 10);  // an ordinary capture now
    EXPECT_EQ(r.sprite(kBackdrop)->at(5, 5), 0xFFFF0000u);
}

}  // namespace
}  // namespace zolp::render
