/*
 * Puts a LogRecorder in as the active wxLog target, then on destruction flushes, deletes it and
 * restores the earlier one.
 */
#include "LogCapture.h"

LogCapture::LogCapture() : m_previous(wxLog::SetActiveTarget(new LogRecorder(m_text))) {}

LogCapture::~LogCapture() {
    wxLog::FlushActive();
    delete wxLog::SetActiveTarget(m_previous);
}
