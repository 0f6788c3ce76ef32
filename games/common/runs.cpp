/*
 * Counts blanks and turns them into letters only when a clue or the end of the description
 * follows.
 */
#include "games/common/runs.h"

#include "core/numeric.h"
#include "core/scanner.h"

#include <algorithm>
#include <utility>

namespace corvinta {

void RunWriter::end_run() {
    constexpr int LONGEST = 26;
    // A run of 30 becomes "zd", for 26 and 4.
    while (run_ > 0) {
        const int length = std::min(run_, LONGEST);
        text_ += nth_char('a', length - 1);
        run_ -= length;
    }
}

void RunWriter::clue(char symbol) {
    end_run();
    text_ += symbol;
}

void RunWriter::number(int value) {
    end_run();
    if (!text_.empty() && is_digit(text_.back()))
        text_ += '_';
    text_ += std::to_string(value);
}

std::string RunWriter::finish() {
    end_run();
    // This gives the text away, so it comes last.
    return std::move(text_);
}

}  // namespace corvinta
