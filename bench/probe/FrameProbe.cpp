#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>

// Preloaded into a program under measurement. It writes a byte to descriptor 3 for each frame shown, and after
// SIGUSR1 tells the program that its window has been minimised, which needs no window manager.
namespace {

constexpr int kFramePipe = 3;
volatile std::sig_atomic_t minimise = 0;

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    std::signal(SIGUSR1, [](int) { minimise = 1; });
    present(renderer);
    if (write(kFramePipe, ".", 1) != 1 || !minimise) return;
    minimise = 0;
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
}
