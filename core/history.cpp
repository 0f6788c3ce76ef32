/*
 * Keeps a bounded window of positions: appending discards what could be redone and, when the
 * window is full, moves its oldest step into the past, which still leads from the first position
 * to the oldest entry.
 */
#include "core/history.h"

#include <algorithm>

namespace corvinta {

// The argument has been moved from by the time states_ is built, so first_ must be declared before
// it.
History::History(GameState first) : first_(std::move(first)), states_{{{}, first_}} {}

void History::go_to(int statepos) {
    CORVINTA_ASSERT(statepos >= 1 && statepos <= nstates());
    statepos_ = statepos;
}

void History::append(HistoryEntry entry) {
    states_.resize(statepos_);
    if (nstates() == CAPACITY)
        drop_oldest();
    states_.push_back(std::move(entry));
    statepos_ = nstates();
}

void History::drop_oldest() {
    CORVINTA_ASSERT(can_undo());
    states_.pop_front();
    --statepos_;

    // The new front's own step completes the way to it.
    const Step& step = states_.front();
    if (step.movetype == MoveType::RESTART)
        past_.clear();  // Nothing before a restart has any bearing on what follows.
    past_.push_back(step);
}

void History::redirect_restarts(std::string_view from, std::string_view to) {
    const auto redirect = [&](Step& step) {
        if (step.movetype == MoveType::RESTART && step.move == from)
            step.move = to;
    };
    std::ranges::for_each(past_, redirect);
    std::ranges::for_each(states_, redirect);
}

}  // namespace corvinta
