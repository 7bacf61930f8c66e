/*
 * Drives a CopyRun through ReadVin, FindMapFiles and ComposePost in that order, stopping as soon
 * as a step leaves nothing to go on with.
 */
#include "PressWithoutWindow.h"

int PressWithoutWindow(CopyRun& aggregator, const wxString& log, const wxString& folder,
                       bool measuringValues, PostLimit limit, bool hideIdentifiers,
                       const std::function<void(PressStep)>& afterStep) {
    const auto ended = [&](PressStep step) {
        if (afterStep) {
            afterStep(step);
        }
    };
    aggregator.ReadVin(log);
    // Told before the check, so kVin is reported even when the VIN is invalid and the press stops
    // here.
    ended(PressStep::kVin);
    if (!aggregator.IsVinValid()) {
        return kStoppedEarly;
    }
    const int files = aggregator.FindMapFiles(log, folder, measuringValues);
    ended(PressStep::kDiscovery);
    if (files == 0) {
        return kStoppedEarly;
    }
    return aggregator.ComposePost(log, folder, limit, hideIdentifiers);
}
