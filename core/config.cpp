/*
 * Builds settings items from typed values and reads them back: numbers travel as text, choices and
 * switches as int_value. config_fits compares an edited list with the one on offer.
 */
#include "core/config.h"

#include "core/scanner.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {

int ConfigItem::as_int() const {
    return to_int(text_value);
}

float ConfigItem::as_real() const {
    return to_real(text_value);
}

ConfigItem config_text(std::string_view label, std::string_view text) {
    return {label, CONFIG_TEXT, std::string(text)};
}

ConfigItem config_int(std::string_view label, int value) {
    return config_text(label, std::to_string(value));
}

ConfigItem config_real(std::string_view label, float value) {
    // Keeps six significant digits, so a longer value does not come back exactly.
    return config_text(label, fmt::format("{:g}", value));
}

ConfigItem config_choices(std::string_view label, std::string_view choices, int chosen) {
    return {label, CONFIG_CHOICES, std::string(choices), chosen};
}

ConfigItem config_onoff(std::string_view label, bool on) {
    return {label, CONFIG_ONOFF, "", on ? 1 : 0};
}

bool config_fits(const Config& edited, const Config& original) {
    // Lists of different lengths never match. Labels are not compared.
    return std::ranges::equal(edited, original, [](const ConfigItem& item, const ConfigItem& offer) {
        if (item.type != offer.type)
            return false;
        const std::string& choices = offer.text_value;
        // The first character is the separator and each choice follows one, so ":Easy:Tricky:Hard"
        // counts three and allows 0 to 2.
        return item.type != CONFIG_CHOICES ||
               (item.int_value >= 0 && item.int_value < std::ranges::count(choices, choices[0]));
    });
}

}  // namespace corvinta
