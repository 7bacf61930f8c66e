#include "QuillaneFrame.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filepicker.h>
#include <wx/hyperlink.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <utility>

#include "ControlGeometry.h"
#include "HelpPage.h"
#include "LogFileDropTarget.h"
#include "PlatformPaths.h"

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

namespace {

const wxColour kBackground(204, 224, 224);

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

}  // namespace

QuillaneFrame::QuillaneFrame(wxWindow* parent, wxWindowID WXUNUSED(id))
    : m_logFolder(PlatformPaths::DefaultLogFolder()), m_settingsFileName("tovrisk.txt") {
    Create(parent, wxID_ANY, _("CM Tovrisk " TOVRISK_VERSION), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_FRAME_STYLE, "wxID_ANY");
    SetWindowBounds(GetDPI());
    SetBackgroundColour(kBackground);

    CreateControls();
    CreateMenuBar();
    CreateStatusBarField();
    m_helpLink = new wxHyperlinkCtrl(m_panel, ID_HYPERLINKCTRL1, "Quick Help Guide", HelpPageUrl(),
                                     ScaleToDpi(kHelpLinkPlace.position, GetDPI()), wxDefaultSize,
                                     wxHL_ALIGN_LEFT, "Quick Help Guide");
    m_segmentCombo->Show(false);
    AcceptDroppedLogFiles();
    BindCommands();

    LoadLogFolder();
    m_statusBar->SetStatusText("Current folder: " + m_logFolder, 0);
    m_logFilePicker->SetInitialDirectory(m_logFolder);
}

QuillaneFrame::~QuillaneFrame() = default;

void QuillaneFrame::SetWindowBounds(const wxSize& dpi) {
    const wxSize size = ScaleToDpi(kWindowSize, dpi);
    SetMinSize(size);
    SetMaxSize(size);
    // The limits only bound later resizing on Windows; start at the size too.
    SetSize(size);
}

void QuillaneFrame::CreateControls() {
    const wxSize dpi = GetDPI();
    m_panel = new wxPanel(this, ID_PANEL1, wxPoint(200, 208), wxDefaultSize, wxTAB_TRAVERSAL,
                          "ID_PANEL1");
    m_panel->SetBackgroundColour(kBackground);

    m_measuringValuesRadio = new wxRadioButton(m_panel, ID_RADIOBUTTON1, _("Measuring Values"),
                                               ScaleToDpi(kMeasuringValuesPlace.position, dpi),
                                               ScaleToDpi(kMeasuringValuesPlace.size, dpi), 0,
                                               wxDefaultValidator, "ID_RADIOBUTTON1");
    m_adaptationsRadio = new wxRadioButton(
        m_panel, ID_RADIOBUTTON2, _("Adaptations"), ScaleToDpi(kAdaptationsPlace.position, dpi),
        ScaleToDpi(kAdaptationsPlace.size, dpi), 0, wxDefaultValidator, "ID_RADIOBUTTON2");
    // The button shown selected matches the mode in effect from the start.
    m_adaptationsRadio->SetValue(true);

    m_segmentCombo = new wxComboBox(m_panel, ID_COMBOBOX1, wxEmptyString,
                                    ScaleToDpi(kSegmentComboPlace.position, dpi),
                                    ScaleToDpi(kSegmentComboPlace.size, dpi), 0, nullptr,
                                    wxCB_READONLY, wxDefaultValidator, "ID_COMBOBOX1");
    m_copyButton =
        new wxButton(m_panel, ID_BUTTON2, _("Copy!"), ScaleToDpi(kCopyButtonPlace.position, dpi),
                     ScaleToDpi(kCopyButtonPlace.size, dpi), 0, wxDefaultValidator, "ID_BUTTON2");
    m_logFilePicker = new wxFilePickerCtrl(
        m_panel, ID_FILEPICKERCTRL1, wxEmptyString, wxEmptyString, wxEmptyString,
        ScaleToDpi(kLogFilePickerPlace.position, dpi), ScaleToDpi(kLogFilePickerPlace.size, dpi),
        wxFLP_OPEN | wxFLP_FILE_MUST_EXIST | wxFLP_USE_TEXTCTRL, wxDefaultValidator,
        "ID_FILEPICKERCTRL1");
    for (wxWindow* control : m_panel->GetChildren()) {
        GrowToBestSizeWhereNeeded(*control);
    }
}

// Moving to a monitor of another scaling: the toolkit has already scaled the
// window's size limits and the fonts; the controls are placed anew for the
// new DPI, and the toolkit then gives the window the size Windows suggests.
void QuillaneFrame::OnDpiChanged(wxDPIChangedEvent& event) {
    const wxSize dpi = event.GetNewDPI();
    const wxSize size = ScaleToDpi(kWindowSize, dpi);
    SetSizeHints(size, size);  // both at once: in between, the minimum may exceed the maximum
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
    m_helpLink->InvalidateBestSize();
    m_helpLink->SetSize(
        wxRect(ScaleToDpi(kHelpLinkPlace.position, dpi), m_helpLink->GetBestSize()));
    event.Skip();
}

void QuillaneFrame::CreateMenuBar() {
    auto* menuBar = new wxMenuBar();
    auto* fileMenu = new wxMenu();
    fileMenu->Append(new wxMenuItem(fileMenu, ID_MENUITEM1, _("Quit\tAlt-F4"),
                                    _("Quit the application"), wxITEM_NORMAL));
    menuBar->Append(fileMenu, _("&File"));
    auto* settingsMenu = new wxMenu();
    settingsMenu->Append(new wxMenuItem(settingsMenu, ID_MENUITEM2, _("Select Map Folder"),
                                        _("Select the folder Map files are saved"), wxITEM_NORMAL));
    menuBar->Append(settingsMenu, _("Settings"));
    SetMenuBar(menuBar);
}

void QuillaneFrame::CreateStatusBarField() {
    m_statusBar = new wxStatusBar(this, ID_STATUSBAR1, 0, "ID_STATUSBAR1");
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
    Connect(wxEVT_DPI_CHANGED, wxDPIChangedEventHandler(QuillaneFrame::OnDpiChanged));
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
    m_composeNeeded = true;
    m_segmentCombo->Show(false);
    m_measuringValues = measuringValues;
}

void QuillaneFrame::OnQuit(wxCommandEvent& WXUNUSED(event)) {
    Close();
}
