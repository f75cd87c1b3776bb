/*
 * Keeps a single text state for the whole program and passes calls on to it. Open builds the state
 * and installs its measurer; Draw and EndFrame do nothing while there is none.
 */
#include "platform/backends/sdl/sdl_text.h"

#include "platform/backends/sdl/font_finder.h"
#include "platform/backends/sdl/glyph_atlas.h"
#include "platform/backends/sdl/text_drawer.h"
#include "platform/backends/sdl/ttf_fonts.h"
#include "platform/backends/sdl/ttf_measurer.h"
#include "platform/render/draw_list.h"

namespace tw {

namespace {

// The order of the members matters: each is built from one above it, and destruction runs in
// reverse.
struct TextState {
    TtfFonts fonts;
    TtfMeasurer measurer{fonts};
    GlyphAtlas atlas{fonts};
    TextDrawer drawer{atlas};
};

// Made by Open and freed by Close only, never at exit: by then the
// renderer that owns the glyph textures may be gone.
TextState* state = nullptr;

}  // namespace

bool SdlText::Open(const std::string& fontFile, std::string& error) {
    // The old state goes first, so a failed Open leaves no text state.
    Close();
    FontFaces faces;
    if (!FindFont(fontFile, SystemFonts(), faces, error)) return false;
    auto* opened = new TextState;
    if (!opened->fonts.Open(faces, error)) {
        delete opened;
        return false;
    }
    state = opened;
    TextMeasurer::Install(&state->measurer);
    return true;
}

void SdlText::Draw(SDL_Renderer* renderer, const DrawCommand& text) {
    if (state && renderer && text.kind == DrawCommand::Kind::Text)
        state->drawer.Draw(renderer, text, TextMeasurer::Current());
}

void SdlText::EndFrame() {
    if (state) state->atlas.EndFrame();
}

void SdlText::Close() {
    if (!state) return;
    // Uninstalled before the delete so no dangling measurer stays behind; one installed by others
    // is left alone.
    if (&TextMeasurer::Current() == &state->measurer) TextMeasurer::Install(nullptr);
    delete state;
    state = nullptr;
}

}  // namespace tw
