#pragma once

#include <wx/string.h>

#include <vector>

// The map files that the user left out of the post. The choice belongs to
// one scan log in one mode: a search for another log or the other mode
// starts again with every map in.
class MapChoice {
  public:
    // Keeps the choice when it was made for this log and mode, and drops it
    // otherwise.
    void KeepFor(const wxString& logFilePath, bool measuringValues);

    void SetLeftOut(const wxString& mapFile, bool leftOut);
    bool IsLeftOut(const wxString& mapFile) const;

    // The maps of `mapFiles` that go into the post, in their order.
    std::vector<wxString> Chosen(const std::vector<wxString>& mapFiles) const;
    // How many of `mapFiles` are left out.
    int LeftOutOf(const std::vector<wxString>& mapFiles) const;

  private:
    wxString m_logFilePath;
    bool m_measuringValues = false;
    std::vector<wxString> m_leftOut;
};
