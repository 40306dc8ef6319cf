/*
 * Supplies the clocks and memory readings behind the rows, along with the median and the
 * alternating comparison that turn samples into a Ratio. Memory comes from Linux's /proc, in
 * megabytes of 1e6 bytes.
 */
#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace vorda::bench {

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Needs at least one sample. An even count gives the upper of the two middle ones: 1, 2, 3, 4
// gives 3.
double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

Ratio CompareInTurns(int rounds, const std::function<double()>& measured,
                     const std::function<double()>& reference) {
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int round = 0; round < rounds; ++round) {
        ours.push_back(measured());
        theirs.push_back(reference());
    }
    return {Median(ours), Median(theirs)};
}

double ProcessorMilliseconds() {
    // Counts the processor time of all threads of the process, so it can outrun the wall clock.
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            // The kernel counts in units of 1024 bytes. stod skips the blanks and stops at the
            // unit, so 2000 kB becomes 2.048.
            return std::stod(line.substr(6)) * 1024 / 1e6;
        }
    }
    throw std::runtime_error("the system tells no peak of memory");
}

void ForgetPeak() {
    // Linux sets the peak back to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace vorda::bench
