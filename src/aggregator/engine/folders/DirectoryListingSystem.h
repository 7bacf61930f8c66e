#pragma once

#include <wx/string.h>

#include <vector>

#include "folders/DirectoryListing.h"
#include "folders/TimedTextFiles.h"

// The system's own listing of a folder that ends with the separator, one
// file for each platform (DirectoryListingWindows.cpp, DirectoryListingPosix.cpp):
// the same results as ListFilesWhoseNameContains and ListTextFilesWithTimes.
FolderListing ListWithSystemListing(const wxString& folder, const wxString& needle);
TimedTextFiles ListTextFilesWithSystemListing(const wxString& folder);
