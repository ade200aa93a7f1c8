#pragma once

namespace kestrune {

/// The translation tables and the word lists.
void RegisterTexts();

}  // namespace kestrune
