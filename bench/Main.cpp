#include <benchmark/benchmark.h>

#include "engine/core/Memory.h"

int main(int argc, char** argv) {
    // As the game and the playtest tool start, so that the figures are those of the game as it runs.
    engine::GiveLargeBlocksBack();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
