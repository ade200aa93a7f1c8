#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace kestrune {

/// Declaring one at namespace scope adds `vivudevo-bench NAME`. What `run` returns is printed as one JSON line.
struct Benchmark {
    Benchmark(std::string name, std::string summary, std::function<Json()> run);
};

/// Wall-clock milliseconds that `work` takes.
double MillisecondsOf(const std::function<void()>& work);

/// The sample below which `fraction` (0..1) of all samples lie.
double Percentile(std::vector<double> samples, double fraction);

/// Resident memory in MB of a process; 0 means this one.
double ResidentMegabytes(int pid = 0);

}  // namespace kestrune
