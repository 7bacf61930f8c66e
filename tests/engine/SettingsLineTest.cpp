#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "WxPrinters.h"
#include "settings/Settings.h"

namespace {

TEST(SettingsLine, ReadsTheFolderAfterTheKey) {
    const wxString sep(wxFILE_SEP_PATH);
    const struct {
        wxString line;
        std::optional<wxString> folder;
    } cases[] = {
        {"LogDirectory: D" + sep + "Logs" + sep, "D" + sep + "Logs" + sep},
        {" \t LogDirectory:  \t D" + sep + "Logs" + sep + " \t", "D" + sep + "Logs" + sep},
        {"LogDirectory: D" + sep + "My Logs" + sep, "D" + sep + "My Logs" + sep},
        {"LogDirectory: D" + sep + "Logs", "D" + sep + "Logs" + sep},
        {"LogDirectory:", wxString()},
        {"LogDirectory:   \t", wxString()},
        {"LogDirectory:D" + sep + "Logs" + sep, std::nullopt},
        {"logdirectory: D" + sep, std::nullopt},
        {"LogDirectory", std::nullopt},
        {"", std::nullopt},
        {"# LogDirectory: D" + sep, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Settings::ParseFolderLine(c.line), c.folder) << c.line;
    }
}

TEST(SettingsLine, WritesWhatItReadsBack) {
    const wxString folder = wxString("D") + wxFILE_SEP_PATH + "My Logs" + wxFILE_SEP_PATH;
    EXPECT_EQ(Settings::FormatFolderLine(folder), "LogDirectory: " + folder);
    EXPECT_EQ(Settings::ParseFolderLine(Settings::FormatFolderLine(folder)), folder);
}

}  // namespace
