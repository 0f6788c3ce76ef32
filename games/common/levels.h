#pragma once

#include "core/config.h"
#include "core/numeric.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace corvinta {

struct Level {
    char letter;  ///< In parameter strings.
    std::string_view name;
};

/// The letters and names of a game's difficulties or variants, in the order of their enumeration:
///     constexpr Levels<Difficulty, 2> LEVELS{{{{'e', "Easy"}, {'h', "Hard"}}}};
template <Enum E, int N>
struct Levels {
    std::array<Level, N> levels;

    [[nodiscard]] constexpr char letter(E level) const { return levels.at(to_index(level)).letter; }
    [[nodiscard]] constexpr std::string_view name(E level) const { return levels.at(to_index(level)).name; }

    [[nodiscard]] constexpr std::optional<E> from_letter(char letter) const {
        for (int i = 0; i < N; ++i)
            if (levels[i].letter == letter)
                return from_index<E>(i);
        return std::nullopt;
    }

    [[nodiscard]] ConfigItem to_config(std::string_view label, E chosen) const {
        std::string choices;
        for (const Level& level : levels)
            choices.append(":").append(level.name);
        return config_choices(label, choices, to_index(chosen));
    }

    /// The mid-end has seen to it that the choice is one of those offered.
    [[nodiscard]] constexpr E from_config(const ConfigItem& item) const {
        return from_index<E>(item.int_value);
    }
};

}  // namespace corvinta
