/*
 * Builds one report string, prints it to stderr before passing it to the host's message box, then
 * aborts, so control never returns to the failed check.
 */
#include "core/assert.h"

#include "core/host.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace corvinta {

void assertion_failed(const char* condition, const char* file, int line) {
    const std::string report = fmt::format("Assertion failed: {}, at {} : {}", condition, file, line);
    fmt::print(stderr, "{}\n", report);
    host::message_box(report, "Failed assertion");
    std::abort();
}

}  // namespace corvinta
