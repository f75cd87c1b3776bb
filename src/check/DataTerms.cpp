/*
 * Parses a content file and walks its JSON recursively, appending the term of each Localize object
 * to one list shared by the whole walk, so a term named twice is listed twice.
 */
#include "check/DataTerms.h"

#include "platform/io/files.h"
#include "platform/io/json.h"

namespace {

void CollectLocalizeTerms(const tw::Json& value, std::vector<std::string>& terms) {
    if (value.is_object()) {
        auto type = value.find("type");
        auto term = value.find("term");
        if (type != value.end() && *type == "Localize" && term != value.end() && term->is_string())
            terms.push_back(term->get<std::string>());
        // Localize objects are descended into as well, so one nested inside another is still
        // found.
        for (const auto& member : value) CollectLocalizeTerms(member, terms);
    } else if (value.is_array()) {
        for (const auto& element : value) CollectLocalizeTerms(element, terms);
    }
}

}  // namespace

std::vector<std::string> LocalizeTermsOf(const std::string& file) {
    std::string text, error;
    tw::Json data;
    std::vector<std::string> terms;
    if (tw::Files::ReadContent(file, text) && tw::ParseJson(text, data, error)) CollectLocalizeTerms(data, terms);
    return terms;
}
