#include "platform/io/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tw {

namespace {

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// "line L, column C" of the character at byte `offset` of `text`.
std::string Position(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    std::string_view before = text.substr(0, offset);
    size_t line = 1 + std::count(before.begin(), before.end(), '\n');
    size_t lineStart = before.rfind('\n');
    lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    size_t column = 1;
    for (size_t i = lineStart; i < offset; ++i) column += IsUtf8Continuation(text[i]) ? 0 : 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's message without its "[json.exception...] parse error at ...: "
// prefix, whose column counts bytes.
std::string Reason(const nlohmann::json::parse_error& e) {
    std::string_view what = e.what();
    size_t colon = what.find(": ");
    return std::string(colon == std::string_view::npos ? what : what.substr(colon + 2));
}

}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string& error) {
    out = nullptr;
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte counts the bytes read, the failing one included.
        error = Position(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + Reason(e);
    } catch (const std::exception& e) {
        error = e.what();
    }
    return false;
}

Json ShortestFloatJson(float v) {
    if (!std::isfinite(v)) return nullptr;
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, v);
    double shortest = v;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

}  // namespace tw
