#pragma once

#include <functional>
#include <vector>

namespace vorda::bench {

/// The two sides of a row, in one unit.
struct Ratio {
    double measured;
    double reference;
    const char* unit = "ms";
};

double Milliseconds(const std::function<void()>& work);
double Median(std::vector<double> samples);

/// The medians of two timings, taken in turns so that a busy moment weighs on both alike.
Ratio CompareInTurns(int rounds, const std::function<double()>& measured,
                     const std::function<double()>& reference);

double ProcessorMilliseconds();
double ResidentMegabytes();
/// The most that has been resident since the last ForgetPeak(), or since the start.
double PeakResidentMegabytes();
void ForgetPeak();

}  // namespace vorda::bench
