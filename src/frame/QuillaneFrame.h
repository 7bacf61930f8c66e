#pragma once

#include <wx/frame.h>
#include <wx/string.h>

#include <optional>

#include "FileAggregator2.h"
#include "settings/Settings.h"

class wxButton;
class wxDPIChangedEvent;
class wxKeyEvent;
class wxSysColourChangedEvent;
class wxChoice;
class wxFilePickerCtrl;
class wxHyperlinkCtrl;
class wxPanel;
class wxRadioButton;
class wxStatusBar;

// The tool's only window: the mode buttons, the log-file picker, "Copy!" with
// the segment selector beside it, the help link, the File and Settings menus
// and a status bar showing the log folder. It owns the state that the
// commands share, including the one aggregator.
class QuillaneFrame : public wxFrame {
  public:
    QuillaneFrame(wxWindow* parent, wxWindowID id);
    ~QuillaneFrame() override;

    // Puts the scan log into the file field, as if picked in the dialog.
    void PutLogFileInField(const wxString& path);

    static const wxWindowID ID_RADIOBUTTON1;
    static const wxWindowID ID_RADIOBUTTON2;
    static const wxWindowID ID_COMBOBOX1;
    static const wxWindowID ID_BUTTON2;
    static const wxWindowID ID_FILEPICKERCTRL1;
    static const wxWindowID ID_PANEL1;
    static const wxWindowID ID_MENUITEM1;
    static const wxWindowID ID_MENUITEM2;
    static const wxWindowID ID_MENUITEM3;
    static const wxWindowID ID_MENUITEM4;
    static const wxWindowID ID_MENUITEM5;
    static const wxWindowID ID_MENUITEM6;
    static const wxWindowID ID_MENUITEM7;
    static const wxWindowID ID_MENUITEM8;
    static const wxWindowID ID_STATUSBAR1;
    static const wxWindowID ID_HYPERLINKCTRL1;

  private:
    void SetWindowBounds(const wxSize& dpi);
    wxSize WindowSizeFor(const wxSize& dpi) const;
    void CreateControls();
    void CreateMenuBar();
    void CreateStatusBarField();
    void AcceptDroppedLogFiles();
    void NameControlsForScreenReaders();
    void BindCommands();

    void OnMeasuringValuesSelected(wxCommandEvent& event);
    void OnAdaptationsSelected(wxCommandEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnDpiChanged(wxDPIChangedEvent& event);
    void KeepSegmentListBesideCopyButton(const wxSize& dpi);
    void OnSystemColoursChanged(wxSysColourChangedEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void PressCopy();
    void SelectMode(bool measuringValues);
    void PostMustBeComposedAgain();

    // Log-folder settings.
    void LoadLogFolder();
    void OnSelectMapFolder(wxCommandEvent& event);
    void SaveLogFolder();
    void SaveSettings(const wxString& whenFailed);
    bool AskForLogFolder(const char* message, const char* caption);

    // The forum's limit of a post.
    void OnForumPostLimit(wxCommandEvent& event);

    // Settings > Hide Identifiers, a check item.
    void OnHideIdentifiers(wxCommandEvent& event);
    // Settings > Words to Hide..., the user's own words.
    void OnWordsToHide(wxCommandEvent& event);

    // File > Post Contents, where maps are left out of the post.
    void OnPostContents(wxCommandEvent& event);
    void ChooseMap(const wxString& mapFile, bool chosen);

    // File > Copy Next Segment.
    void OnCopyNextSegment(wxCommandEvent& event);
    bool PressWouldCompose() const;
    void EnableCopyNextSegment();

    // File > Open Newest Scan Log.
    void OnOpenNewestScanLog(wxCommandEvent& event);

    // The "Copy!" command.
    void OnCopy(wxCommandEvent& event);
    void ComposeAndReport();
    void ReportComposedPost(const PressOutcome& outcome);
    // The last post composed again at once with the settings' hiding, so
    // that the clipboard and the post file hold nothing the user asked to
    // hide; where that fails, the earlier post is taken off both.
    void ComposeAgainWithNewHiding();
    void ReportNotHiddenAgain(const PressOutcome& outcome);
    void RepeatAndReport();
    std::optional<int> CopySegmentOfThePost(int segment);
    void ShowSegmentSelector(int segmentCount);
    void ShowComposedPost(int segmentCount);

    bool m_measuringValues = false;
    bool m_composeNeeded = true;
    FileAggregator2 m_aggregator;
    wxString m_logFilePath;
    wxString m_lastLogFilePath;
    wxString m_settingsFilePath;
    wxString m_logFolder;
    wxString m_settingsFileName;
    // Every setting of the settings file, the log folder as last saved.
    Settings m_settings;

    wxButton* m_copyButton = nullptr;
    wxFilePickerCtrl* m_logFilePicker = nullptr;
    wxPanel* m_panel = nullptr;
    wxRadioButton* m_measuringValuesRadio = nullptr;
    wxRadioButton* m_adaptationsRadio = nullptr;
    wxChoice* m_segmentCombo = nullptr;
    wxStatusBar* m_statusBar = nullptr;
    wxHyperlinkCtrl* m_helpLink = nullptr;
};
