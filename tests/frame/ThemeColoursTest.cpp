// The window's colours under the system's theme, measured on the screen.
#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/utils.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "FileAggregator2.h"
#include "FrameTesting.h"
#include "PostContentsDialog.h"
#include "PostLimitDialog.h"
#include "QuillaneFrame.h"
#include "ScanFixtures.h"
#include "TempFolder.h"
#include "WindowColours.h"

namespace {

TEST(ThemeColours, ContrastFollowsTheGuidelinesFormula) {
    const struct {
        wxColour a, b;
        double ratio;
    } cases[] = {
        {*wxBLACK, *wxWHITE, 21.0},
        {*wxWHITE, *wxBLACK, 21.0},
        {kTealBackground, kTealBackground, 1.0},
        {wxColour(118, 118, 118), *wxWHITE, 4.54},  // the lightest grey readable on white
        {wxColour(238, 238, 236), kTealBackground, 1.18},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.GetAsString().utf8_str();
    }
}

// The least contrast of a control's own parts (a check box's border, its
// mark) against what is next to them.
constexpr double kControlContrast = 3.0;

using Rgb = std::tuple<unsigned char, unsigned char, unsigned char>;

wxColour PixelAt(const wxImage& image, int x, int y) {
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

bool SamePicture(const wxImage& a, const wxImage& b) {
    return a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(),
                       static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

// Whether anything is drawn in the picture: a window not drawn yet shows
// one colour where its text will be.
bool ShowsMoreThanOneColour(const wxImage& picture) {
    const unsigned char* data = picture.GetData();
    const std::size_t size = static_cast<std::size_t>(picture.GetWidth()) * picture.GetHeight() * 3;
    for (std::size_t n = 3; n < size; ++n) {
        if (data[n] != data[n % 3]) {
            return true;
        }
    }
    return false;
}

constexpr int kDrawingLimitMs = 3000;

// The picture of the rectangle on the screen once the program has drawn it:
// the event loop runs until two pictures in a row are the same (a theme's
// transition between states has ended) and the picture is as `shows` wants
// it, or kDrawingLimitMs passed, when there is none.
std::optional<wxImage> CaptureOnceDrawn(const wxRect& onScreen,
                                        const std::function<bool(const wxImage&)>& shows) {
    wxImage previous;
    std::optional<wxImage> drawn;
    ProcessEventsUntil(
        [&] {
            if (drawn) {
                return true;
            }
            wxImage picture = CaptureScreen(onScreen);
            if (picture.IsOk() && previous.IsOk() && SamePicture(picture, previous) &&
                shows(picture)) {
                drawn = picture;
            }
            previous = picture;
            return drawn.has_value();
        },
        kDrawingLimitMs);
    return drawn;
}

// A radio button's label as drawn: the colour behind it (the most common
// one in the button) and the contrast of its text against that colour (the
// pixel that stands out most in the text's own box, right of the round
// indicator; a neighbour may reach into the button's corners).
struct DrawnLabel {
    wxColour background;
    double contrast = 1.0;
};

// How often each colour is drawn in the picture.
std::map<Rgb, int> ColourCounts(const wxImage& image) {
    std::map<Rgb, int> counts;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            ++counts[{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)}];
        }
    }
    return counts;
}

wxColour ColourOf(const Rgb& rgb) {
    return {std::get<0>(rgb), std::get<1>(rgb), std::get<2>(rgb)};
}

// The colour drawn most: what is behind the text.
wxColour CommonestColour(const std::map<Rgb, int>& counts) {
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return ColourOf(most->first);
}

DrawnLabel MeasureLabel(const wxImage& image, const wxSize& text) {
    DrawnLabel label;
    label.background = CommonestColour(ColourCounts(image));
    const int top = std::max(0, (image.GetHeight() - text.y) / 2);
    const int bottom = std::min(image.GetHeight(), top + text.y);
    const auto columnContrast = [&](int x) {
        double best = 1.0;
        for (int y = top; y < bottom; ++y) {
            best = std::max(best, ContrastRatio(PixelAt(image, x, y), label.background));
        }
        return best;
    };
    // The indicator, then the gap after it; the label is what follows.
    const double ink = 1.1;
    int x = 0;
    while (x < image.GetWidth() && columnContrast(x) < ink) {
        ++x;
    }
    while (x < image.GetWidth() && columnContrast(x) >= ink) {
        ++x;
    }
    const int end = std::min(image.GetWidth(), x + text.x);
    for (; x < end; ++x) {
        label.contrast = std::max(label.contrast, columnContrast(x));
    }
    return label;
}

// Measures a radio button's label on the screen, expects it readable and
// adds it to the report of theme_contrast.sh (when it asks for one) under
// `prefix` and its label.
DrawnLabel ExpectReadableAndReport(const wxRadioButton& radio, const wxString& theme,
                                   const wxString& prefix) {
    const std::optional<wxImage> drawn =
        CaptureOnceDrawn(radio.GetScreenRect(), ShowsMoreThanOneColour);
    EXPECT_TRUE(drawn) << radio.GetLabel() << " was not drawn and still on the screen within "
                       << kDrawingLimitMs << " ms";
    if (!drawn) {
        return {};
    }
    const DrawnLabel label = MeasureLabel(*drawn, radio.GetTextExtent(radio.GetLabel()));
    EXPECT_GE(label.contrast, kReadableContrast)
        << radio.GetLabel() << " on " << label.background.GetAsString().utf8_str();
    wxString report;
    if (wxGetEnv("TOVRISK_THEME_REPORT", &report) && !report.empty()) {
        std::ofstream(report.ToStdString(), std::ios::app)
            << theme << '|' << prefix << radio.GetLabel() << '|'
            << label.background.GetAsString(wxC2S_CSS_SYNTAX) << '|' << label.contrast << '\n';
    }
    return label;
}

// Run by tests/process/theme_contrast.sh once for each theme (CTest leaves
// them out), which it names
// in TOVRISK_THEME_UNDER_TEST ("light", or "dark" for a dark or high-contrast
// one); the measurements go to TOVRISK_THEME_REPORT for its table.
class ThemeLabels : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!wxGetEnv("TOVRISK_THEME_UNDER_TEST", &theme)) {
            FAIL() << "TOVRISK_THEME_UNDER_TEST is not set: run by tests/process/theme_contrast.sh";
        }
        window = std::make_unique<FrameUnderTest>();
    }

    wxString theme;
    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    std::unique_ptr<FrameUnderTest> window;
};

TEST_F(ThemeLabels, DISABLED_ModeLabelsStandOutFromWhatIsBehindThem) {
    ASSERT_TRUE(window->TakeKeyboardFocus());
    for (const char* name : {"ID_RADIOBUTTON1", "ID_RADIOBUTTON2"}) {
        const auto* radio = dynamic_cast<wxRadioButton*>(window->Control(name));
        const DrawnLabel label = ExpectReadableAndReport(*radio, theme, wxString());
        if (theme == "light") {
            EXPECT_EQ(label.background, kTealBackground) << radio->GetLabel();
        }
    }
}

// The Forum Post Limit dialog keeps the system's colours: its choices stand
// out under every theme. Run by tests/process/theme_contrast.sh as above.
TEST_F(ThemeLabels, DISABLED_ForumPostLimitLabelsStandOutFromWhatIsBehindThem) {
    PostLimitDialog dialog(&window->Frame(), PostLimit::Lines());
    dialog.Show();
    dialog.Raise();
    ProcessEventsUntil([&] { return dialog.IsActive(); }, 3000);

    int measured = 0;
    for (wxWindow* child : dialog.GetChildren()) {
        if (const auto* radio = dynamic_cast<wxRadioButton*>(child)) {
            ExpectReadableAndReport(*radio, theme, "Forum Post Limit: ");
            ++measured;
        }
    }
    EXPECT_EQ(measured, static_cast<int>(PostLimitDialog::Presets().size()) + 2);
    dialog.Hide();
}

// The text of a control as drawn: the colour behind it (the commonest in
// its rectangle) and the pixel that stands out most from it.
DrawnLabel MeasureText(const wxImage& image) {
    const std::map<Rgb, int> counts = ColourCounts(image);
    DrawnLabel label;
    label.background = CommonestColour(counts);
    for (const auto& entry : counts) {
        label.contrast =
            std::max(label.contrast, ContrastRatio(ColourOf(entry.first), label.background));
    }
    return label;
}

// Post Contents keeps the system's colours: the scan log's line, its list's
// rows, the total and the line of where the post was saved stand out under
// every theme.
TEST_F(ThemeLabels, DISABLED_PostContentsTextStandsOutFromWhatIsBehindIt) {
    // A post of one map: the list has its row.
    const TempFolder folder;
    const std::string vin = fixtures::kVin;
    folder.WriteBytes("adpmap-01-" + vin + ".csv",
                      fixtures::JoinLines(fixtures::MapFileLines("01", 5)));
    PressRequest request;
    request.logFilePath =
        folder.WriteBytes("scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(vin, {"01"})));
    request.logFolder = folder.Folder();
    CopyRun post;
    ASSERT_TRUE(post.Press(request).Composed());
    PostContentsDialog contents(&window->Frame(), post);
    auto* list =
        dynamic_cast<wxListBox*>(wxWindow::FindWindowByName("PostContentsList", &contents));
    ASSERT_NE(list, nullptr);
    list->SetSelection(wxNOT_FOUND);  // the rows as they are, not highlighted
    contents.Show();
    contents.Raise();
    ProcessEventsUntil([&] { return contents.IsActive(); }, 3000);
    for (wxWindow* control :
         {wxWindow::FindWindowByName("PostContentsScanLog", &contents),
          static_cast<wxWindow*>(list), wxWindow::FindWindowByName("PostContentsTotal", &contents),
          wxWindow::FindWindowByName("PostContentsSaved", &contents)}) {
        ASSERT_NE(control, nullptr);
        const std::optional<wxImage> drawn =
            CaptureOnceDrawn(control->GetScreenRect().Deflate(2), ShowsMoreThanOneColour);
        ASSERT_TRUE(drawn) << control->GetName() << " was not drawn and still on the screen within "
                           << kDrawingLimitMs << " ms";
        const DrawnLabel text = MeasureText(*drawn);
        EXPECT_GE(text.contrast, kReadableContrast)
            << control->GetName() << " on " << text.background.GetAsString().utf8_str();
        wxString report;
        if (wxGetEnv("TOVRISK_THEME_REPORT", &report) && !report.empty()) {
            std::ofstream(report.ToStdString(), std::ios::app)
                << theme << '|' << "Post Contents: " << control->GetName() << '|'
                << text.background.GetAsString(wxC2S_CSS_SYNTAX) << '|' << text.contrast << '\n';
        }
    }
    // The check box at the start of the row: checked, it stands out from
    // itself unchecked as a control's state must (3:1), wherever the theme
    // draws its border.
    auto* checks = dynamic_cast<wxCheckListBox*>(list);
    ASSERT_NE(checks, nullptr);
    const int box = list->GetCharHeight() + list->FromDIP(8);
    const wxRect firstRowStart(list->GetScreenPosition() + wxPoint(2, 2), wxSize(box, box));
    // Each state as the row shows it: where the state changes, once the
    // row's picture is no longer the one before.
    wxImage drawn[2];
    for (const bool checked : {false, true}) {
        const bool changes = checks->IsChecked(0) != checked;
        const std::optional<wxImage> before =
            CaptureOnceDrawn(firstRowStart, [](const wxImage&) { return true; });
        ASSERT_TRUE(before) << "the first row's check box was not still on the screen within "
                            << kDrawingLimitMs << " ms";
        checks->Check(0, checked);
        list->Refresh();
        const std::optional<wxImage> after =
            changes ? CaptureOnceDrawn(
                          firstRowStart,
                          [&](const wxImage& shown) { return !SamePicture(shown, *before); })
                    : before;
        ASSERT_TRUE(after) << "the first row's check box did not change on the screen within "
                           << kDrawingLimitMs << " ms of being "
                           << (checked ? "checked" : "unchecked");
        drawn[checked ? 1 : 0] = *after;
    }
    double stateContrast = 1.0;
    for (int y = box / 4; y < box * 3 / 4; ++y) {
        for (int x = box / 4; x < box * 3 / 4; ++x) {
            stateContrast = std::max(
                stateContrast, ContrastRatio(PixelAt(drawn[0], x, y), PixelAt(drawn[1], x, y)));
        }
    }
    EXPECT_GE(stateContrast, kControlContrast) << "a checked box looks like an unchecked one";
    wxString report;
    if (wxGetEnv("TOVRISK_THEME_REPORT", &report) && !report.empty()) {
        const wxColour unchecked = PixelAt(drawn[0], box / 2, box / 2);
        std::ofstream(report.ToStdString(), std::ios::app)
            << theme << '|' << "Post Contents: a row's check box, checked" << '|' << "unchecked "
            << unchecked.GetAsString(wxC2S_CSS_SYNTAX) << '|' << stateContrast << '\n';
    }
    contents.Hide();
}

// The system turns to a high-contrast scheme while the tool runs, and back.
TEST(ThemeColours, FollowsAChangeOfThemeWhileItRuns) {
    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    FrameUnderTest window;
    wxWindow* panel = window.Control("ID_PANEL1");
    ASSERT_EQ(panel->GetBackgroundColour(), kTealBackground) << "not a light theme";
    {
        const HighContrastWhileInScope highContrast;
        EXPECT_TRUE(ProcessEventsUntil(
            [&] { return !panel->UseBgCol() && !window.Frame().UseBgCol(); }, 3000))
            << "the teal stayed";
    }
    EXPECT_TRUE(
        ProcessEventsUntil([&] { return panel->GetBackgroundColour() == kTealBackground; }, 3000))
        << "the teal did not come back";
}

}  // namespace
