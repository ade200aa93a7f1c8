#pragma once

#include <string>

#include "platform/backend/Backend.h"
#include "platform/base/Log.h"

namespace kestrune {

/// Writes an event whose answer is only logged. A `failed` text that ends in a blank is followed by the error.
inline void WritePlayerEvent(const std::string& name, const Json& body, std::string wrote, std::string failed) {
    Backend::WriteEvent(
        name, body, [wrote] { Log::Info("{}", wrote); },
        [failed](const Backend::Error& error) {
            Log::Warning("{}{}", failed, failed.ends_with(' ') ? error.message : "");
        });
}

}  // namespace kestrune
