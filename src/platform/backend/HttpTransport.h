#pragma once

#include <filesystem>
#include <memory>

#include "platform/backend/wire/Message.h"

namespace kestrune::Backend {

/// A line to the server at `url` ("http://HOST:PORT" or "https://..."). Its certificate is checked against the
/// system's authorities, or against `authorityFile` if one is given.
std::unique_ptr<Transport> MakeHttpTransport(std::string url, const std::filesystem::path& authorityFile = {});

}  // namespace kestrune::Backend
