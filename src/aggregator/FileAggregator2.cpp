#include "FileAggregator2.h"

#include "LargeText.h"
#include "LineWords.h"
#include "PlatformPaths.h"
#include "TextFileDecoder.h"

#include <utility>

namespace {

// Keeps the whole text of a file, given room for it at once.
class WholeText : public PostOutput {
  public:
    void Expect(size_t bytes) override { ReserveLargeText(utf8, PostRoomFor(bytes)); }
};

}  // namespace

FileAggregator2::DecodedLog FileAggregator2::Decoded(const wxString& path) {
    DecodedLog log;
    log.path = path;
    WholeText out;
    log.lineCount = TextFileDecoder().AppendFile(path, out);
    log.lines = std::move(out.utf8);
    return log;
}

const FileAggregator2::DecodedLog& FileAggregator2::DecodeLog(const wxString& path) {
    if (m_log.path != path || path.empty()) {
        m_log = Decoded(path);
    }
    return m_log;
}

void FileAggregator2::ReadVin(const wxString& logFilePath) {
    // A log without a VIN line must not keep the VIN of an earlier log.
    m_vin.clear();
    // Read afresh: this starts a press.
    m_log = Decoded(logFilePath);

    // The first line holds the scan's date and time and is never examined.
    ForEachLaterLineHolding(m_log.lines, "VIN:", [this](const wxString& line) {
        const LeadingWords words = SplitLeadingWords(line);
        if (words.first.Contains("VIN:")) {
            m_vin = words.second;
            return true;
        }
        return false;
    });
}

bool FileAggregator2::IsVinValid() const {
    return m_vin.length() == 17;
}

wxString FileAggregator2::ExtractFileName(const wxString& path) {
    return PlatformPaths::FileNameOf(path);
}
