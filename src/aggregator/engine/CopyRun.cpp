#include "CopyRun.h"

#include "folders/PlatformPaths.h"

CopyRun::DecodedLog CopyRun::Decoded(const wxString& path) {
    return {{ReadScanLogText(path)}, path};
}

const CopyRun::DecodedLog& CopyRun::DecodeLog(const wxString& path) {
    if (m_log.path != path || path.empty()) {
        m_log = Decoded(path);
    }
    return m_log;
}

void CopyRun::ReadVin(const wxString& logFilePath) {
    // Read afresh: this starts a press. A log without a VIN line must not
    // keep the VIN of an earlier log.
    m_log = Decoded(logFilePath);
    m_vin = VinIn(m_log.lines);
}

bool CopyRun::IsVinValid() const {
    return IsValidVin(m_vin);
}

wxString CopyRun::ExtractFileName(const wxString& path) {
    return PlatformPaths::FileNameOf(path);
}
