#pragma once

#include <string_view>

/// The graphics quality, which the engine keeps in the preferences.
namespace kestrune::Graphics {

inline constexpr int LowestQuality = 0;
inline constexpr int BestQuality = 2;

int QualityLevel();
std::string_view QualityName(int level);

/// Clamps the level and saves it.
void SetQualityLevel(int level);

/// Takes the saved level, or `firstStartLevel` when there is none.
void RestoreQualityLevel(int firstStartLevel);

/// Changes the level without saving it.
void PreviewQualityLevel(int level);

/// Frames a second; 0 or less means no limit but the display's.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

}  // namespace kestrune::Graphics
