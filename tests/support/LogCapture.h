#pragma once

#include <wx/log.h>

// A log target that keeps the text of every message in `text`.
class LogRecorder : public wxLog {
  public:
    explicit LogRecorder(wxString& text) : m_text(text) {}

  protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& message) override {
        m_text += message + "\n";
    }

  private:
    wxString& m_text;
};

// Collects every message logged through the toolkit while it lives, in
// place of the usual log target.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const wxString& Text() const { return m_text; }

  private:
    wxString m_text;
    wxLog* m_previous;
};
