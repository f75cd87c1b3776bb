// Language: the three languages of the game. The player record keeps the
// value's name ("English", "TraditionalChinese", "SimplifiedChinese"), and
// language switches and outline marks are indexed by the value.
#pragma once

#include <optional>
#include <string_view>

enum class Language : int { English = 0, TraditionalChinese = 1, SimplifiedChinese = 2 };

// The value's name; "" for a number outside the enum.
std::string_view LanguageName(Language language);

// The language of that exact name, or nothing.
std::optional<Language> LanguageFromName(std::string_view name);
