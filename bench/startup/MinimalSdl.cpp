// The baseline: open a window, present one frame, exit. Prints the milliseconds from its spawn
// (BENCH_SPAWN_NS, on the steady clock) to that frame. It draws as the app's measured run does: the
// same video driver (the parent's SDL_VIDEODRIVER), the software renderer with a render-target
// capable context, and no GL framebuffer behind the window.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1024, 768, 0);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0x7E, 0xC8, 0xF0, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (const char* spawned = std::getenv("BENCH_SPAWN_NS"))
        std::printf("%.1f\n", static_cast<double>(std::chrono::steady_clock::now().time_since_epoch().count() -
                                                   std::atoll(spawned)) / 1e6);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
