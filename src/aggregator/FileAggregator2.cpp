#include "FileAggregator2.h"

#include <wx/tokenzr.h>

#include "LineWords.h"
#include "PlatformPaths.h"
#include "TextFileReader.h"

void FileAggregator2::ReadVin(const wxString& logFilePath) {
    // A log without a VIN line must not keep the VIN of an earlier log.
    m_vin.clear();

    wxTextFile log;
    OpenTextFileForReading(log, logFilePath);
    // The first line holds the scan's date and time and is never examined.
    for (size_t n = 1; n < log.GetLineCount(); ++n) {
        const LeadingWords words = SplitLeadingWords(log.GetLine(n));
        if (words.first.Contains("VIN:")) {
            m_vin = words.second;
            return;
        }
    }
}

bool FileAggregator2::IsVinValid() const {
    return m_vin.length() == 17;
}

wxString FileAggregator2::ExtractFileName(const wxString& path) {
    wxStringTokenizer pieces(path, wxString(PlatformPaths::Separator()));
    pieces.GetNextToken();  // the part before the first separator is never the name
    wxString name;
    while (pieces.HasMoreTokens()) {
        name = pieces.GetNextToken();
    }
    return name;
}
