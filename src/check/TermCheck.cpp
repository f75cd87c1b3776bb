/*
 * Looks a term up in three languages and adds one line for each key that lacks a text.
 */
#include "check/TermCheck.h"

#include "platform/text/terms.h"

std::string MissingLanguages(const std::string& key) {
    std::string missing;
    for (const char* language : {"English", "TraditionalChinese", "SimplifiedChinese"})
        if (!tw::Terms::HasIn(key, language)) missing += missing.empty() ? language : std::string(", ") + language;
    return missing;
}

void TermCheck::Need(const std::string& file, const std::string& key, const std::string& why) {
    // The key is noted before the lookup, so later calls return here even if the file or reason
    // differs.
    if (!checked_.insert(key).second) return;
    const std::string missing = MissingLanguages(key);
    if (!missing.empty()) problems_.push_back(file + ": " + key + ": no term (" + why + ") in " + missing);
}
