#pragma once

namespace kestrune {

/// Registers the maker of every family of resources. It makes nothing yet.
void RegisterContent();

}  // namespace kestrune
