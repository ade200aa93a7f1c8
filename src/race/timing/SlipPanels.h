#pragma once

#include <span>
#include <string>
#include <vector>

namespace kestrune {

class Gui;

/// The left panel's body on the detailed slip: the analysis, under the shift points if they are switched on.
void DrawDetailedAnalysis(Gui& gui);
/// `top` is a share of the screen's height.
void DrawAnalysisText(Gui& gui, float top);
/// The right panel's body: the round money, or on the detailed slip the car's parts.
void DrawPayoutColumn(Gui& gui, bool detailed);

/// Pairs of lines, gear changes over their rpm, with at most `shiftsPerLine` in each pair.
std::vector<std::string> ConstructRPMShiftStrings(std::span<const float> shiftRpms, int shiftsPerLine);

}  // namespace kestrune
