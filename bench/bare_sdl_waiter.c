/* The yardstick of bench/idle.sh: a bare SDL program that opens a window
 * the way the game does (450 x 800, resizable, a renderer with vsync),
 * draws it once and then only waits for events, redrawing when the window
 * asks. Whatever the game spends on a still page beyond this is its own. */
#include <SDL.h>

static void Draw(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0x1E, 0x24, 0x33, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare SDL waiter", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450,
                                          800, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : NULL;
    if (!renderer) return 1;
    Draw(renderer);
    SDL_Event e;
    while (SDL_WaitEvent(&e) && e.type != SDL_QUIT)
        if (e.type == SDL_WINDOWEVENT) Draw(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
