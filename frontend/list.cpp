#include "frontend/list.h"

namespace corvinta {

// A game that is not built yet has no address.
[[gnu::weak]] extern const GameDescriptor bridges;
[[gnu::weak]] extern const GameDescriptor zavidade;
[[gnu::weak]] extern const GameDescriptor lightup;
[[gnu::weak]] extern const GameDescriptor mines;
[[gnu::weak]] extern const GameDescriptor pattern;
[[gnu::weak]] extern const GameDescriptor tents;
[[gnu::weak]] extern const GameDescriptor net;
[[gnu::weak]] extern const GameDescriptor untangle;
[[gnu::weak]] extern const GameDescriptor solo;
[[gnu::weak]] extern const GameDescriptor galaxies;
[[gnu::weak]] extern const GameDescriptor zavod;
[[gnu::weak]] extern const GameDescriptor guess;
[[gnu::weak]] extern const GameDescriptor blackbox;
[[gnu::weak]] extern const GameDescriptor map;
[[gnu::weak]] extern const GameDescriptor filling;
[[gnu::weak]] extern const GameDescriptor pegs;
[[gnu::weak]] extern const GameDescriptor slant;
[[gnu::weak]] extern const GameDescriptor unequal;
[[gnu::weak]] extern const GameDescriptor samegame;
[[gnu::weak]] extern const GameDescriptor rect;
[[gnu::weak]] extern const GameDescriptor flip;
[[gnu::weak]] extern const GameDescriptor fifteen;
[[gnu::weak]] extern const GameDescriptor vavedazi;
[[gnu::weak]] extern const GameDescriptor sixteen;
[[gnu::weak]] extern const GameDescriptor inertia;
[[gnu::weak]] extern const GameDescriptor twiddle;
[[gnu::weak]] extern const GameDescriptor cube;

const std::array<const GameDescriptor*, gamecount> gamelist{
    &bridges,  &zavidade, &lightup, &mines,    &pattern,  &tents,   &net,     &untangle, &solo,
    &galaxies, &zavod,    &guess,   &blackbox, &map,      &filling, &pegs,    &slant,    &unequal,
    &samegame, &rect,     &flip,    &fifteen,  &vavedazi, &sixteen, &inertia, &twiddle,  &cube,
};

}  // namespace corvinta
