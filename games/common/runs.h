// Descriptions write a run of blank squares as letters: 'a' for one, up to 'z' for twenty-six.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvinta {

/// The number of squares that `c` stands for, if it is a run letter.
constexpr std::optional<int> run_length(char c) {
    return c >= 'a' && c <= 'z' ? std::optional(c - 'a' + 1) : std::nullopt;
}

/// Writes a description square by square.
class RunWriter {
public:
    void blank() { ++run_; }
    void clue(char symbol);

    /// A clue in decimal, kept apart from a number right before it by '_'.
    void number(int value);

    std::string finish();

private:
    void end_run();

    std::string text_;
    int run_ = 0;
};

}  // namespace corvinta
