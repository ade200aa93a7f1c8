/*
 * Warns of each missing car resource once per run, by remembering the paths already reported.
 */
#include "vehicle/CarResources.h"

#include <set>
#include <string>

#include "platform/base/Log.h"

namespace kestrune {

void NoteMissingResource(std::string_view path) {
    static std::set<std::string> noted;
    if (noted.emplace(path).second) Log::Warning("A car goes without the missing \"{}\"", path);
}

}  // namespace kestrune
