#pragma once

#include "platform/platform.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace corvinta::platform {

/// Why the window cannot be shown, as one line for the user.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Opens a window that shows the screen at a whole multiple of its size. The left mouse button or a finger is
/// the pointer. Throws DisplayError if there is no display.
[[nodiscard]] std::unique_ptr<Platform> open_window(const std::string& title);

}  // namespace corvinta::platform
