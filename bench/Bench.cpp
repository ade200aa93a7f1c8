/*
 * Keeps the benchmarks by name and runs the one named on the command line, printing its figures as
 * one JSON line. The Benchmark constructors fill the map before main looks a name up; the other
 * functions are measuring helpers for the benchmarks.
 */
#include "Bench.h"

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>

#include <fmt/format.h>

namespace kestrune {
namespace {

struct Entry {
    std::string summary;
    std::function<Json()> run;
};

std::map<std::string, Entry>& Benchmarks() {
    // Made on first use, so it exists whichever source's Benchmark is constructed first.
    static std::map<std::string, Entry> benchmarks;
    return benchmarks;
}

}  // namespace

Benchmark::Benchmark(std::string name, std::string summary, std::function<Json()> run) {
    Benchmarks()[std::move(name)] = {std::move(summary), std::move(run)};
}

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // Rounds the position down without interpolating: for 200 samples and 0.99, 0.99 * 199 =
    // 197.01 gives index 197, the third largest.
    return samples[static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

double ResidentMegabytes(int pid) {
    long total = 0, resident = 0;
    std::ifstream(fmt::format("/proc/{}/statm", pid ? pid : getpid())) >> total >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace kestrune

int main(int argc, char** argv) {
    const auto& benchmarks = kestrune::Benchmarks();
    const std::string name = argc == 2 ? argv[1] : "";
    if (const auto found = benchmarks.find(name); found != benchmarks.end()) {
        fmt::print("{}\n", found->second.run().dump());
        return 0;
    }
    fmt::print("Usage: vivudevo-bench NAME\n\n");
    for (const auto& [known, entry] : benchmarks) fmt::print("  {:14}{}\n", known, entry.summary);
    // Asking for help succeeds; an unknown or absent name fails.
    return name == "--help" ? 0 : 2;
}
