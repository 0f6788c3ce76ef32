// How a game says that it is over.
#pragma once

namespace corvinta {

enum class Outcome { playing, solved, lost };

/// Either may be called any number of times for one game.
void endGame();
void endGameLost();

/// Calls whichever of the two stands for `outcome`, if any.
void report_outcome(Outcome outcome);

/// While one lives, moves are only being tried out: what they report goes to it and not to the host.
class Rehearsal {
public:
    Rehearsal();
    ~Rehearsal();
    Rehearsal(const Rehearsal&) = delete;
    Rehearsal& operator=(const Rehearsal&) = delete;

    /// The last outcome reported.
    [[nodiscard]] Outcome outcome() const { return outcome_; }

private:
    Outcome outcome_ = Outcome::playing;
    Outcome* outer_;
};

}  // namespace corvinta
