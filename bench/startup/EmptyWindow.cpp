// The least that a window on this machine costs: SDL opens one of the game's size, clears it and shows it once. The
// game's start and memory are measured over this (bench/startup.sh).

#include "bench/startup/Report.h"

#include <SDL.h>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    if (argc > 1) {
        const bool isHelp = std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h";
        std::fprintf(isHelp ? stdout : stderr, "Usage: startup-empty-window\n"
                                               "Opens an empty window of the game's size, and reports its first frame "
                                               "as the game does (bench/startup.sh).\n");
        return isHelp ? 0 : 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "No window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "No renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0x01, 0x10, 0x20, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    startup::ReportFirstFrame();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
