#pragma once

#include <exception>
#include <functional>
#include <string_view>

// The engine's plain log. Lines go to the standard streams unless a capture is installed.
namespace engine::Log {

enum class Level { Info, Error };

void Info(std::string_view line);
void Error(std::string_view line);

// Takes over the log for as long as it lives. Captures nest; the newest one gets the lines.
class Capture {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Capture(Sink sink);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    void Write(Level level, std::string_view line) const { sink(level, line); }

private:
    Sink sink;
    Capture* previous;
};

void Unhandled(const std::exception& error);

// Runs a callback so that a failure costs the player that callback and not the game.
template <class Body>
void Guarded(Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        Unhandled(error);
    }
}

}  // namespace engine::Log
