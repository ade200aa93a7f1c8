#include "platform/device/Quality.h"

#include <algorithm>

#include "platform/device/Preferences.h"

namespace kestrune::Graphics {
namespace {

constexpr std::string_view Key = "EngineQualitySettings";
constexpr std::string_view Names[] = {"Low", "Medium", "High"};

int quality = BestQuality;
int frameRate = 60;

int Clamped(int level) { return std::clamp(level, LowestQuality, BestQuality); }

}  // namespace

int QualityLevel() { return quality; }
std::string_view QualityName(int level) { return Names[Clamped(level)]; }
void PreviewQualityLevel(int level) { quality = Clamped(level); }
void RestoreQualityLevel(int firstStartLevel) { SetQualityLevel(Preferences::GetInt(Key, firstStartLevel)); }

void SetQualityLevel(int level) {
    PreviewQualityLevel(level);
    Preferences::SetInt(Key, quality);
}

int TargetFrameRate() { return frameRate; }
void SetTargetFrameRate(int rate) { frameRate = rate; }

}  // namespace kestrune::Graphics
