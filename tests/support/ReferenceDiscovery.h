#pragma once

#include <wx/string.h>

#include <vector>

// Map discovery done the slow, literal way: the directory search is started
// afresh for every address and once more for the OBD map, and every name is
// cut with its own tokenizer. The fast path must give exactly this list.
// The map-name rule written out plainly with the toolkit's tokenizer.
bool ReferenceIsMapOfAddress(const wxString& name, const wxString& address, bool measuringValues);
bool ReferenceIsObdMap(const wxString& name, bool measuringValues);

std::vector<wxString> ReferenceFindMapFiles(const std::vector<wxString>& addresses,
                                            const wxString& vin, const wxString& logFolder,
                                            bool measuringValues);
