#pragma once

namespace kestrune {

/// The colour picker's two charts: "Lettering/ColorChartLeft" is vivid, "Lettering/ColorChartLeft2" muted.
void RegisterColorCharts();

}  // namespace kestrune
