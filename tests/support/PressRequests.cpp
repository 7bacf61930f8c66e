#include "PressRequests.h"

PressRequest RequestFor(const wxString& log, const wxString& folder, bool measuringValues,
                        PostLimit limit, bool hideIdentifiers, PostFormat format) {
    PressRequest request;
    request.logFilePath = log;
    request.logFolder = folder;
    request.measuringValues = measuringValues;
    request.limit = limit;
    request.hideIdentifiers = hideIdentifiers;
    request.format = format;
    return request;
}
