#pragma once

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace quendari::bench {

/// Prints one measurement beside the most it may be.
inline void Report(const char* what, double measured, double target, const char* unit) {
    std::printf("%-64s %10.3f  at most %10.3f %-12s %s\n", what, measured, target, unit,
                measured <= target ? "ok" : "MISSED");
}

/// The same, beside the figure measured without the load that the measurement is under.
inline void Report(const char* what, double measured, double target, const char* unit, double without) {
    std::printf("%-64s %10.3f  at most %10.3f %-12s %-6s (without: %.3f)\n", what, measured, target, unit,
                measured <= target ? "ok" : "MISSED", without);
}

/// Prints a figure that has no target, with a note on how to read it.
inline void Inform(const char* what, double measured, const char* unit, const char* note) {
    std::printf("%-64s %10.3f  %-19s%-12s %s\n", what, measured, "no target", unit, note);
}

/// The CPU time this thread has used, which other load on the machine hardly changes.
inline double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <class Work>
double MedianCpuMilliseconds(int runs, Work&& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double start = CpuMilliseconds();
        work();
        times.push_back(CpuMilliseconds() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace quendari::bench
