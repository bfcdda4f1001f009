// Rows of the tables that the converter and import benchmarks print: a baseline's median elapsed
// and processor times, and a measured step's with its ratio to a baseline and the goal of that
// ratio; the imports' peak memory and the longest pause of the converter window.
#pragma once

#include <cstdio>
#include <vector>

#include "goals.h"
#include "measure.h"

namespace vantrel::bench {

inline void PrintTimesHeader() {
    std::printf("%44s%7s%13s%11s\n", "", "elapsed", "processor", "ratio");
}

inline void PrintBaselineRow(const char* what, const Times& times) {
    std::printf("  %-40s %8.1f ms  %8.1f ms\n", what, Median(times.wall), Median(times.cpu));
}

inline void PrintRatioRow(Figures& figures, const char* what, const Times& times,
                          const Times& baseline, const Goal& goal) {
    const double ms = Median(times.wall), ratio = ms / Median(baseline.wall);
    std::printf("  %-40s %8.1f ms  %8.1f ms  %6.2f (%s)\n", what, ms, Median(times.cpu), ratio,
                figures.check(goal, ratio).c_str());
}

// The process's peak memory against its goal, with the memory after the input was generated and
// after the first import.
inline void PrintMemoryRow(Figures& figures, const Goal& goal, const char* input,
                           double generatedMb, double importMb) {
    const double peakMb = PeakMemoryMb();
    std::printf(
        "  %-40s %8.1f MB (%s; %.1f MB after generating the %s, %.1f MB after the first "
        "import)\n",
        "peak memory of the process:", peakMb, figures.check(goal, peakMb).c_str(), generatedMb,
        input, importMb);
}

// The longest gap between processed event batches of the converter window, the median over the
// runs: a single write that waits for the disk stops the window for its whole length, and the
// median tells the window's own pace.
inline void PrintGapRow(Figures& figures, const Goal& goal, const std::vector<double>& gaps) {
    const double gap = Median(gaps);
    std::printf("  %-40s %8.0f ms (%s)\n", "longest gap between event batches:", gap,
                figures.check(goal, gap).c_str());
}

}  // namespace vantrel::bench
