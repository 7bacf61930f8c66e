#pragma once

#include <wx/string.h>

#include <vector>

// Carries one copy run: the vehicle's VIN, the addresses of the picked log
// file, the matching map files and the composed post with its segments. The
// members keep the last run's values so that further presses of "Copy!" can
// copy further segments without reading any file.
class FileAggregator2 {
  public:
    // Returned by CopySegment (and so by ComposePost) when the system
    // clipboard could not be opened and nothing was copied.
    static constexpr int kClipboardUnavailable = -1;
    // A segment is closed once its line count exceeds this at the end of a map block.
    static constexpr int kSegmentLineLimit = 10000;

    FileAggregator2() = default;
    virtual ~FileAggregator2() = default;
    FileAggregator2(const FileAggregator2&) = delete;
    FileAggregator2& operator=(const FileAggregator2&) = delete;

    void ReadVin(const wxString& logFilePath);
    bool IsVinValid() const;
    static wxString ExtractFileName(const wxString& path);

    static std::vector<wxString> ReadAddresses(const wxString& path);
    int FindMapFiles(const wxString& logFilePath, const wxString& logFolder, bool measuringValues);

    int ComposePost(const wxString& logFilePath, const wxString& logFolder);
    int CopySegment(int index) const;

    bool m_segmented = false;
    wxString m_vin;
    std::vector<wxString> m_addresses;
    std::vector<wxString> m_mapFiles;
    std::vector<wxString> m_segments;
    std::vector<int> m_segmentLineCounts;
};
