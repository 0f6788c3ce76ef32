// The host of every test that does not run the real front end. It only takes notes.
#pragma once

#include "core/outcome.h"

#include <functional>
#include <map>
#include <string>

namespace corvinta::test {

struct Host {
    Outcome outcome = Outcome::playing;  ///< The last one reported.
    bool timer_active = false;
    std::map<std::string, std::string, std::less<>> environment;
};

/// Tests may read it, change it and reset it.
Host& the_host();

}  // namespace corvinta::test
