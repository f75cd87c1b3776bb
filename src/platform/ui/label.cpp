/*
 * Lays out a label's text, keeps the result and draws the runs that should show. LayoutIn() is the
 * one place that lays out, and it does so again only when an input differs from the last layout.
 * ShownRuns() then cuts that layout down to visibleCharacters, with a small cache of its own.
 */
#include "platform/ui/label.h"

#include "platform/core/node.h"
#include "platform/render/draw_list.h"
#include "platform/render/draw_order.h"
#include "platform/text/text_scale.h"
#include "platform/ui/outline.h"

namespace tw {

TW_REGISTER(Label, Graphic) {
    type.Field("text", &Label::text);
    type.Field("fontSize", &Label::settings, &TextSettings::fontSize);
    type.Enum("fontStyle", &Label::settings, &TextSettings::fontStyle, {"Normal", "Bold", "Italic", "BoldAndItalic"});
    type.Enum("alignment", &Label::settings, &TextSettings::alignment, AlignmentNames());
    type.Enum("horizontalOverflow", &Label::settings, &TextSettings::horizontalOverflow, {"Wrap", "Overflow"});
    type.Enum("verticalOverflow", &Label::settings, &TextSettings::verticalOverflow, {"Truncate", "Overflow"});
    type.Field("bestFit", &Label::settings, &TextSettings::bestFit);
    type.Field("minSize", &Label::settings, &TextSettings::minSize);
    type.Field("maxSize", &Label::settings, &TextSettings::maxSize);
    type.Field("lineSpacing", &Label::settings, &TextSettings::lineSpacing);
    type.Field("richText", &Label::settings, &TextSettings::richText);
    type.Field("visibleCharacters", &Label::visibleCharacters);
    type.Method("SetText", &Label::SetText);
}

const TextLayout& Label::Layout() const { return LayoutIn(GetNode().LocalRect()); }

int Label::CharacterCount() const { return static_cast<int>(Layout().CharacterCount()); }

const TextLayout& Label::LayoutIn(Rect rect) const {
    unsigned measurer = TextMeasurer::Generation();
    float scale = TextScaleOf(ReaderSettings::Current().textSize);
    // There is one kept layout, not one per rectangle: callers that alternate between two
    // rectangles lay the text out each time.
    if (made_.valid && made_.text == text && made_.settings == settings && made_.rect == rect &&
        made_.measurer == measurer && made_.scale == scale)
        return layout_;
    LayOutText(text, ScaledTextSettings(settings, scale), rect, TextMeasurer::Current(), layout_);
    made_.valid = true;
    made_.text = text;  // keeps its buffer: no allocation once it is big enough
    made_.settings = settings;
    made_.rect = rect;
    made_.measurer = measurer;
    made_.scale = scale;
    // The text may change while visibleCharacters stays at, say, 5; without this ShownRuns() would
    // return runs of the old layout.
    shownValid_ = false;
    return layout_;
}

// Reads layout_ as it stands, so LayoutIn() has to run first. A negative visibleCharacters shows
// the whole text.
std::span<const TextRun> Label::ShownRuns() const {
    if (visibleCharacters < 0) return layout_.runs;
    if (!shownValid_ || shownCount_ != visibleCharacters) {
        VisibleRuns(layout_, visibleCharacters, shown_);
        shownCount_ = visibleCharacters;
        shownValid_ = true;
    }
    return shown_;
}

void Label::Draw(DrawList& list, const DrawState& state) const {
    if (!list.Visible(color, alpha, state)) return;
    const TextLayout& layout = LayoutIn(state.local);
    std::span<const TextRun> runs = ShownRuns();
    if (runs.empty()) return;
    DrawCommand& c = list.Add(DrawCommand::Kind::Text, *this, state, color, alpha);
    // The command points into this label, so the label must outlive it and must not be laid out
    // anew before it is drawn.
    c.text = &layout;
    c.runs = runs;
    c.outline = OutlineOf(GetNode(), c.color.a);
}

}  // namespace tw
