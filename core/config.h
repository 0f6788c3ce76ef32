// Settings in the form in which a front end shows and edits them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvinta {

enum ConfigType { CONFIG_TEXT, CONFIG_CHOICES, CONFIG_ONOFF };

struct ConfigItem {
    std::string_view label;
    ConfigType type = CONFIG_TEXT;

    /// The editable text, or the choices, each after a separator: ":Easy:Tricky:Hard".
    std::string text_value;

    /// The index of the choice, or 1 for on and 0 for off.
    int int_value = 0;

    [[nodiscard]] int as_int() const;
    [[nodiscard]] float as_real() const;
    [[nodiscard]] bool is_on() const { return int_value != 0; }

    friend bool operator==(const ConfigItem&, const ConfigItem&) = default;
};

using Config = std::vector<ConfigItem>;

ConfigItem config_text(std::string_view label, std::string_view text);
ConfigItem config_int(std::string_view label, int value);
ConfigItem config_real(std::string_view label, float value);
ConfigItem config_choices(std::string_view label, std::string_view choices, int chosen);
ConfigItem config_onoff(std::string_view label, bool on);

/// Whether `edited` still has the items of `original`, with every choice among those on offer.
bool config_fits(const Config& edited, const Config& original);

}  // namespace corvinta
