/*
 * Walks the folder's text files from newest to oldest and returns the first one with a valid VIN,
 * or an empty string when none has one.
 */
#include "NewestScanLog.h"

#include <algorithm>
#include <vector>

#include "DirectoryListing.h"
#include "FileAggregator2.h"

wxString NewestScanLog(const wxString& logFolder) {
    std::vector<TimedFile> files = ListTextFilesWithTimes(logFolder);
    std::sort(files.begin(), files.end(), [](const TimedFile& a, const TimedFile& b) {
        return a.modified != b.modified ? a.modified > b.modified : a.path < b.path;
    });
    FileAggregator2 reader;
    for (const TimedFile& file : files) {
        // The composed post repeats a log's lines, so it could pass for one.
        if (FileAggregator2::ExtractFileName(file.path).IsSameAs("ChannelMapsPost.txt", false)) {
            continue;
        }
        reader.ReadVin(file.path);
        if (reader.IsVinValid()) {
            return file.path;
        }
    }
    return wxString();
}
