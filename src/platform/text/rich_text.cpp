/*
 * Turns marked-up text into a flat list of characters, each pointing at a fully resolved style.
 * This takes two passes, because an opening tag counts only if its closing tag follows: FindTags
 * lists the tags and pairs them up, then ParseStyledText walks the bytes, consumes the matched
 * tags and emits the rest as characters. The working lists are static and shared between calls, so
 * calls must not overlap.
 */
#include "platform/text/rich_text.h"

#include "platform/text/unicode.h"

namespace tw {

namespace {

enum class TagKind { Bold, Italic, Color, Size };

struct Tag {
    size_t begin = 0, end = 0;  // bytes of the source, '<' to '>' included
    TagKind kind = TagKind::Bold;
    bool closing = false;
    bool matched = false;
    Color color;
    int size = 0;
};

// 17 bytes with both brackets; when the next '>' is farther off, the '<' is ordinary text.
constexpr size_t kLongestTag = sizeof("<color=#RRGGBBAA>") - 1;
constexpr int kLargestSize = 999;

// At most three digits are taken, so the sum cannot overflow. 0 is refused because TextStyle uses
// it for the label's own size.
bool ParseSize(std::string_view s, int& out) {
    if (s.empty() || s.size() > 3) return false;
    int value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kLargestSize) return false;
    out = value;
    return true;
}

bool KindByName(std::string_view name, TagKind& kind) {
    if (name == "b") kind = TagKind::Bold;
    else if (name == "i") kind = TagKind::Italic;
    else if (name == "color") kind = TagKind::Color;
    else if (name == "size") kind = TagKind::Size;
    else return false;
    return true;
}

// Reads the tag that starts at source[pos] == '<'; false when it is none
// of ours, so its bytes are plain text.
bool ReadTag(std::string_view source, size_t pos, Tag& tag) {
    size_t close = source.find('>', pos + 1);
    if (close == std::string_view::npos || close - pos + 1 > kLongestTag) return false;
    std::string_view body = source.substr(pos + 1, close - pos - 1);
    tag = Tag{};
    tag.begin = pos;
    tag.end = close + 1;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        return KindByName(body.substr(1), tag.kind);
    }
    size_t equals = body.find('=');
    // Without a value only b and i can open a style; a bare color or size tag stays text.
    if (equals == std::string_view::npos)
        return KindByName(body, tag.kind) && (tag.kind == TagKind::Bold || tag.kind == TagKind::Italic);
    std::string_view value = body.substr(equals + 1);
    if (!KindByName(body.substr(0, equals), tag.kind)) return false;
    if (tag.kind == TagKind::Color) return Color::FromHex(value, tag.color);
    if (tag.kind == TagKind::Size) return ParseSize(value, tag.size);
    return false;
}

// Every tag of the source, each marked matched when it is closed properly.
void FindTags(std::string_view source, std::vector<Tag>& tags) {
    static std::vector<size_t> open;  // reused; text is laid out on the main thread only
    tags.clear();
    open.clear();
    for (size_t pos = source.find('<'); pos != std::string_view::npos; pos = source.find('<', pos)) {
        Tag tag;
        if (!ReadTag(source, pos, tag)) {
            // Steps over this '<' alone, so a real tag that starts right after a stray '<' is
            // still found.
            ++pos;
            continue;
        }
        pos = tag.end;
        // Only the innermost open tag can be closed. With b opened, then i, a closing b meets the
        // open i and stays unmatched; a closing i after it still pairs with its opening, so just
        // the two b tags show as text.
        if (!tag.closing) {
            // The index this tag is about to get from the push_back below; unlike a pointer, it
            // stays valid when the vector grows.
            open.push_back(tags.size());
        } else if (!open.empty() && tags[open.back()].kind == tag.kind) {
            tags[open.back()].matched = true;
            tag.matched = true;
            open.pop_back();
        }
        tags.push_back(tag);
    }
}

// Works on a copy of the enclosing style, so whatever the tag does not set is inherited. Bold
// inside italic gives 2 | 1 = 3, while an inner colour or size replaces the outer one.
TextStyle Opened(TextStyle style, const Tag& tag) {
    int bits = static_cast<int>(style.fontStyle);
    switch (tag.kind) {
        case TagKind::Bold: style.fontStyle = static_cast<FontStyle>(bits | 1); break;
        case TagKind::Italic: style.fontStyle = static_cast<FontStyle>(bits | 2); break;
        case TagKind::Color:
            style.ownColor = true;
            style.color = tag.color;
            break;
        case TagKind::Size: style.size = tag.size; break;
    }
    return style;
}

// A line break adds no bytes and does not raise `visible`, so "a\nb" gets the indices 0, 1, 1.
void AddChar(StyledText& out, char32_t cp, uint32_t style, uint32_t& visible) {
    StyledChar c{cp, static_cast<uint32_t>(out.text.size()), 0, style, visible};
    if (cp != U'\n') {
        AppendUtf8(out.text, cp);
        c.length = static_cast<uint32_t>(out.text.size()) - c.begin;
        ++visible;
    }
    out.chars.push_back(c);
}

}  // namespace

uint32_t StyledText::VisibleCount() const {
    // The last index counts the visible characters before it: "a\nb" gives 1 + 1 = 2, and "a\n"
    // gives 1 + 0 = 1.
    return chars.empty() ? 0 : chars.back().index + (chars.back().cp == U'\n' ? 0 : 1);
}

void ParseStyledText(std::string_view source, bool richText, FontStyle baseStyle, StyledText& out) {
    static std::vector<Tag> tags;        // reused, like FindTags' stack
    static std::vector<uint32_t> stack;  // indices into out.styles, innermost last
    out.text.clear();
    out.chars.clear();
    out.styles.clear();
    out.styles.push_back(TextStyle{0, baseStyle, false, {}});
    // Entry 0, the base style, stays at the bottom: only matched closing tags pop, and each of
    // them has pushed an entry first.
    stack.assign(1, 0);
    // FindTags clears the list too, but it is not called when rich text is off, and the previous
    // text's tags would still be here.
    tags.clear();
    if (richText) FindTags(source, tags);

    uint32_t visible = 0;
    size_t nextTag = 0;
    for (size_t pos = 0; pos < source.size();) {
        while (nextTag < tags.size() && tags[nextTag].end <= pos) ++nextTag;
        // An unmatched tag falls through and is emitted character by character like other text.
        if (nextTag < tags.size() && tags[nextTag].begin == pos && tags[nextTag].matched) {
            const Tag& tag = tags[nextTag];
            if (tag.closing) {
                stack.pop_back();
            } else {
                out.styles.push_back(Opened(out.styles[stack.back()], tag));
                stack.push_back(static_cast<uint32_t>(out.styles.size() - 1));
            }
            pos = tag.end;
            continue;
        }
        // Decoding moves `pos` past the character, which is what advances the loop for plain text.
        char32_t cp = DecodeUtf8(source, pos);
        if (cp == U'\r') {
            if (pos < source.size() && source[pos] == '\n') ++pos;
            cp = U'\n';
        }
        AddChar(out, cp, stack.back(), visible);
    }
}

}  // namespace tw
