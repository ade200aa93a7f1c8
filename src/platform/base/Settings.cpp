#include "platform/base/Settings.h"

#include <cstdlib>

namespace kestrune::Settings {

std::string Setting::operator()() const {
    const char* value = std::getenv(variable);
    return value && *value ? value : fallback;
}

}  // namespace kestrune::Settings
