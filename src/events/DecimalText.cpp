/*
 * Turns content text into ints through one strict parser, ParseDecimal, which the check and both
 * readers share, so they agree on what counts as a number. The readers differ only in that an
 * empty level variable is not an error.
 */
#include "events/DecimalText.h"

#include <charconv>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/quoted.h"

namespace {
bool ParseDecimal(std::string_view text, int& out) {
    // from_chars itself refuses a leading "+" and spaces. It stops quietly at the first foreign
    // character, so the end check is what rejects "12a"; a value too large for an int comes back
    // as an error.
    if (text.empty() || text.front() == '+') return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

bool IsDecimalInt(std::string_view text) {
    int ignored = 0;
    return ParseDecimal(text, ignored);
}

std::string DescribeReader(const tw::Component& reader) {
    const std::string where = reader.NodePtr() ? reader.GetNode().Path() : std::string("(no object)");
    return reader.Type().name + " on " + where;
}

int ReadDecimalInt(const tw::Component& reader, const std::string& what, const std::string& text) {
    int value = 0;
    if (ParseDecimal(text, value)) return value;
    tw::Log::Error(DescribeReader(reader) + ": " + what + ": " + tw::Quoted(text) +
                   " is not a decimal integer; read as 0");
    return 0;
}

int ReadDecimalVariable(const tw::Component& reader, const std::string& name, const std::string& value) {
    if (value.empty()) return 0;
    return ReadDecimalInt(reader, "level variable " + tw::Quoted(name), value);
}
