// Font finding: the one font family that draws all of the game's text,
// which mixes English with Traditional and Simplified Chinese. fontconfig is
// asked for a known CJK family first, then for any face that covers all
// three languages; `--font FILE` skips the search. A family's own bold face
// comes along when it has one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tw {

// A face inside a font file: a .ttc collection holds several, .ttf one.
struct FontFace {
    std::string file;
    int index = 0;
    bool operator==(const FontFace&) const = default;
};

// The faces text is drawn with: the regular one, and the family's own bold
// face when it has one. Without it bold text is the regular face made
// heavier by SDL_ttf, which fills in the strokes of dense characters.
struct FontFaces {
    FontFace regular;
    std::optional<FontFace> bold;
    bool operator==(const FontFaces&) const = default;
};

// What the system knows about its installed fonts. The real one asks
// fontconfig; tests put a fake in its place.
class FontLookup {
public:
    virtual ~FontLookup() = default;
    // The installed faces of `family`, the regular upright one first.
    virtual std::vector<FontFace> FacesOfFamily(const std::string& family) const = 0;
    // The installed upright bold faces of `family`.
    virtual std::vector<FontFace> BoldFacesOfFamily(const std::string& family) const = 0;
    // The installed faces that cover every language of `languages` (tags
    // such as "zh-tw"), the regular upright ones first.
    virtual std::vector<FontFace> FacesCovering(const std::vector<std::string>& languages) const = 0;
};

// fontconfig's answers.
const FontLookup& SystemFonts();

// The families tried in order before any other face: Noto Sans CJK (its
// Traditional face first, then the Simplified one; both hold every
// ideograph of either script), then WenQuanYi Micro Hei.
const std::vector<std::string>& PreferredFontFamilies();
// What a face found by coverage must cover: both Chinese scripts and
// English (some CJK fallback fonts have no Latin letters at all).
const std::vector<std::string>& RequiredFontLanguages();

// The message when nothing fits.
extern const char kNoChineseFontError[];

// The faces to draw text with: `requested` (its first face, no bold face)
// when not empty, else the first face of the first preferred family
// installed with that family's first bold face, else the first face that
// covers the required languages (no bold face: its family is not known).
// False with kNoChineseFontError in `error` when there is none.
bool FindFont(const std::string& requested, const FontLookup& fonts, FontFaces& out, std::string& error);

}  // namespace tw
