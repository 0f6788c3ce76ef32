/*
 * Runs a layered screen one frame at a time, with XF_Refresh as its heartbeat. Between refreshes
 * the program changes layers, sprites and timer switches, and the next refresh composes them into
 * `frame_` and presents the result if it differs from `shown_`. It then sleeps until its time
 * slot, moves timers and animations on, and last of all turns the queued events into a new
 * `Stylus`.
 */
#include "graphics/screen.h"

#include <algorithm>
#include <utility>

namespace corvinta::graphics {
namespace {

// Maps 0 to FULL_OPACITY onto 0 to OPAQUE, rounding down: 16 gives half of OPAQUE. Values beyond
// either end are clamped.
Alpha to_alpha(int opacity) {
    return static_cast<Alpha>(std::clamp(opacity, 0, Screen::FULL_OPACITY) * OPAQUE / Screen::FULL_OPACITY);
}

}  // namespace

// now() reads through `platform_`, so that member must stay declared ahead of `last_tick_`.
Screen::Screen(platform::Platform& platform)
    : platform_(&platform), slot_(platform.now()), last_tick_(now()) {}

void Screen::XF_BgLoadBitmapEx(int layer, Image image) {
    layers_.at(layer) = BitmapLayer{std::move(image)};
}

void Screen::XF_BgDelete(int layer) {
    layers_.at(layer) = NoLayer{};
}

void Screen::XF_LoadTextBg(int layer) {
    layers_.at(layer).emplace<TextLayer>();
    xf_textinfo.layer = layer;
}

void Screen::XF_ResetTextBg(int layer) {
    std::get<TextLayer>(layers_.at(layer)).clear();
}

void Screen::XF_CreateTextEx(int layer, int slot, Point top_left, Point bottom_right, std::string_view text,
                             Pixel colour, int font, std::size_t letter_limit) {
    // The limit counts chars and applies before wrapping, so it can end the text in mid-word. A
    // limit past the end keeps it all.
    std::get<TextLayer>(layers_.at(layer))
        .write(slot, top_left, bottom_right, text.substr(0, letter_limit), colour, font);
}

VectorLayer& Screen::XF_LoadVectoBg(int layer) {
    return layers_.at(layer).emplace<VectorLayer>();
}

VectorLayer& Screen::vector_layer(int layer) {
    return std::get<VectorLayer>(layers_.at(layer));
}

void Screen::XF_VectoAddLine(int layer, Point from, Point to, Pixel colour, int opacity) {
    vector_layer(layer).draw_line(from, to, colour, to_alpha(opacity));
}

void Screen::XF_VectoAddCircle(int layer, Point centre, int radius, Pixel outline, std::optional<Pixel> fill,
                               int opacity) {
    vector_layer(layer).draw_circle(centre, radius, fill, outline, to_alpha(opacity));
}

Sprite& Screen::XF_CreateSprite(int id, SpriteImage image, int frame_width, int frame_height, Point centre) {
    Sprite& sprite = xf_sprites.at(id);
    // Assigning a whole new Sprite also resets the fields not named here, so no earlier animation
    // runs on.
    sprite = {.image = std::move(image),
              .width = frame_width,
              .height = frame_height,
              .centre = centre,
              .active = true};
    return sprite;
}

void Screen::XF_StartSpriteAnimEx(int id, int first, int last, int speed, bool ping_pong, int repeats) {
    Sprite& sprite = xf_sprites.at(id);
    sprite.animation = {first, last, speed, ping_pong, repeats};
    sprite.frame = first;
    sprite.animated = true;
}

bool Screen::XF_SpriteTouched(int id) const {
    // The whole visible box counts, transparent pixels included.
    return xf_sprites.at(id).box().contains({Stylus.x, Stylus.y});
}

void Screen::XF_Refresh() {
    const auto began = now();
    show(compose());
    wait_for_next_slot();
    advance_time(began);
    read_events();
}

platform::Frame Screen::compose() {
    frame_.fill(SCREEN_BOX, to_pixel({0, 0, 0}));
    const auto paint = [this](const auto& item) { item.paint_on(frame_); };
    // Walking backwards paints the highest number first and leaves layer 0 on top.
    std::for_each(layers_.crbegin(), layers_.crend(), [&](const Layer& layer) { std::visit(paint, layer); });
    std::for_each(xf_sprites.crbegin(), xf_sprites.crend(), [&](const Sprite& sprite) {
        if (sprite.active)
            paint(sprite);
    });
    return platform::Frame(frame_.pixels());
}

// Presenting costs far more than composing, and most frames are the same as the one before.
void Screen::show(platform::Frame frame) {
    // `shown_` starts empty, so the lengths differ and the first frame is presented even if it is
    // all black.
    if (std::equal(frame.begin(), frame.end(), shown_.cbegin(), shown_.cend()))
        return;
    shown_.assign(frame.begin(), frame.end());
    platform_->present(frame);
}

// Slots that a long computation has overrun are given up, not caught up with.
void Screen::wait_for_next_slot() {
    // Slots stay on a 25 ms grid. From a slot at 100 ms, a frame ready at 110 waits for 125, and
    // one ready at 160 skips to 175.
    slot_ += FRAME_TIME * ((platform_->now() - slot_) / FRAME_TIME + 1);
    platform_->sleep_until(slot_);
}

void Screen::advance_time(std::chrono::milliseconds refresh_began) {
    const auto tick = now();
    const auto since = [tick](auto then) { return static_cast<std::uint32_t>((tick - then).count()); };

    // With the last tick at 1000, this refresh begun at 1400 and the tick now 1425, a running
    // timer gains 425 and a newly enabled one 25.
    for (int i = 0; i < TIMER_COUNT; ++i)
        if (xf_timeron[i])
            XF_Timer[i] += since(was_counting_[i] ? last_tick_ : refresh_began);
    for (Sprite& sprite : xf_sprites)
        if (sprite.active && sprite.animated)
            sprite.animate(since(last_tick_));
    was_counting_ = xf_timeron;
    last_tick_ = tick;
}

void Screen::read_events() {
    while (const auto event = platform_->poll()) {
        if (event->kind == platform::Event::Kind::close)
            closed_ = true;
        else
            tracker_.add(*event);
    }
    // Called even when no event came, because this is what ends `newpress` and `released` after
    // one frame.
    Stylus = tracker_.advance();
}

// The readings are rounded and not their differences, so that the timers do not drift.
std::chrono::milliseconds Screen::now() const {
    // Readings at 0, 1.6 and 3.2 ms become 0, 1 and 3, which adds up to 3; rounding each
    // difference down would give only 2.
    return std::chrono::floor<std::chrono::milliseconds>(platform_->now());
}

}  // namespace corvinta::graphics
