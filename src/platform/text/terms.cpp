/*
 * Keeps every term's texts in one table shared by the whole program and answers lookups in the
 * current language. LoadAll empties the table and feeds each .tsv file to LoadFromText, whose
 * TableReader adds rows to what is already there, so the first use of a key wins across files too.
 * Loads, Clear and a real language change raise `version`, which lets users of the texts notice by
 * comparing numbers. A lookup that finds nothing falls back to the key itself.
 */
#include "platform/text/terms.h"

#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/files.h"

namespace tw {

namespace {

constexpr size_t kLanguageCount = 3;
// The position of a name here is the language's index everywhere else: in Term::texts,
// Columns::language and `language`.
const std::array<std::string, kLanguageCount> kLanguageNames = {"English", "TraditionalChinese",
                                                                "SimplifiedChinese"};

struct Term {
    std::array<std::string, kLanguageCount> texts;
    std::string origin;  // "file:line", for the duplicate report
};

// std::less<> lets find take a string_view without building a string for it.
std::map<std::string, Term, std::less<>> terms;
// Key and language index together, so a miss is logged once per language rather than at each
// lookup.
std::set<std::pair<std::string, size_t>> reportedMisses;
size_t language = 0;
unsigned version = 0;  // see Terms::Version

std::optional<size_t> LanguageIndex(std::string_view name) {
    for (size_t i = 0; i < kLanguageCount; ++i)
        if (kLanguageNames[i] == name) return i;
    return std::nullopt;
}

// The text of `key` in language `index`, or null when it has none.
const std::string* Lookup(std::string_view key, size_t index) {
    auto it = terms.find(key);
    // An empty cell counts as missing, so an untranslated term is reported instead of showing as
    // blank.
    if (it == terms.end() || it->second.texts[index].empty()) return nullptr;
    return &it->second.texts[index];
}

// ---- reading a table ----

// Where each column of a table is; -1 when the header lacks it.
struct Columns {
    int key = -1;
    std::array<int, kLanguageCount> language{-1, -1, -1};
    // One past the last recognised column: the header Key, Note, English gives 3, while Key,
    // English, Note gives 2, as nothing reads the note.
    size_t width = 0;  // cells a full line needs
};

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    for (size_t start = 0;;) {
        size_t tab = line.find('\t', start);
        // On the last cell `tab` is npos, and substr cuts the oversized length down to the rest of
        // the line. A trailing tab therefore yields one more, empty cell.
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

bool IsSkipped(std::string_view line) {
    return line.starts_with('#') || line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string Unescape(std::string_view cell) {
    std::string text;
    text.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        char next = i + 1 < cell.size() ? cell[i + 1] : '\0';
        if (cell[i] == '\\' && (next == 'n' || next == '\\')) {
            text += next == 'n' ? '\n' : '\\';
            ++i;
        } else {
            text += cell[i];
        }
    }
    return text;
}

// Reads one table: the first line that is not skipped must be the header, and later ones are
// terms. Problems are logged and make Read return false, but only a header without a Key column
// stops the reading, so a false result may still have added terms.
class TableReader {
public:
    explicit TableReader(std::string_view fileName) : file_(fileName) {}

    bool Read(std::string_view text) {
        // Drops the UTF-8 byte order mark, which would otherwise stick to the first header cell
        // and keep it from matching.
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        size_t lineNumber = 0;
        bool haveHeader = false;
        for (size_t start = 0; start < text.size();) {
            // A last line without a line feed ends at the end of the text; `start` then passes the
            // size and the loop stops.
            size_t end = std::min(text.find('\n', start), text.size());
            std::string_view line = text.substr(start, end - start);
            start = end + 1;
            // Counted before skipping, so reported numbers match the file with its comments and
            // blank lines.
            ++lineNumber;
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (IsSkipped(line)) continue;
            if (haveHeader) {
                AddTerm(lineNumber, SplitTabs(line));
            } else if (!ReadHeader(lineNumber, SplitTabs(line))) {
                return false;
            } else {
                haveHeader = true;
            }
        }
        if (!haveHeader) Problem(0, {}, "no header line");
        return clean_;
    }

private:
    bool ReadHeader(size_t lineNumber, const std::vector<std::string_view>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            int* column = cells[i] == "Key" ? &columns_.key : nullptr;
            if (auto index = LanguageIndex(cells[i])) column = &columns_.language[*index];
            if (!column) continue;
            // The first of two equal columns is kept. Columns with unknown names never get here
            // and are ignored.
            if (*column >= 0) Problem(lineNumber, {}, "column \"" + std::string(cells[i]) + "\" appears twice");
            else *column = static_cast<int>(i);
            columns_.width = std::max(columns_.width, i + 1);
        }
        if (columns_.key < 0) {
            Problem(lineNumber, {}, "the header has no \"Key\" column; the file is skipped");
            return false;
        }
        for (size_t i = 0; i < kLanguageCount; ++i)
            if (columns_.language[i] < 0)
                Problem(lineNumber, {}, "the header has no \"" + kLanguageNames[i] + "\" column");
        return true;
    }

    void AddTerm(size_t lineNumber, const std::vector<std::string_view>& cells) {
        std::string_view key = Cell(cells, columns_.key);
        if (key.empty()) return Problem(lineNumber, {}, "the line has no key");
        // Reported, but the term is still added; the cells it lacks become empty texts.
        if (cells.size() < columns_.width)
            Problem(lineNumber, key, "short line: " + std::to_string(cells.size()) + " cells, the header has " +
                                         std::to_string(columns_.width));
        std::string origin = file_ + ":" + std::to_string(lineNumber);
        // try_emplace leaves an existing entry untouched, so a duplicate changes nothing and
        // `origin` still names the first line.
        auto [it, added] = terms.try_emplace(std::string(key), Term{{}, origin});
        if (!added) return Problem(lineNumber, key, "duplicate key, first at " + it->second.origin + "; ignored");
        for (size_t i = 0; i < kLanguageCount; ++i) it->second.texts[i] = Unescape(Cell(cells, columns_.language[i]));
    }

    // Gives an empty cell both for a column the header lacks (-1) and for one beyond the end of a
    // short line.
    static std::string_view Cell(const std::vector<std::string_view>& cells, int column) {
        return column >= 0 && static_cast<size_t>(column) < cells.size() ? cells[column] : std::string_view{};
    }

    // Line number 0 stands for the table as a whole and leaves the number out of the message.
    void Problem(size_t lineNumber, std::string_view key, const std::string& what) {
        std::string where = lineNumber > 0 ? file_ + ":" + std::to_string(lineNumber) : file_;
        std::string term = key.empty() ? "" : " (key \"" + std::string(key) + "\")";
        Log::Error("terms " + where + term + ": " + what);
        clean_ = false;
    }

    std::string file_;
    Columns columns_;
    bool clean_ = true;
};

// ---- placeholders ----

// The argument number of a "{N}" starting at text[open], if it is one.
std::optional<size_t> PlaceholderAt(std::string_view text, size_t open, size_t& close) {
    close = text.find('}', open + 1);
    // No closing brace, or nothing between the braces.
    if (close == std::string_view::npos || close == open + 1) return std::nullopt;
    size_t number = 0;
    auto [end, error] = std::from_chars(text.data() + open + 1, text.data() + close, number);
    // The digits must fill the braces: "{1x}" stops early and "{-1}" fails, as does a number too
    // large for size_t, and all of them stay as text.
    if (error != std::errc() || end != text.data() + close) return std::nullopt;
    return number;
}

// With the arguments "3" and "5", "{0} of {1}" becomes "3 of 5", while "{2}" has no argument and
// is copied unchanged. Inserted arguments are not scanned again, so braces inside them are kept.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string filled;
    for (size_t i = 0; i < text.size();) {
        size_t close = 0;
        auto number = text[i] == '{' ? PlaceholderAt(text, i, close) : std::nullopt;
        if (number && *number < args.size()) {
            filled += args.begin()[*number];
            i = close + 1;
        } else {
            filled += text[i++];
        }
    }
    return filled;
}

}  // namespace

// The chosen language is kept across a reload. One bad file makes the result false but does not
// keep the others from loading.
bool Terms::LoadAll() {
    ++version;
    terms.clear();
    reportedMisses.clear();
    auto files = Files::ListContent("Localization", ".tsv");
    if (files.empty()) {
        Log::Error("terms: no tables (*.tsv) under Localization/ in " + Files::ContentFolder().string());
        return false;
    }
    bool clean = true;
    for (const auto& file : files) {
        std::string text;
        bool loaded = Files::ReadContent(file, text) && LoadFromText(file, text);
        clean = clean && loaded;
    }
    return clean;
}

bool Terms::LoadFromText(std::string_view fileName, std::string_view text) {
    // Raised even if the table turns out bad, since some of its terms may have been added.
    ++version;
    return TableReader(fileName).Read(text);
}

// Unlike LoadAll, this also goes back to the first language.
void Terms::Clear() {
    ++version;
    terms.clear();
    reportedMisses.clear();
    language = 0;
}

bool Terms::SetLanguage(std::string_view name) {
    auto index = LanguageIndex(name);
    if (!index) {
        Log::Error("terms: unknown language \"" + std::string(name) + "\"; staying in " + LanguageName());
        return false;
    }
    // Choosing the current language again leaves the version alone, so nothing is refreshed for
    // it.
    if (language != *index) ++version;
    language = *index;
    return true;
}

unsigned Terms::Version() { return version; }

const std::string& Terms::LanguageName() { return kLanguageNames[language]; }

std::string Terms::Get(std::string_view key) {
    if (const std::string* text = Lookup(key, language)) return *text;
    // emplace reports an insertion only the first time this key is missed in this language.
    if (reportedMisses.emplace(std::string(key), language).second)
        Log::Error("terms: no " + LanguageName() + " text for \"" + std::string(key) + "\"");
    return std::string(key);
}

bool Terms::Has(std::string_view key) { return Lookup(key, language) != nullptr; }

bool Terms::HasIn(std::string_view key, std::string_view languageName) {
    auto index = LanguageIndex(languageName);
    // An unknown language name gives false without a log entry, unlike SetLanguage.
    return index && Lookup(key, *index) != nullptr;
}

std::string Terms::Format(std::string_view key, std::initializer_list<std::string_view> args) {
    return FillPlaceholders(Get(key), args);
}

}  // namespace tw
