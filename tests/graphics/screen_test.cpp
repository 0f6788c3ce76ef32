/*
 * Runs a Screen on a scripted platform, whose clock and stylus events are set by the tests.
 * XF_Refresh is the heartbeat: it paints the layers and sprites, takes in stylus events, steps
 * animations and timers, and waits for the next time slot. Tests therefore queue events or change
 * the screen first, refresh next, and only then look at the frame, the stylus state or the clock.
 */
#include "graphics/screen.h"
#include "platform/scripted.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace corvinta::graphics {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Frames of one colour each: 1, 2, 3 and so on.
SpriteImage numbered_frames(int width, int height, int count) {
    Image image(width, height * count);
    // The frames are stacked downwards, and frame 0 has colour 1, because 0 is what an empty
    // screen shows.
    for (int frame = 0; frame < count; ++frame)
        image.fill({0, frame * height, width, height}, static_cast<Pixel>(frame + 1));
    return std::make_shared<const Image>(image);
}

class ScreenTest : public testing::Test {
protected:
    // Refreshes first, so changes made since the last frame are included. A length beyond one row
    // runs on into the next rows; with the frame's extent it yields the whole picture.
    std::vector<Pixel> top_row(int length) {
        screen.XF_Refresh();
        return {platform.frame().begin(), platform.frame().begin() + length};
    }

    std::vector<std::string> stylus_over(int frames) {
        std::vector<std::string> states;
        for (int i = 0; i < frames; ++i) {
            screen.XF_Refresh();
            const StylusState& s = screen.Stylus;
            states.push_back(fmt::format("{}{}{}{},{}", s.newpress ? "new " : "", s.held ? "held " : "",
                                         s.released ? "released " : "", s.x, s.y));
        }
        return states;
    }

    // The platform must be declared before the screen, which is built on it: members are
    // constructed in this order and destroyed in reverse.
    platform::ScriptedPlatform platform;
    Screen screen{platform};
};

TEST_F(ScreenTest, LowerNumbersAreInFrontAndSpritesInFrontOfLayers) {
    Image bitmap(4, 1);
    bitmap.fill(bitmap.bounds(), 40);
    screen.XF_BgLoadBitmapEx(4, bitmap);
    screen.XF_LoadVectoBg(1);
    screen.XF_VectoAddLine(1, {0, 0}, {2, 0}, 10);
    const SpriteImage frames = numbered_frames(2, 1, 2);
    // Positions are centres, so this sprite covers x = -1 and 0 and the next one 0 and 1. At x = 0
    // the lower number wins; the line shows at 2 and the bitmap at 3.
    screen.XF_CreateSprite(150, frames, 2, 1, {0, 0});
    screen.XF_CreateSprite(4095, frames, 2, 1, {1, 0}).frame = 1;
    EXPECT_THAT(top_row(5), ElementsAre(1, 2, 10, 40, 0));

    screen.xf_sprites[150].active = false;
    screen.XF_BgDelete(4);
    EXPECT_THAT(top_row(5), ElementsAre(2, 2, 10, 0, 0));

    // The picture has only frames 0 and 1, so frame 2 paints nothing and the line shows through.
    screen.xf_sprites[4095].frame = 2;
    EXPECT_THAT(top_row(5), ElementsAre(10, 10, 10, 0, 0));
}

TEST_F(ScreenTest, TextIsCutToItsLetterLimitAndGoesOnReset) {
    const auto picture = [&] { return top_row(platform::Frame::extent); };
    const auto blank = picture();
    screen.XF_LoadTextBg(2);
    // The layer is read from xf_textinfo, which XF_LoadTextBg must have pointed at layer 2;
    // otherwise the reset below would not clear this text.
    screen.XF_CreateTextEx(screen.xf_textinfo.layer, 255, {0, 0}, {99, 99}, "abc", 0xFFFF, 2, 100);
    const auto abc = picture();
    EXPECT_NE(abc, blank);
    screen.XF_CreateTextEx(2, 255, {0, 0}, {99, 99}, "abcdef", 0xFFFF, 2, 3);
    EXPECT_EQ(picture(), abc);
    screen.XF_ResetTextBg(2);
    EXPECT_EQ(picture(), blank);
}

TEST_F(ScreenTest, AnUnchangedFrameIsNotPresentedAgain) {
    VectorLayer& layer = screen.XF_LoadVectoBg(1);
    stylus_over(3);
    EXPECT_EQ(platform.frames_presented(), 1);
    // Only the last pixel in the bottom right corner changes, and that alone must cause one new
    // presentation.
    layer.draw_rect({239, 319, 1, 1}, 1);
    stylus_over(3);
    EXPECT_EQ(platform.frames_presented(), 2);
}

TEST_F(ScreenTest, ASpriteIsTouchedWhereTheStylusLastWas) {
    screen.XF_CreateSprite(5, numbered_frames(83, 27, 1), 83, 27, {194, 305});
    const auto touched_at = [&](int x, int y) {
        platform.tap(x, y);
        stylus_over(3);
        return screen.XF_SpriteTouched(5);
    };
    EXPECT_FALSE(touched_at(152, 292) || touched_at(153, 291) || touched_at(236, 318) ||
                 touched_at(235, 319));
    // With its centre at {194, 305}, an 83 x 27 sprite starts at 194 - 41 = 153 and 305 - 13 =
    // 292, and ends at 235 and 318, both included.
    EXPECT_TRUE(touched_at(153, 292) && touched_at(235, 318));
    screen.xf_sprites[5].active = false;
    EXPECT_FALSE(screen.XF_SpriteTouched(5));
}

TEST_F(ScreenTest, AnimationsRunAtTheirSpeedAndStopAfterTheirRepeats) {
    const auto frames_shown = [&](bool ping_pong, int repeats) {
        const Sprite& sprite = screen.XF_CreateSprite(0, numbered_frames(1, 1, 4), 1, 1, {});
        screen.XF_StartSpriteAnimEx(0, 1, 3, 40, ping_pong, repeats);
        std::string shown;
        for (int i = 0; i < 8; ++i, screen.XF_Refresh())
            shown += std::to_string(sprite.frame);
        return shown;
    };
    // At speed 40 a step takes 25 ms, one refresh. A plain animation stops on its last frame,
    // while one that goes back and forth ends on its first.
    EXPECT_EQ(frames_shown(false, Animation::FOR_EVER), "12312312");
    EXPECT_EQ(frames_shown(false, 2), "12312333");
    EXPECT_EQ(frames_shown(true, 1), "12321111");
}

TEST_F(ScreenTest, TheStylusFollowsADragAndStaysOnTheScreen) {
    platform.move(1, 1).wait().press(5, 6).wait(2).move(7, 8).move(-20, 999).wait().release(-20, 999).move(3,
                                                                                                           3);
    // Movement with the stylus up is ignored, so it starts at mid-screen and stays at 0,319 after
    // the release. The two moves within one frame merge, and -20,999 is clamped to the screen.
    EXPECT_THAT(stylus_over(6),
                ElementsAre("120,160", "new held 5,6", "held 5,6", "held 0,319", "released 0,319", "0,319"));
}

TEST_F(ScreenTest, ClicksAndDragsShorterThanAFrameAreAllSeen) {
    platform.press(1, 2).release(1, 2).move(9, 9).press(3, 4).move(5, 5).release(6, 7);
    // Events that arrive together are spread over frames so that no press or release is lost. The
    // drag also gets a held frame at its end point, 6,7, before the release.
    EXPECT_THAT(stylus_over(6), ElementsAre("new held 1,2", "released 1,2", "new held 3,4", "held 6,7",
                                            "released 6,7", "6,7"));
}

TEST_F(ScreenTest, ClosingDoesNotWaitBehindClicks) {
    platform.wait().press(1, 2).release(1, 2).close();
    screen.XF_Refresh();
    EXPECT_FALSE(screen.closed());
    screen.XF_Refresh();
    EXPECT_TRUE(screen.closed());
}

TEST_F(ScreenTest, FramesKeepToTheirSlotsAndTimersToTheClock) {
    platform.advance(1010ms);
    screen.xf_timeron[0] = true;
    screen.XF_Refresh();
    // Slots are 25 ms apart, so a refresh at 1010 waits until 1025 and the timer gains 15.
    EXPECT_EQ(platform.now(), 1025ms);
    EXPECT_EQ(screen.XF_Timer[0], 15u) << "work done before a timer starts is not counted";

    platform.advance(60ms);
    stylus_over(2);
    // The clock stands at 1085, so the refreshes end at 1100 and 1125. The slow frame does not
    // shift the slots, and the timer gains the full 100 ms.
    EXPECT_EQ(platform.now(), 1125ms);
    EXPECT_EQ(screen.XF_Timer[0], 115u);

    screen.xf_timeron[0] = false;
    screen.XF_Refresh();
    EXPECT_EQ(screen.XF_Timer[0], 115u);
    EXPECT_EQ(screen.XF_Timer[15], 0u);
}

}  // namespace
}  // namespace corvinta::graphics
