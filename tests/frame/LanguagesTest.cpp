// The window in each language Tovrisk speaks: every label whole inside the
// window at the display's DPI and at half as much again, no control over
// another, and the catalogs' plural forms as each language counts.
#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FrameTesting.h"
#include "Languages.h"
#include "PostLimitDialog.h"
#include "QuillaneFrame.h"
#include "TempFolder.h"
#include "UserLanguage.h"

// The system's own header after the toolkit's, whose names it would change;
// its macros that rename the toolkit's methods (FindWindow) undone after it.
#ifdef __WINDOWS__
#include <windows.h>
#include <wx/msw/winundef.h>
#endif

namespace {

// Each test chooses its language; the next one starts untranslated again.
class InLanguage : public ::testing::TestWithParam<std::string> {
  protected:
    void TearDown() override { wxTranslations::Set(nullptr); }
};

const char* const kControlNames[] = {"ID_FILEPICKERCTRL1", "ID_RADIOBUTTON1", "ID_RADIOBUTTON2",
                                     "ID_BUTTON2",         "ID_COMBOBOX1",    "Quick Help Guide"};

using Overlaps = std::set<std::pair<std::string, std::string>>;

// Every control as large as its label needs and inside the panel; returns
// the pairs of controls that lie over each other.
Overlaps ExpectEveryLabelWhole(const FrameUnderTest& window, const std::string& when) {
    Overlaps overlaps;
    wxWindow* panel = window.Control("ID_PANEL1");
    EXPECT_NE(panel, nullptr);
    if (panel == nullptr) {
        return overlaps;
    }
    // The room the window gives its controls at its largest, which follows
    // the DPI.
    const wxWindow& frame = *panel->GetParent();
    const int room = frame.GetMaxSize().x - (frame.GetSize().x - panel->GetClientSize().x);
    std::vector<std::pair<std::string, wxRect>> placed;
    for (const char* name : kControlNames) {
        wxWindow* control = window.Control(name);
        EXPECT_NE(control, nullptr) << name;
        if (control == nullptr) {
            continue;
        }
        const wxRect rect = control->GetRect();
        const wxSize best = MeasuredBestSize(*control);
        const std::string what =
            std::string(name) + " \"" + control->GetLabel().utf8_string() + "\" " + when;
        // The segment list has no label, only numbers, and is as wide as laid out.
        if (std::string(name) != "ID_COMBOBOX1") {
            EXPECT_GE(rect.width, best.x) << what;
            EXPECT_GE(rect.height, best.y) << what;
        }
        EXPECT_LE(rect.GetRight(), room - 1) << what << ": beyond the window's " << room;
        // With TOVRISK_LABEL_REPORT set, each label's width against its room
        // (to the window's right edge), for the table of the longest labels.
        if (wxGetEnv("TOVRISK_LABEL_REPORT", nullptr) && !control->GetLabel().empty()) {
            std::cout << "label\t" << when << "\t" << name << "\t"
                      << control->GetLabel().utf8_string() << "\t" << best.x << "\t"
                      << room - rect.x << "\n";
        }
        for (const auto& [other, otherRect] : placed) {
            if (rect.Intersects(otherRect)) {
                overlaps.emplace(other, name);
            }
        }
        placed.emplace_back(name, rect);
    }
    return overlaps;
}

// The window at the display's DPI and at half as much again, in the
// language in use.
std::pair<Overlaps, Overlaps> CheckWindowAtTwoDpis() {
    SettingsFileBesideExecutable settings{SettingsLineFor(Native("/data/Dovrel Logs/"))};
    FrameUnderTest window;
    QuillaneFrame& frame = window.Frame();
    const wxSize dpi = frame.GetDPI();
    const Overlaps atDisplay =
        ExpectEveryLabelWhole(window, "at " + std::to_string(dpi.y) + " DPI");
    wxDPIChangedEvent change(dpi, dpi * 3 / 2);
    change.SetEventObject(&frame);
    frame.GetEventHandler()->ProcessEvent(change);
    const Overlaps atLarger =
        ExpectEveryLabelWhole(window, "at " + std::to_string(dpi.y * 3 / 2) + " DPI");
    return {atDisplay, atLarger};
}

// Where GTK's theme makes a control taller than laid out it may reach into
// its neighbour in English too; a translation must add no such overlap.
TEST_P(InLanguage, EveryLabelShowsWholeAtTheDisplaysDpiAndALargerOne) {
    wxTranslations::Set(nullptr);
    const auto [englishAtDisplay, englishAtLarger] = CheckWindowAtTwoDpis();
    UseLanguage(GetParam());
    EXPECT_NE(_("Measuring Values"), "Measuring Values") << "the catalog is not loaded";
    const auto [atDisplay, atLarger] = CheckWindowAtTwoDpis();
    for (const auto& [first, second] : atDisplay) {
        EXPECT_TRUE(englishAtDisplay.count({first, second})) << first << " lies over " << second;
    }
    for (const auto& [first, second] : atLarger) {
        EXPECT_TRUE(englishAtLarger.count({first, second}))
            << first << " lies over " << second << " at the larger DPI";
    }
}

// The Forum Post Limit dialog in the language: every text whole inside it,
// its message for a refused number too, and that message translated.
TEST_P(InLanguage, TheForumPostLimitDialogShowsEveryTextWhole) {
    UseLanguage(GetParam());
    SettingsFileBesideExecutable settings{SettingsLineFor(Native("/data/Dovrel Logs/"))};
    FrameUnderTest window;
    PostLimitDialog dialog(&window.Frame(), PostLimit::Lines());
    auto* number =
        dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("PostLimitNumber", &dialog));
    ASSERT_NE(number, nullptr);
    number->SetValue("999");
    EXPECT_FALSE(dialog.TransferDataFromWindow());
    const wxWindow* message = wxWindow::FindWindowByName("PostLimitMessage", &dialog);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetLabel(), PostLimitDialog::InvalidNumberText());
    EXPECT_NE(message->GetLabel(), "Please type a whole number of characters from 1000 to 1000000.")
        << "the message is not translated";
    dialog.Show();
    const wxRect inside(dialog.GetClientSize());
    for (wxWindow* child : dialog.GetChildren()) {
        if (child->GetLabel().empty() || !child->IsShown()) {
            continue;
        }
        const wxRect rect = child->GetRect();
        const wxSize best = MeasuredBestSize(*child);
        const std::string what = "\"" + child->GetLabel().utf8_string() + "\"";
        EXPECT_GE(rect.width, best.x) << what;
        EXPECT_TRUE(inside.Contains(rect))
            << what << " at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height
            << " in " << inside.width << "x" << inside.height;
    }
    dialog.Hide();
}

// The Forum Post Limit dialog opened as its menu item opens it, for real,
// a number refused with its OK button; once the event loop has laid the
// dialog out again, the refusal's text, as the message shows it (one line
// or wrapped), lies whole inside the dialog's client area. Returns whether
// the refusal was seen.
bool ExpectTheRefusalWhole(const FrameUnderTest& window, const std::string& language) {
    const ShowForReal<PostLimitDialog> shownForReal;
    bool refused = false;
    wxTimer driver;
    int ticks = 0;
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        PostLimitDialog* dialog = nullptr;
        for (wxWindow* top : wxTopLevelWindows) {
            if (auto* shown = dynamic_cast<PostLimitDialog*>(top); shown && shown->IsShown()) {
                dialog = shown;
            }
        }
        if (dialog == nullptr) {
            return;
        }
        auto* message =
            dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("PostLimitMessage", dialog));
        auto* number =
            dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("PostLimitNumber", dialog));
        if (message == nullptr || number == nullptr || ++ticks > 40) {
            dialog->EndModal(wxID_CANCEL);
            return;
        }
        if (message->GetLabel().empty()) {
            if (ticks == 3) {  // shown and laid out: type a number out of range, press OK
                number->SetValue("500");
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                ok.SetEventObject(dialog->FindWindow(wxID_OK));
                dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
            }
            return;
        }
        if (ticks < 10) {  // the refused dialog laid out by the event loop
            return;
        }
        refused = true;
        // Wrapped, perhaps, at its spaces.
        wxString shown = message->GetLabel();
        shown.Replace("\n", " ");
        EXPECT_EQ(shown, PostLimitDialog::InvalidNumberText()) << language;
        wxClientDC dc(message);
        dc.SetFont(message->GetFont());
        const wxSize text = dc.GetMultiLineTextExtent(message->GetLabel());
        const wxRect rect = message->GetRect();
        const wxSize client = dialog->GetClientSize();
        const std::string what = language + " \"" + message->GetLabel().utf8_string() + "\" " +
                                 std::to_string(text.x) + "x" + std::to_string(text.y) + " at " +
                                 std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                                 std::to_string(rect.width) + "x" + std::to_string(rect.height) +
                                 " in " + std::to_string(client.x) + "x" + std::to_string(client.y);
        EXPECT_GE(rect.width, text.x) << what;
        EXPECT_GE(rect.height, text.y) << what;
        EXPECT_GE(rect.x, 0) << what;
        EXPECT_LE(rect.x + text.x, client.x) << what;
        EXPECT_LE(rect.y + text.y, client.y) << what;
        dialog->EndModal(wxID_CANCEL);
    });
    driver.Start(100);
    window.SelectMenuItem(QuillaneFrame::ID_MENUITEM3);
    driver.Stop();
    return refused;
}

// English first, then the language; at the size of the display's text and,
// in LargerText.*, at GTK's larger ones; under Wine at 96 and 144 DPI.
TEST_P(InLanguage, TheForumPostLimitDialogsRefusalShowsWhole) {
    SettingsFileBesideExecutable settings{SettingsLineFor(Native("/data/Dovrel Logs/"))};
    {
        wxTranslations::Set(nullptr);
        FrameUnderTest window;
        EXPECT_TRUE(ExpectTheRefusalWhole(window, "en")) << "no refusal shown";
    }
    UseLanguage(GetParam());
    FrameUnderTest window;
    EXPECT_TRUE(ExpectTheRefusalWhole(window, GetParam())) << "no refusal shown";
}

// The menu texts as the system's menu shows them, read from the native menu
// on Windows (where Wine gives screen readers no menu object to read from
// another process) and from the toolkit's menu on GTK.
wxString ShownMenuText(wxMenuBar& menuBar, int menu, int item) {
#ifdef __WINDOWS__
    HMENU native = ::GetMenu(static_cast<HWND>(menuBar.GetFrame()->GetHWND()));
    if (item >= 0) {
        native = ::GetSubMenu(native, menu);
    }
    wchar_t text[256] = {};
    ::GetMenuStringW(native, static_cast<UINT>(item >= 0 ? item : menu), text, 256, MF_BYPOSITION);
    return wxStripMenuCodes(text);
#else
    return item >= 0 ? menuBar.GetMenu(static_cast<size_t>(menu))
                           ->FindItemByPosition(static_cast<size_t>(item))
                           ->GetItemLabelText()
                     : menuBar.GetMenuLabelText(static_cast<size_t>(menu));
#endif
}

// Every menu title and item in the language, its shortcut as in English.
TEST_P(InLanguage, MenusShowTheCatalogsTexts) {
    UseLanguage(GetParam());
    SettingsFileBesideExecutable settings{SettingsLineFor(Native("/data/Dovrel Logs/"))};
    FrameUnderTest window;
    wxMenuBar& menuBar = *window.Frame().GetMenuBar();
    const struct {
        int menu;
        int item;  // -1: the menu's title
        const char* english;
        const char* shortcut;
    } texts[] = {
        {0, -1, "&File", ""},
        {0, 0, "Open Newest Scan Log", "Ctrl+L"},
        {0, 1, "Post Contents", "Ctrl+I"},
        {0, 2, "Copy Next Segment", "Ctrl+N"},
        {0, 3, "Quit", "Alt+F4"},
        {1, -1, "&Settings", ""},
        {1, 0, "Select Map Folder", ""},
        {1, 1, "&Forum Post Limit...", ""},
        {1, 2, "Hide &Identifiers", ""},
        {1, 3, "&Words to Hide...", ""},
    };
    for (const auto& text : texts) {
        const wxString translated = wxStripMenuCodes(wxGetTranslation(text.english));
        // In the catalog, although a word may be the English one (Italian "File").
        EXPECT_NE(wxTranslations::Get()->GetTranslatedString(text.english), nullptr)
            << GetParam() << ": " << text.english;
        EXPECT_EQ(ShownMenuText(menuBar, text.menu, text.item), translated) << text.english;
        if (text.item >= 0) {
            const wxMenuItem* item = menuBar.GetMenu(static_cast<size_t>(text.menu))
                                         ->FindItemByPosition(static_cast<size_t>(text.item));
            const wxAcceleratorEntry* shortcut = item->GetAccel();
            EXPECT_EQ(shortcut ? shortcut->ToRawString() : wxString(), text.shortcut)
                << text.english;
            delete shortcut;
        }
    }
    // Each item of the Settings menu chosen by a letter of its own.
    std::set<wxString> letters;
    for (const wxMenuItem* item : menuBar.GetMenu(1)->GetMenuItems()) {
        const wxString label = item->GetItemLabel();
        const size_t ampersand = label.find('&');
        if (ampersand != wxString::npos && ampersand + 1 < label.length()) {
            EXPECT_TRUE(letters.insert(label.Mid(ampersand + 1, 1).Lower()).second)
                << GetParam() << ": " << label;
        }
    }
}
INSTANTIATE_TEST_SUITE_P(EachLanguage, InLanguage, ::testing::ValuesIn(TranslatedLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                             return language.param;
                         });

// Which plural form each language gives 1, 2, 5, 21 and 22 things.
const struct {
    const char* language;
    int forms[5];
} kPluralForms[] = {
    {"de", {0, 1, 1, 1, 1}}, {"fr", {0, 1, 1, 1, 1}}, {"es", {0, 1, 1, 1, 1}},
    {"it", {0, 1, 1, 1, 1}}, {"nl", {0, 1, 1, 1, 1}}, {"pl", {0, 1, 2, 2, 1}},
    {"cs", {0, 1, 2, 2, 2}}, {"ru", {0, 1, 2, 0, 1}},
};

// Through the toolkit's plural lookup, as the window counts: two counts of
// the same form get the same text; and where a language has words of
// different forms (its lines, in every one of them), two of different forms
// get different texts, none of them English.
TEST(Catalogs, GiveEachCountItsLanguagesPluralForm) {
    const int counts[] = {1, 2, 5, 21, 22};
    const std::pair<const char*, const char*> messages[] = {
        {"%d line", "%d lines"},
        {"%d character", "%d characters"},
        {"%d segment", "%d segments"},
        {"Found %d matching files!", "Found %d matching files!"},
        {"%d Lines copied!", "%d Lines copied!"},
        {"%d of them left out by your choice.", "%d of them left out by your choice."},
        {"the VIN's serial in %d place", "the VIN's serial in %d places"},
        {"%d license plate", "%d license plates"},
        {"%d workshop code", "%d workshop codes"},
        {"%d of your words", "%d of your words"},
        {"%d place", "%d places"},
    };
    for (const std::string& code : TranslatedLanguages()) {
        const auto known =
            std::find_if(std::begin(kPluralForms), std::end(kPluralForms),
                         [&code](const auto& forms) { return code == forms.language; });
        EXPECT_NE(known, std::end(kPluralForms)) << "no plural forms known for " << code;
    }
    for (const auto& language : kPluralForms) {
        UseLanguage(language.language);
        for (const auto& [message, plural] : messages) {
            for (int a = 0; a < 5; ++a) {
                const bool formsDiffer = wxString(message) == "%d line";
                const wxString textA = wxGetTranslation(message, plural, counts[a]);
                if (formsDiffer) {
                    EXPECT_NE(textA, message) << language.language << ": " << message;
                    EXPECT_NE(textA, plural) << language.language << ": " << message;
                }
                for (int b = a + 1; b < 5; ++b) {
                    const wxString textB = wxGetTranslation(message, plural, counts[b]);
                    const bool sameForm = language.forms[a] == language.forms[b];
                    EXPECT_TRUE(sameForm ? textA == textB : !formsDiffer || textA != textB)
                        << language.language << ": \"" << message << "\" for " << counts[a]
                        << " is \"" << textA.utf8_string() << "\", for " << counts[b] << " \""
                        << textB.utf8_string() << "\"";
                }
            }
        }
    }
    wxTranslations::Set(nullptr);
}

}  // namespace
