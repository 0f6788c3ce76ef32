#pragma once

#include "tools/artwork/parts/picture.h"

namespace corvinta::artwork {

/// A typical position of the game at this place in the game list, drawn by the game itself.
Picture board_of(int game);

}  // namespace corvinta::artwork
