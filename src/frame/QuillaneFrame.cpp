#include "QuillaneFrame.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filepicker.h>
#include <wx/hyperlink.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <utility>

#include "AccessibleName.h"
#include "ControlGeometry.h"
#include "HelpPage.h"
#include "LogFileDropTarget.h"
#include "LogFileField.h"
#include "ReadableStatusBar.h"
#include "WindowColours.h"
#include "folders/PlatformPaths.h"

// Taken from the toolkit's allocator in this order during static
// initialisation; nothing depends on their values.
const wxWindowID QuillaneFrame::ID_RADIOBUTTON1 = wxNewId();
const wxWindowID QuillaneFrame::ID_RADIOBUTTON2 = wxNewId();
const wxWindowID QuillaneFrame::ID_COMBOBOX1 = wxNewId();
const wxWindowID QuillaneFrame::ID_BUTTON2 = wxNewId();
const wxWindowID QuillaneFrame::ID_FILEPICKERCTRL1 = wxNewId();
const wxWindowID QuillaneFrame::ID_PANEL1 = wxNewId();
const wxWindowID QuillaneFrame::ID_MENUITEM1 = wxNewId();
const wxWindowID QuillaneFrame::ID_MENUITEM2 = wxNewId();
const wxWindowID QuillaneFrame::ID_STATUSBAR1 = wxNewId();
const wxWindowID QuillaneFrame::ID_HYPERLINKCTRL1 = wxNewId();
const wxWindowID QuillaneFrame::ID_MENUITEM3 = wxNewId();
const wxWindowID QuillaneFrame::ID_MENUITEM4 = wxNewId();
const wxWindowID QuillaneFrame::ID_MENUITEM5 = wxNewId();
const wxWindowID QuillaneFrame::ID_MENUITEM6 = wxNewId();
const wxWindowID QuillaneFrame::ID_MENUITEM7 = wxNewId();
const wxWindowID QuillaneFrame::ID_MENUITEM8 = wxNewId();

namespace {

// The window's geometry at 96 DPI; see ScaleToDpi.
const wxSize kWindowSize(300, 325);
struct Place {
    wxPoint position;
    wxSize size;
};
const Place kMeasuringValuesPlace{{80, 80}, {128, 24}};
const Place kAdaptationsPlace{{80, 112}, {128, 16}};
const Place kSegmentComboPlace{{178, 159}, {40, 30}};
const Place kCopyButtonPlace{{96, 144}, {80, 56}};
const Place kLogFilePickerPlace{{16, 48}, {264, 23}};
const Place kHelpLinkPlace{{90, 210}, wxDefaultSize};

// What screen readers call the controls whose own text does not say it.
const char* const kLogFieldName = wxTRANSLATE("Dovrel scan log");
const char* const kSegmentListName = wxTRANSLATE("Segment");
const char* const kCopyLabel = wxTRANSLATE("Copy!");

}  // namespace

QuillaneFrame::QuillaneFrame(wxWindow* parent, wxWindowID WXUNUSED(id))
    : m_logFolder(PlatformPaths::DefaultLogFolder()), m_settingsFileName(Settings::kFileName) {
    // The tool's name and version, the same in every language.
    Create(parent, wxID_ANY, "CM Tovrisk " TOVRISK_VERSION, wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_FRAME_STYLE, "wxID_ANY");
    SetWindowBounds(GetDPI());

    CreateControls();
    SetWindowBounds(GetDPI());  // wider where a language's labels need it
    ApplyWindowColours(*this, *m_panel);
    CreateMenuBar();
    CreateStatusBarField();
    m_segmentCombo->Show(false);
    NameControlsForScreenReaders();
    AcceptDroppedLogFiles();
    BindCommands();

    LoadLogFolder();
    GetMenuBar()->Check(ID_MENUITEM5, m_settings.HidesIdentifiers());
    m_statusBar->SetStatusText(wxString::Format(_("Current folder: %s"), m_logFolder), 0);
    m_logFilePicker->SetInitialDirectory(m_logFolder);
    m_logFilePicker->GetTextCtrl()->SetFocus();
}

QuillaneFrame::~QuillaneFrame() = default;

void QuillaneFrame::PutLogFileInField(const wxString& path) {
    PutLogFileInto(*m_logFilePicker, path);
}

void QuillaneFrame::SetWindowBounds(const wxSize& dpi) {
    const wxSize size = WindowSizeFor(dpi);
    SetSizeHints(size, size);  // both at once: in between, the minimum may exceed the maximum
    // The limits only bound later resizing on Windows; start at the size too.
    SetSize(size);
}

// Created in the order of the keyboard's Tab: the log file first, then the
// mode, "Copy!" with the segment list beside it, and the help link last.
void QuillaneFrame::CreateControls() {
    const wxSize dpi = GetDPI();
    m_panel = new wxPanel(this, ID_PANEL1, wxPoint(200, 208), wxDefaultSize, wxTAB_TRAVERSAL,
                          "ID_PANEL1");

    m_logFilePicker = new wxFilePickerCtrl(
        m_panel, ID_FILEPICKERCTRL1, wxEmptyString, wxEmptyString, wxEmptyString,
        FromDIP(kLogFilePickerPlace.position), FromDIP(kLogFilePickerPlace.size),
        wxFLP_OPEN | wxFLP_FILE_MUST_EXIST | wxFLP_USE_TEXTCTRL, wxDefaultValidator,
        "ID_FILEPICKERCTRL1");
    // The group's first button: Tab reaches the selected one, the arrow keys
    // move between the two.
    m_measuringValuesRadio = new wxRadioButton(
        m_panel, ID_RADIOBUTTON1, _("Measuring Values"), FromDIP(kMeasuringValuesPlace.position),
        FromDIP(kMeasuringValuesPlace.size), wxRB_GROUP, wxDefaultValidator, "ID_RADIOBUTTON1");
    m_adaptationsRadio = new wxRadioButton(
        m_panel, ID_RADIOBUTTON2, _("Adaptations"), FromDIP(kAdaptationsPlace.position),
        FromDIP(kAdaptationsPlace.size), 0, wxDefaultValidator, "ID_RADIOBUTTON2");
    // The button shown selected matches the mode in effect from the start.
    m_adaptationsRadio->SetValue(true);

    m_copyButton = new wxButton(m_panel, ID_BUTTON2, wxGetTranslation(kCopyLabel),
                                FromDIP(kCopyButtonPlace.position), FromDIP(kCopyButtonPlace.size),
                                0, wxDefaultValidator, "ID_BUTTON2");
    // Enter in the log field or on a mode presses it.
    m_copyButton->SetDefault();
    // A choice opens with a click anywhere on it, and it is only as wide as
    // its numbers on every platform.
    m_segmentCombo = new wxChoice(m_panel, ID_COMBOBOX1, FromDIP(kSegmentComboPlace.position),
                                  FromDIP(kSegmentComboPlace.size), 0, nullptr, 0,
                                  wxDefaultValidator, "ID_COMBOBOX1");
    m_helpLink = new wxHyperlinkCtrl(m_panel, ID_HYPERLINKCTRL1, _("Quick Help Guide"),
                                     HelpPageUrl(), FromDIP(kHelpLinkPlace.position), wxDefaultSize,
                                     wxHL_ALIGN_LEFT, "Quick Help Guide");
    for (wxWindow* control : m_panel->GetChildren()) {
        GrowToBestSizeWhereNeeded(*control);
    }
    KeepSegmentListBesideCopyButton(dpi);
}

// A translation of "Copy!" that needs a wider button than the English label
// moves the segment list beside it to the right by as much, so that neither
// covers the other. In English the list keeps its place, also where GTK's
// theme makes the button a little wider than laid out.
void QuillaneFrame::KeepSegmentListBesideCopyButton(const wxSize& dpi) {
    const int laidOut = ScaleToDpi(kCopyButtonPlace.size, dpi).x;
    const int width = m_copyButton->GetSize().x;
    const int labelBeyondEnglish = m_copyButton->GetTextExtent(m_copyButton->GetLabel()).x -
                                   m_copyButton->GetTextExtent(kCopyLabel).x;
    const int widthInEnglish = std::max(laidOut, width - std::max(0, labelBeyondEnglish));
    wxPoint place = ScaleToDpi(kSegmentComboPlace.position, dpi);
    place.x += std::max(0, width - widthInEnglish);
    m_segmentCombo->Move(place);
}

// The window's size as laid out for `dpi`, wider by as much as a control
// reaches beyond it (with a small margin): only where a language's labels
// need it; in English every control lies inside.
wxSize QuillaneFrame::WindowSizeFor(const wxSize& dpi) const {
    wxSize size = ScaleToDpi(kWindowSize, dpi);
    if (m_panel == nullptr) {
        return size;
    }
    const int frameBorders = GetSize().x - GetClientSize().x;
    int rightmost = 0;
    for (const wxWindow* control : m_panel->GetChildren()) {
        rightmost = std::max(rightmost, control->GetRect().GetRight() + 1);
    }
    const int room = size.x - frameBorders;
    if (rightmost > room) {
        size.x += rightmost - room + ScaleToDpi(wxSize(8, 0), dpi).x;
    }
    return size;
}

void QuillaneFrame::NameControlsForScreenReaders() {
    SetAccessibleName(*m_logFilePicker, wxGetTranslation(kLogFieldName));
    SetAccessibleName(*m_logFilePicker->GetTextCtrl(), wxGetTranslation(kLogFieldName));
    SetAccessibleName(*m_segmentCombo, wxGetTranslation(kSegmentListName));
}

// Moving to a monitor of another scaling: the toolkit has already scaled the
// window's size limits and the fonts; the controls are placed anew for the
// new DPI, and the toolkit then gives the window the size Windows suggests.
void QuillaneFrame::OnDpiChanged(wxDPIChangedEvent& event) {
    const wxSize dpi = event.GetNewDPI();
    const wxSize laidOut = ScaleToDpi(kWindowSize, dpi);
    SetSizeHints(laidOut, laidOut);  // both at once: in between, the minimum may exceed the maximum
    const std::pair<wxWindow*, const Place&> controls[] = {
        {m_measuringValuesRadio, kMeasuringValuesPlace},
        {m_adaptationsRadio, kAdaptationsPlace},
        {m_segmentCombo, kSegmentComboPlace},
        {m_copyButton, kCopyButtonPlace},
        {m_logFilePicker, kLogFilePickerPlace},
    };
    for (const auto& [control, place] : controls) {
        control->SetSize(wxRect(ScaleToDpi(place.position, dpi), ScaleToDpi(place.size, dpi)));
        GrowToBestSizeWhereNeeded(*control);
    }
    KeepSegmentListBesideCopyButton(dpi);
    m_helpLink->InvalidateBestSize();
    m_helpLink->SetSize(
        wxRect(ScaleToDpi(kHelpLinkPlace.position, dpi), m_helpLink->GetBestSize()));
    const wxSize size = WindowSizeFor(dpi);
    SetSizeHints(size, size);
    event.Skip();
}

void QuillaneFrame::CreateMenuBar() {
    auto* menuBar = new wxMenuBar();
    auto* fileMenu = new wxMenu();
    fileMenu->Append(new wxMenuItem(
        fileMenu, ID_MENUITEM4, _("Open Newest Scan Log") + "\tCtrl+L",
        _("Put the newest scan log of the log folder into the file field"), wxITEM_NORMAL));
    fileMenu->Append(new wxMenuItem(fileMenu, ID_MENUITEM6, _("Post Contents") + "\tCtrl+I",
                                    _("Show what went into the post, block by block"),
                                    wxITEM_NORMAL));
    fileMenu->Enable(ID_MENUITEM6, false);  // until a post is composed
    fileMenu->Append(new wxMenuItem(fileMenu, ID_MENUITEM7, _("Copy Next Segment") + "\tCtrl+N",
                                    _("Copy the segment after the one copied last"),
                                    wxITEM_NORMAL));
    fileMenu->Enable(ID_MENUITEM7, false);  // until a divided post is composed
    fileMenu->Append(new wxMenuItem(fileMenu, ID_MENUITEM1, _("Quit") + "\tAlt-F4",
                                    _("Quit the application"), wxITEM_NORMAL));
    menuBar->Append(fileMenu, _("&File"));
    auto* settingsMenu = new wxMenu();
    settingsMenu->Append(new wxMenuItem(settingsMenu, ID_MENUITEM2, _("Select Map Folder"),
                                        _("Select the folder Map files are saved"), wxITEM_NORMAL));
    settingsMenu->Append(new wxMenuItem(settingsMenu, ID_MENUITEM3, _("&Forum Post Limit..."),
                                        _("Choose how long each segment of a post may be"),
                                        wxITEM_NORMAL));
    settingsMenu->Append(new wxMenuItem(settingsMenu, ID_MENUITEM5, _("Hide &Identifiers"),
                                        _("Show the VIN's last six characters, the license plate "
                                          "and the workshop code as ****** in the post"),
                                        wxITEM_CHECK));
    settingsMenu->Append(new wxMenuItem(settingsMenu, ID_MENUITEM8, _("&Words to Hide..."),
                                        _("Choose words of your own to show as ****** in the post"),
                                        wxITEM_NORMAL));
    menuBar->Append(settingsMenu, _("&Settings"));
    SetMenuBar(menuBar);
}

void QuillaneFrame::CreateStatusBarField() {
    // A folder longer than the window is shortened in its middle, so that its
    // end, the folder's own name, stays readable; the whole path is in the
    // tooltip and the status bar's accessible name.
    m_statusBar = new ReadableStatusBar(this, ID_STATUSBAR1,
                                        wxSTB_ELLIPSIZE_MIDDLE | wxSTB_SHOW_TIPS, "ID_STATUSBAR1");
    const int widths[] = {-1};
    const int styles[] = {wxSB_NORMAL};
    m_statusBar->SetFieldsCount(1, widths);
    m_statusBar->SetStatusStyles(1, styles);
    SetStatusBar(m_statusBar);
}

// A log file dropped on the window, or on the picker's own text field,
// is taken as if it had been picked. The windows own their drop targets.
void QuillaneFrame::AcceptDroppedLogFiles() {
    m_panel->SetDropTarget(new LogFileDropTarget(*m_logFilePicker));
    if (wxTextCtrl* text = m_logFilePicker->GetTextCtrl()) {
        text->SetDropTarget(new LogFileDropTarget(*m_logFilePicker));
    }
}

void QuillaneFrame::BindCommands() {
    Connect(ID_RADIOBUTTON1, wxEVT_RADIOBUTTON,
            wxCommandEventHandler(QuillaneFrame::OnMeasuringValuesSelected));
    Connect(ID_RADIOBUTTON2, wxEVT_RADIOBUTTON,
            wxCommandEventHandler(QuillaneFrame::OnAdaptationsSelected));
    Connect(ID_BUTTON2, wxEVT_BUTTON, wxCommandEventHandler(QuillaneFrame::OnCopy));
    Connect(ID_MENUITEM1, wxEVT_MENU, wxCommandEventHandler(QuillaneFrame::OnQuit));
    Connect(ID_MENUITEM2, wxEVT_MENU, wxCommandEventHandler(QuillaneFrame::OnSelectMapFolder));
    Connect(ID_MENUITEM3, wxEVT_MENU, wxCommandEventHandler(QuillaneFrame::OnForumPostLimit));
    Connect(ID_MENUITEM4, wxEVT_MENU, wxCommandEventHandler(QuillaneFrame::OnOpenNewestScanLog));
    Connect(ID_MENUITEM5, wxEVT_MENU, wxCommandEventHandler(QuillaneFrame::OnHideIdentifiers));
    Connect(ID_MENUITEM6, wxEVT_MENU, wxCommandEventHandler(QuillaneFrame::OnPostContents));
    Connect(ID_MENUITEM7, wxEVT_MENU, wxCommandEventHandler(QuillaneFrame::OnCopyNextSegment));
    Connect(ID_MENUITEM8, wxEVT_MENU, wxCommandEventHandler(QuillaneFrame::OnWordsToHide));
    Connect(wxEVT_DPI_CHANGED, wxDPIChangedEventHandler(QuillaneFrame::OnDpiChanged));
    Connect(wxEVT_SYS_COLOUR_CHANGED,
            wxSysColourChangedEventHandler(QuillaneFrame::OnSystemColoursChanged));
    Connect(wxEVT_CHAR_HOOK, wxKeyEventHandler(QuillaneFrame::OnCharHook));
    // A log picked with Browse shows its name in the field.
    m_logFilePicker->Bind(wxEVT_FILEPICKER_CHANGED, [this](wxFileDirPickerEvent& event) {
        ShowEndOfLogFilePath(*m_logFilePicker);
        event.Skip();
    });
}

// A change of theme while the tool runs: the teal stays only where the new
// text colour is readable on it. The colours are chosen once the toolkit has
// handled the change itself (on Windows it gives the frame a colour of its own).
void QuillaneFrame::OnSystemColoursChanged(wxSysColourChangedEvent& event) {
    CallAfter([this] { ApplyWindowColours(*this, *m_panel); });
    event.Skip();
}

// Enter in the log field or on a mode presses "Copy!", as the window's
// default button; the field itself would only take the typed path.
void QuillaneFrame::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const wxWindow* focus = FindFocus();
    const bool enter = (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers();
    if (enter && (focus == m_logFilePicker->GetTextCtrl() || focus == m_measuringValuesRadio ||
                  focus == m_adaptationsRadio)) {
        PressCopy();
        return;
    }
    event.Skip();
}

void QuillaneFrame::PressCopy() {
    wxCommandEvent click(wxEVT_BUTTON, ID_BUTTON2);
    click.SetEventObject(m_copyButton);
    m_copyButton->GetEventHandler()->ProcessEvent(click);
}

void QuillaneFrame::OnMeasuringValuesSelected(wxCommandEvent& WXUNUSED(event)) {
    SelectMode(true);
}

void QuillaneFrame::OnAdaptationsSelected(wxCommandEvent& WXUNUSED(event)) {
    SelectMode(false);
}

void QuillaneFrame::SelectMode(bool measuringValues) {
    // GTK reports every click on a radio button, also one on the button that
    // is already selected; only a change of mode counts.
    if (measuringValues == m_measuringValues) {
        return;
    }
    PostMustBeComposedAgain();
    m_measuringValues = measuringValues;
}

// A change of what the post is made of: the next press composes it anew,
// and the segments of the last one are not offered until then.
void QuillaneFrame::PostMustBeComposedAgain() {
    m_composeNeeded = true;
    m_segmentCombo->Show(false);
}

void QuillaneFrame::OnQuit(wxCommandEvent& WXUNUSED(event)) {
    Close();
}
