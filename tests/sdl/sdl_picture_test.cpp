// Where the 320 x 240 picture goes on the output the renderer really has:
// the largest whole factor that fits, centred, aspect kept.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/image.h"
#include "platform/sdl/picture_area.h"
#include "platform/sdl/sdl_backend.h"
#include "sdl_test_support.h"

namespace zolp {
namespace {

using namespace sdl_test;

TEST(PictureArea, LargestWholeFactorThatFitsCentred) {
    struct Case {
        int w, h;
        PictureArea area;
    };
    const Case cases[] = {
        {320, 240, {0, 0, 320, 240}},
        {640, 480, {0, 0, 640, 480}},
        {1280, 1024, {0, 32, 1280, 960}},  // the screen an ungranted full screen reported
        {1024, 768, {32, 24, 960, 720}},
        {1920, 1080, {320, 60, 1280, 960}},  // wide: bars left and right
        {700, 1000, {30, 260, 640, 480}},   // tall: bars above and below
        {639, 479, {159, 119, 320, 240}},   // just short of twice: once
        {160, 240, {0, 60, 160, 120}},      // smaller than the picture: shrunk, aspect kept
        {1, 1, {0, 0, 1, 1}},
        {0, 480, {}},
        {-5, -5, {}},
    };
    for (const Case& c : cases) {
        const PictureArea a = picture_area(c.w, c.h, 320, 240);
        EXPECT_EQ(a, c.area) << c.w << " x " << c.h << " gave " << a.x << "," << a.y << " " << a.w << " x " << a.h;
    }
}

// What the window shows, read back from the renderer.
struct SdlPicture : ::testing::Test {
    void show_white(SdlBackend& backend) { backend.show(render::Image(320, 240, 0xFFFFFFFFu)); }
    // Whether the output pixel at x, y is white (the picture) or black.
    static bool white_at(SdlBackend& backend, int x, int y) {
        SDL_Renderer* renderer = SDL_GetRenderer(backend.window());
        Uint32 pixel = 0;
        const SDL_Rect one{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0) << SDL_GetError();
        return (pixel & 0xFFFFFFu) == 0xFFFFFFu;
    }
    static void expect_picture_at(SdlBackend& backend, const PictureArea& a) {
        const int right = a.x + a.w - 1, bottom = a.y + a.h - 1;
        EXPECT_TRUE(white_at(backend, a.x, a.y) && white_at(backend, right, bottom)) << "corners of the picture";
        if (a.x > 0) {
            EXPECT_FALSE(white_at(backend, a.x - 1, a.y)) << "bar on the left";
        }
        if (a.y > 0) {
            EXPECT_FALSE(white_at(backend, a.x, a.y - 1)) << "bar above";
        }
    }

    bool dummy_ = (use_dummy_drivers(), true);
};

TEST_F(SdlPicture, TheWindowFollowsEverySizeChange) {
    SdlBackend backend(SdlBackend::Profile::Desktop);
    backend.open_display(640, 480, false);
    show_white(backend);
    expect_picture_at(backend, {0, 0, 640, 480});

    SDL_SetWindowSize(backend.window(), 1000, 500);
    show_white(backend);
    expect_picture_at(backend, {180, 10, 640, 480});
}

// The output the renderer has, in its own pixels.
PictureArea whole_output(SdlBackend& backend) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(backend.window()), &w, &h);
    return {0, 0, w, h};
}

TEST_F(SdlPicture, FullScreenFillsTheScreenItGot) {
    SDL_Rect screen{};
    SdlBackend handheld(SdlBackend::Profile::Handheld);
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
    handheld.open_display(320, 240, true);
    EXPECT_EQ(whole_output(handheld), (PictureArea{0, 0, screen.w, screen.h}));
    show_white(handheld);
    expect_picture_at(handheld, picture_area(screen.w, screen.h, 320, 240));
}

TEST_F(SdlPicture, TheDesktopGoesFullScreenAndBackToItsWindow) {
    SdlBackend desktop(SdlBackend::Profile::Desktop);
    desktop.open_display(640, 480, false);
    desktop.open_display(320, 240, true);  // as the configuration's screen setting asks
    SDL_Rect screen{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
    EXPECT_EQ(whole_output(desktop), (PictureArea{0, 0, screen.w, screen.h}));
    show_white(desktop);
    expect_picture_at(desktop, picture_area(screen.w, screen.h, 320, 240));

    desktop.open_display(320, 240, false);
    EXPECT_EQ(whole_output(desktop), (PictureArea{0, 0, 640, 480}));
    show_white(desktop);
    expect_picture_at(desktop, {0, 0, 640, 480});
}

}  // namespace
}  // namespace zolp
