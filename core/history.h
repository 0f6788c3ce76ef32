#pragma once

#include "core/descriptor.h"
#include "core/numeric.h"

#include <deque>
#include <string>
#include <vector>

namespace corvinta {

enum class MoveType { NEWGAME, MOVE, SOLVE, RESTART };

struct Step {
    MoveType movetype = MoveType::NEWGAME;
    std::string move;  ///< For a restart, the description restarted from.
};

struct HistoryEntry : Step {
    GameState state;  ///< The position that the step led to.
};

/// The positions of one game, for undo and redo. Only the latest are kept, but the way to them from the
/// puzzle as set is never lost: a save file has nothing else to rebuild them from.
class History {
public:
    /// The current position and 30 steps of undo.
    static constexpr int CAPACITY = 31;

    explicit History(GameState first);

    [[nodiscard]] const GameState& first() const { return first_; }
    [[nodiscard]] const GameState& current() const { return states_[statepos_ - 1].state; }
    [[nodiscard]] const std::deque<HistoryEntry>& states() const { return states_; }
    [[nodiscard]] int nstates() const { return isize(states_); }

    /// The current entry, counted from 1.
    [[nodiscard]] int statepos() const { return statepos_; }

    /// The steps that lead from first() to the oldest entry.
    [[nodiscard]] const std::vector<Step>& past() const { return past_; }

    [[nodiscard]] bool can_undo() const { return statepos_ > 1; }
    [[nodiscard]] bool can_redo() const { return statepos_ < nstates(); }
    [[nodiscard]] bool at_first() const { return !can_undo() && past_.empty(); }

    /// The entry that an undo would leave, or a redo reach.
    [[nodiscard]] const HistoryEntry& entry_to_undo() const { return states_[statepos_ - 1]; }
    [[nodiscard]] const HistoryEntry& entry_to_redo() const { return states_[statepos_]; }

    void go_to(int statepos);

    /// Drops the redo steps, and the oldest entry if there is no room.
    void append(HistoryEntry entry);

    /// Moves the oldest step out of undo's reach.
    void drop_oldest();

    /// Has the restarts from one description start from another.
    void redirect_restarts(std::string_view from, std::string_view to);

private:
    GameState first_;
    std::vector<Step> past_;
    std::deque<HistoryEntry> states_;
    int statepos_ = 1;
};

}  // namespace corvinta
