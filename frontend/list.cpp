/*
 * Ties each game index to the descriptor by which the frontend starts that game and learns whether
 * it is timed.
 */
#include "frontend/list.h"

#include "games/blackbox/blackbox.h"
#include "games/bridges/bridges.h"
#include "games/cube/cube.h"
#include "games/fifteen/fifteen.h"
#include "games/filling/filling.h"
#include "games/flip/flip.h"
#include "games/galaxies/galaxies.h"
#include "games/guess/guess.h"
#include "games/inertia/inertia.h"
#include "games/lightup/lightup.h"
#include "games/map/map.h"
#include "games/mines/mines.h"
#include "games/net/net.h"
#include "games/pattern/pattern.h"
#include "games/pegs/pegs.h"
#include "games/rect/rect.h"
#include "games/samegame/samegame.h"
#include "games/sixteen/sixteen.h"
#include "games/slant/slant.h"
#include "games/solo/solo.h"
#include "games/tents/tents.h"
#include "games/twiddle/twiddle.h"
#include "games/unequal/unequal.h"
#include "games/untangle/untangle.h"
#include "games/vavedazi/vavedazi.h"
#include "games/zavidade/zavidade.h"
#include "games/zavod/zavod.h"

namespace corvinta {

// The order must match GameIndex entry for entry, as the lookup is by position alone: `fifteen`
// stands at 21, the value of GAME_FIFTEEN. An entry too many does not compile, but one too few
// does: those after the gap move down and the last pointer is null.
const std::array<const GameDescriptor*, gamecount> gamelist{
    &bridges,  &zavidade, &lightup, &mines,    &pattern,  &tents,   &net,     &untangle, &solo,
    &galaxies, &zavod,    &guess,   &blackbox, &map,      &filling, &pegs,    &slant,    &unequal,
    &samegame, &rect,     &flip,    &fifteen,  &vavedazi, &sixteen, &inertia, &twiddle,  &cube,
};

}  // namespace corvinta
