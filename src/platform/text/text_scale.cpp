/*
 * Applies the reader's text size to a label's settings and splits long text into pages. Both build
 * on best fit: the scaled settings allow a range of sizes, and paging lays text out on trial to
 * see whether the larger size was reached.
 */
#include "platform/text/text_scale.h"

#include <algorithm>
#include <cmath>

namespace tw {

float TextScaleOf(TextSize size) {
    switch (size) {
        case TextSize::Large: return 1.15f;
        case TextSize::Largest: return 1.3f;
        case TextSize::Normal: break;
    }
    return 1;
}

TextSettings ScaledTextSettings(const TextSettings& settings, float scale) {
    // Scales of 1 and below change nothing, so text is never made smaller here.
    if (scale <= 1) return settings;
    TextSettings scaled = settings;
    auto grown = [scale](int size) { return static_cast<int>(std::lround(static_cast<float>(size) * scale)); };
    // A fixed 14 at scale 1.15 becomes a best fit from 14 to 16 (16.1 rounded).
    if (!settings.bestFit) {
        scaled.bestFit = true;
        scaled.minSize = settings.fontSize;
        scaled.maxSize = grown(settings.fontSize);
    } else {
        scaled.minSize = std::min(settings.minSize, settings.maxSize);
        scaled.maxSize = grown(std::max(settings.minSize, settings.maxSize));
    }
    return scaled;
}

std::vector<std::string> PagesAtScale(const std::string& text, const TextSettings& settings, Rect rect,
                                      const TextMeasurer& measurer, float scale) {
    if (scale <= 1) return {text};
    TextLayout layout;
    LayOutText(text, settings, rect, measurer, layout);
    const TextSettings scaled = ScaledTextSettings(settings, scale);
    // Worked out from the unscaled layout before `fits` reuses `layout`. The cap keeps the target
    // within reach of the scaled best fit.
    const int wanted = std::min(static_cast<int>(std::lround(static_cast<float>(layout.fontSize) * scale)),
                                scaled.maxSize);
    // Truncation is tested too, because best fit returns its smallest size even when the text does
    // not fit.
    auto fits = [&](const std::string& page) {
        LayOutText(page, scaled, rect, measurer, layout);
        return layout.fontSize >= wanted && !layout.truncated;
    };
    if (fits(text)) return {text};
    static constexpr std::string_view kBreak = "\n\n";
    std::vector<std::string> pages;
    std::string page;
    // Without a further break, `end` is the text's end and `from` lands past it, which ends the
    // loop.
    for (size_t from = 0; from <= text.size();) {
        size_t end = std::min(text.find(kBreak, from), text.size());
        std::string paragraph = text.substr(from, end - from);
        from = end + kBreak.size();
        // A page's first paragraph is taken without a trial, so one too long still gets a page.
        if (page.empty()) {
            page = std::move(paragraph);
            continue;
        }
        std::string longer = page + std::string(kBreak) + paragraph;
        if (fits(longer)) {
            page = std::move(longer);
            continue;
        }
        // If A and B fit together but A, B and C do not, the pages are "A, B" and "C"; the blank
        // line between them is dropped.
        pages.push_back(std::move(page));
        page = std::move(paragraph);
    }
    if (!page.empty()) pages.push_back(std::move(page));
    return pages;
}

}  // namespace tw
