/*
 * Stands in for the front end by writing what the core reports into one shared record, which tests
 * read back and reset.
 */
#include "tests/host/test_host.h"

#include "core/host.h"

#include <fmt/core.h>

namespace corvinta {

test::Host& test::the_host() {
    // Built on the first call, so it is ready whichever test asks first.
    static Host host;
    return host;
}

namespace host {

int currentGameID = 0;

void endGame() {
    test::the_host().outcome = Outcome::solved;
}

void endGameLost() {
    test::the_host().outcome = Outcome::lost;
}

Rgb frontend_default_colour(Frontend* /*fe*/) {
    return RGB_WHITE;
}

// The same bytes on each call, so whatever is seeded from them repeats.
std::vector<std::uint8_t> get_random_seed() {
    return {1, 2, 3, 4};
}

std::optional<std::string> getenv(std::string_view name) {
    const auto& environment = test::the_host().environment;
    const auto found = environment.find(name);
    // An absent name gives nullopt, while a name stored with no text gives an empty string.
    return found == environment.end() ? std::nullopt : std::optional(found->second);
}

void activate_timer(Frontend* /*fe*/) {
    test::the_host().timer_active = true;
}

void deactivate_timer(Frontend* /*fe*/) {
    test::the_host().timer_active = false;
}

void fatal(std::string_view message) {
    fmt::print(stderr, "{}\n", message);
}

void message_box(const std::string& /*title*/, const std::string& /*text*/) {}

}  // namespace host
}  // namespace corvinta
