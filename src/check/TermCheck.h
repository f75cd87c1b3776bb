// TermCheck: whether the terms that content needs have a text in all three
// languages, for the content checks.
#pragma once

#include <set>
#include <string>
#include <vector>

// The languages a term lacks, joined by ", " in the order English,
// TraditionalChinese, SimplifiedChinese; "" when it has all three.
std::string MissingLanguages(const std::string& key);

// Reports each needed term once, the first time it is found missing:
// "<file>: <key>: no term (<why>) in <languages>".
class TermCheck {
public:
    explicit TermCheck(std::vector<std::string>& problems) : problems_(problems) {}
    // A term `key` that `file` needs, for the reason `why`.
    void Need(const std::string& file, const std::string& key, const std::string& why);

private:
    std::vector<std::string>& problems_;
    std::set<std::string> checked_;
};
