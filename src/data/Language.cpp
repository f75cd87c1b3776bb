/*
 * Converts between languages and the names the record keeps, both ways through one table.
 */
#include "data/Language.h"

#include <array>

namespace {
// Order follows the enum: index 1 must stay TraditionalChinese, whose value is 1.
constexpr std::array<std::string_view, 3> kNames = {"English", "TraditionalChinese", "SimplifiedChinese"};
}

std::string_view LanguageName(Language language) {
    auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<Language> LanguageFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Language>(i);
    return std::nullopt;
}
