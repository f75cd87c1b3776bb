// Terms: every text a player sees, looked up by key in the current language.
// They are read from the UTF-8 tables "Localization/*.tsv" of the content
// folder. A table's first line (blank lines and lines starting with "#" are
// skipped) is its header: "Key" and the language names "English",
// "TraditionalChinese", "SimplifiedChinese", in any order, tab-separated;
// other columns are ignored. In a cell, "\n" is a line break and "\\" a
// backslash. Main thread only.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tw {

class Terms {
public:
    // Replaces the loaded terms with those of every table under content
    // "Localization/", in path order; keeps the language. Every problem (an
    // unreadable table, a missing column, a duplicate key, a short line) is
    // logged naming the file, line and key, and loading goes on. True when
    // there was no problem.
    static bool LoadAll();
    // Adds the terms of one table's text; `fileName` names it in errors. A
    // key already loaded keeps its first texts. True when there was no problem.
    static bool LoadFromText(std::string_view fileName, std::string_view text);
    // Forgets every term and reported miss; the language goes back to English.
    static void Clear();

    // Switches to "English", "TraditionalChinese" or "SimplifiedChinese";
    // any other name is logged and changes nothing.
    static bool SetLanguage(std::string_view name);
    // The current language's name; "English" until set.
    static const std::string& LanguageName();

    // The term's text in the current language. A missing term or an empty
    // cell shows the key itself and logs one error per key and language.
    static std::string Get(std::string_view key);
    // Whether the term has a text in the current language.
    static bool Has(std::string_view key);
    // Whether the term has a text in the language of that name.
    static bool HasIn(std::string_view key, std::string_view language);
    // Get(key) with {0}, {1}, ... replaced by the arguments; a placeholder
    // without an argument stays as written.
    static std::string Format(std::string_view key, std::initializer_list<std::string_view> args);

    // Counts every change that can alter a looked-up text (a language
    // switch, a load, a clear), so shown texts know when to look again.
    static unsigned Version();
};

}  // namespace tw
