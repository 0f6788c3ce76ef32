// The start of the process: a desktop window stands in for the handheld's screen.
#include "frontend/main.h"
#include "platform/sdl/window.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>

int main() try {
    const auto window = corvinta::platform::open_window("Corvinta");
    return corvinta::main(*window);
} catch (const std::exception& error) {
    fmt::print(stderr, "corvinta: {}\n", error.what());
    return EXIT_FAILURE;
}
