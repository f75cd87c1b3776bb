/*
 * Chooses the font file for text by querying fontconfig behind a small lookup interface. The
 * search takes a file named outright, else a face from a short list of families, else a face
 * covering the needed languages, and stops at the first step that gives one. The lookup methods
 * differ in the pattern they build; one shared function lists, sorts and frees, so the front of a
 * returned list is the best choice.
 */
#include "platform/backends/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace tw {

const char kNoChineseFontError[] =
    "no font with Chinese characters was found; install fonts-noto-cjk or fonts-wqy-microhei (Debian), or pass "
    "--font FILE";

namespace {

// A face with its sort keys beside it; the keys are dropped once the order is settled.
struct Candidate {
    FontFace face;
    int weightDistance;  // from the regular weight
    int slant;           // 0: upright
};

// The faces fontconfig lists for `pattern`, regular upright ones first,
// then by file and index so the choice is the same on every run.
std::vector<FontFace> ListFaces(FcPattern* pattern) {
    // This function owns `pattern` and destroys it on both ways out, so callers must not use or
    // free it afterwards.
    std::vector<FontFace> out;
    if (!FcInit()) {
        FcPatternDestroy(pattern);
        return out;
    }
    // The listed patterns hold just the properties named here, so another property read in the
    // loop below must be added to this set too.
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    std::vector<Candidate> found;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        // A lookup that finds no integer leaves its variable alone, so a face without these values
        // counts as index 0, regular and upright.
        int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant);
        // The path is copied into a std::string here because `file` points into the font set,
        // which is destroyed after the loop.
        found.push_back({{reinterpret_cast<const char*>(file), index}, std::abs(weight - FC_WEIGHT_REGULAR), slant});
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    // Slant is compared before weight, so an upright bold face comes ahead of a slanted regular
    // one. Among upright faces the nearest weight wins: medium (100) is 20 from regular (80) and
    // beats light (50), which is 30 away.
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.slant, a.weightDistance, a.face.file, a.face.index) <
               std::tie(b.slant, b.weightDistance, b.face.file, b.face.index);
    });
    for (Candidate& c : found) out.push_back(std::move(c.face));
    return out;
}

FcPattern* FamilyPattern(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    return pattern;
}

class Fontconfig : public FontLookup {
public:
    std::vector<FontFace> FacesOfFamily(const std::string& family) const override {
        return ListFaces(FamilyPattern(family));
    }

    std::vector<FontFace> BoldFacesOfFamily(const std::string& family) const override {
        FcPattern* pattern = FamilyPattern(family);
        // Weight and slant become conditions of the listing, so faces that do not match are left
        // out instead of sorted last. An empty result tells FindFont that there is no bold face to
        // use.
        FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        return ListFaces(pattern);
    }

    std::vector<FontFace> FacesCovering(const std::vector<std::string>& languages) const override {
        FcPattern* pattern = FcPatternCreate();
        FcLangSet* wanted = FcLangSetCreate();
        for (const std::string& language : languages)
            FcLangSetAdd(wanted, reinterpret_cast<const FcChar8*>(language.c_str()));
        FcPatternAddLangSet(pattern, FC_LANG, wanted);  // copies the set
        FcLangSetDestroy(wanted);
        return ListFaces(pattern);
    }
};

}  // namespace

const FontLookup& SystemFonts() {
    static const Fontconfig fontconfig;
    return fontconfig;
}

const std::vector<std::string>& PreferredFontFamilies() {
    static const std::vector<std::string> families{"Noto Sans CJK TC", "Noto Sans CJK SC",
                                                   "WenQuanYi Micro Hei"};
    return families;
}

const std::vector<std::string>& RequiredFontLanguages() {
    static const std::vector<std::string> languages{"zh-tw", "zh-cn", "en"};
    return languages;
}

bool FindFont(const std::string& requested, const FontLookup& fonts, FontFaces& out, std::string& error) {
    if (!requested.empty()) {
        // The file is not opened or looked up here, so true does not mean that it exists.
        out = {{requested, 0}, std::nullopt};
        return true;
    }
    for (const std::string& family : PreferredFontFamilies()) {
        std::vector<FontFace> faces = fonts.FacesOfFamily(family);
        // An uninstalled family gives an empty list and the next one is tried. The first family
        // with a face ends the search even if it has no bold one, so the two faces are not mixed
        // from different families.
        if (faces.empty()) continue;
        out = {faces.front(), std::nullopt};
        std::vector<FontFace> bold = fonts.BoldFacesOfFamily(family);
        if (!bold.empty()) out.bold = bold.front();
        return true;
    }
    std::vector<FontFace> faces = fonts.FacesCovering(RequiredFontLanguages());
    if (faces.empty()) {
        error = kNoChineseFontError;
        return false;
    }
    out = {faces.front(), std::nullopt};
    return true;
}

}  // namespace tw
