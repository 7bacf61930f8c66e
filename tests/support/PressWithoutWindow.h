#pragma once

#include <wx/string.h>

#include <functional>

#include "CopyRun.h"
#include "post/PostLimit.h"

// What a press of "Copy!" does, without the window: the VIN of the log, the
// map files of the mode in the folder, then the post composed, saved and its
// first segment copied. Returns that segment's line count, or kStoppedEarly
// when the log has no valid VIN or no map file matches. `afterStep`, when
// given, is told of each step as it ends (for timing them).
inline constexpr int kStoppedEarly = -100;
enum class PressStep { kVin, kDiscovery };
int PressWithoutWindow(CopyRun& aggregator, const wxString& log, const wxString& folder,
                       bool measuringValues, PostLimit limit = PostLimit::Lines(),
                       bool hideIdentifiers = false,
                       const std::function<void(PressStep)>& afterStep = {});
