#pragma once

#include "platform/platform.h"

namespace corvinta {

/// Runs the menu, the options screen and then one game, until the player quits. Gives the exit code.
int main(platform::Platform& platform);

}  // namespace corvinta
