#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <filesystem>
#include <span>

// Both writers make an 8-bit RGBA file, and throw std::runtime_error if they cannot.
namespace corvinta::tools {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// An opaque pixel of the screen.
Rgba rgba_of(platform::Pixel pixel);

/// `pixels` holds whole rows of `width`, from the top.
void write_png(const std::filesystem::path& path, std::span<const Rgba> pixels, int width);

/// A screenshot.
void write_png(const std::filesystem::path& path, platform::Frame frame);

}  // namespace corvinta::tools
