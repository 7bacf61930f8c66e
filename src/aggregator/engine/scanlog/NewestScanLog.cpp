#include "scanlog/NewestScanLog.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "folders/DirectoryListing.h"
#include "scanlog/ScanLog.h"

wxString NewestScanLog(const wxString& logFolder) {
    TimedTextFiles listing = ListTextFilesWithTimes(logFolder);
    std::vector<TimedTextFiles::File>& files = listing.Files();
    // A heap with the newest file on top (of equal times, the name that
    // sorts first): only the files that are read are ever ordered, so a
    // folder of years of logs whose newest log comes early costs one pass.
    const auto older = [&listing](const TimedTextFiles::File& a, const TimedTextFiles::File& b) {
        if (a.modified != b.modified) {
            return a.modified < b.modified;
        }
        using Name = std::basic_string_view<TimedTextFiles::NameChar>;
        return Name(listing.NameOf(a)) > Name(listing.NameOf(b));
    };
    std::make_heap(files.begin(), files.end(), older);
    for (auto end = files.end(); end != files.begin(); --end) {
        std::pop_heap(files.begin(), end, older);
        const TimedTextFiles::File& file = *(end - 1);
        if (listing.IsNamed(file, kPostFileName)) {
            continue;
        }
        const wxString path = listing.PathOf(file);
        if (IsValidVin(VinIn(ReadScanLogText(path).lines))) {
            return path;
        }
    }
    return wxString();
}
