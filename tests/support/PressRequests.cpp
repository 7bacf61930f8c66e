/*
 * Packs the separate settings into one PostStyle and leaves making the request to PressRequestFor.
 */
#include "PressRequests.h"

PressRequest RequestFor(const wxString& log, const wxString& folder, bool measuringValues,
                        PostLimit limit, bool hideIdentifiers, PostFormat format) {
    return PressRequestFor(log, folder, measuringValues,
                           PostStyle{limit, format, PostHiding{hideIdentifiers}});
}
