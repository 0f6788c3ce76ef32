/*
 * Routes a game's outcome to the innermost living Rehearsal, or to the host when there is none.
 * Rehearsals form a chain, each holding the one it displaced.
 */
#include "core/outcome.h"

#include "core/host.h"

#include <utility>

namespace corvinta {
namespace {

/// Where the innermost Rehearsal keeps its outcome.
Outcome* rehearsed = nullptr;

}  // namespace

Rehearsal::Rehearsal() : outer_(std::exchange(rehearsed, &outcome_)) {}

// Rehearsals have to end in the reverse order of their start, or `rehearsed` would point at a dead
// one.
Rehearsal::~Rehearsal() {
    rehearsed = outer_;
}

void report_outcome(Outcome outcome) {
    if (outcome == Outcome::playing)
        return;
    if (rehearsed)
        *rehearsed = outcome;
    else if (outcome == Outcome::solved)
        host::endGame();
    else
        host::endGameLost();
}

void endGame() {
    report_outcome(Outcome::solved);
}

void endGameLost() {
    report_outcome(Outcome::lost);
}

}  // namespace corvinta
