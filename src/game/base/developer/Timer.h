#pragma once

#include "engine/time/Stopwatch.h"
#include "game/Prelude.h"

namespace game::APITest {

// Times the scope that it lives in, and writes the result as a debug line.
class Timer {
public:
    explicit Timer(std::string label) : label(std::move(label)) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

private:
    std::string label;
    Stopwatch stopwatch = Stopwatch::StartNew();
};

}  // namespace game::APITest
