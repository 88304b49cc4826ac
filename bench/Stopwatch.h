/*
 * Times pieces of work on a clock that never runs backwards and keeps each lap, so that
 * percentiles can be taken from them later.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

double millisecondsOf(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Times something again and again, in milliseconds.
class Stopwatch {
public:
    void time(auto work) { add(millisecondsOf(work)); }
    void add(double milliseconds) { laps_.push_back(milliseconds); }
    std::size_t laps() const { return laps_.size(); }

    /// 50 is the median and 100 the slowest.
    double percentile(double percent) {
        std::ranges::sort(laps_);
        // The position is rounded down: of 100 laps, the 99th percentile is index 98, the second
        // slowest. With no laps it is 0.
        return laps_.empty() ? 0
                             : laps_[static_cast<std::size_t>(percent / 100 * static_cast<double>(laps_.size() - 1))];
    }

private:
    std::vector<double> laps_;
};

} // namespace bench
