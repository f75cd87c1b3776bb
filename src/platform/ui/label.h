// Label: a graphic that shows text in its object's rectangle.
//
// Its font sizes follow the reader's text size (text_scale.h): larger
// steps grow the text as far as the rectangle lets it.
//
// The text is laid out (see text_layout.h) with the label's settings and
// the installed TextMeasurer, and the layout is kept: it is redone only
// when the text, a setting, the rectangle, the measurer or the reader's
// text size changed, so a still label costs a few comparisons per frame and
// allocates nothing.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/text/text_layout.h"
#include "platform/ui/graphic.h"

namespace tw {

class Label : public Graphic {
    TW_COMPONENT(Label)
public:
    std::string text;
    // Size, style, alignment, overflow, best fit, line spacing, rich text:
    // what the layout is made from. Data names its fields directly
    // ("fontSize", not "settings.fontSize").
    TextSettings settings;
    // How many characters are shown, the rest hidden without moving what
    // is shown; -1 shows all. For typing text out.
    int visibleCharacters = -1;

    void SetText(const std::string& value) { text = value; }
    const std::string& GetText() const { return text; }

    // The layout of the current text in the object's current rectangle.
    const TextLayout& Layout() const;
    // The number of characters visibleCharacters counts for the current
    // text (tags and line breaks not counted).
    int CharacterCount() const;

    // One Text command with the shown runs, unless nothing shows.
    void Draw(DrawList& list, const DrawState& state) const override;

private:
    const TextLayout& LayoutIn(Rect rect) const;
    std::span<const TextRun> ShownRuns() const;

    // What the kept layout was made from.
    struct Made {
        bool valid = false;
        std::string text;
        TextSettings settings;
        Rect rect;
        unsigned measurer = 0;
        float scale = 1;  // the reader's text size factor
    };
    mutable Made made_;
    mutable TextLayout layout_;
    mutable std::vector<TextRun> shown_;  // the runs visibleCharacters lets through
    mutable int shownCount_ = -1;
    mutable bool shownValid_ = false;
};

}  // namespace tw
