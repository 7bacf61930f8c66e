// Settings > Words to Hide...: the dialog opened from the menu and used for
// real with the keyboard, a word too short refused with a box that says why,
// and the words saved in the settings file.
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <utility>
#include <vector>

#include "FrameTesting.h"
#include "QuillaneFrame.h"
#include "SettingsFileUnderTest.h"
#include "TempFolder.h"
#include "WordsToHideDialog.h"

namespace {

wxTextCtrl& Field(const wxDialog& dialog) {
    auto* field = dynamic_cast<wxTextCtrl*>(
        wxWindow::FindWindowByName("WordsToHideField", const_cast<wxDialog*>(&dialog)));
    EXPECT_NE(field, nullptr);
    return *field;
}

// Answers the Words to Hide dialog: checks what its field shows, acts on it
// as the user would, and closes it with OK (the dialog taking the words as
// its own OK button does) or Cancel.
class ExpectWordsToHideDialog
    : public wxExpectModalBase<WordsToHideDialog, ExpectWordsToHideDialog> {
  public:
    using Act = std::function<void(WordsToHideDialog&, wxTextCtrl&)>;
    ExpectWordsToHideDialog(wxString shown, Act act, int result)
        : m_shown(std::move(shown)), m_act(std::move(act)), m_result(result) {}

  protected:
    int OnInvoked(WordsToHideDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle(), "Words to Hide");
        wxTextCtrl& field = Field(*dialog);
        EXPECT_EQ(field.GetValue(), m_shown);
        m_act(*dialog, field);
        if (m_result == wxID_OK) {
            EXPECT_TRUE(dialog->TransferDataFromWindow());
        }
        return m_result;
    }
    wxString GetDefaultDescription() const override { return "the Words to Hide dialog"; }

  private:
    wxString m_shown;
    Act m_act;
    int m_result;
};

// Answers every message box with OK and keeps its text, while the dialog
// that shows it runs for real.
class AnswerMessageBoxes : public wxModalDialogHook {
  public:
    AnswerMessageBoxes() { Register(); }
    ~AnswerMessageBoxes() override { Unregister(); }
    AnswerMessageBoxes(const AnswerMessageBoxes&) = delete;
    AnswerMessageBoxes& operator=(const AnswerMessageBoxes&) = delete;

    std::vector<wxString> messages;

  protected:
    int Enter(wxDialog* dialog) override {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
            messages.push_back(box->GetMessage());
            return wxID_OK;
        }
        return wxID_NONE;  // shown as it is
    }
    void Exit(wxDialog*) override {}
};

const wxString kRefusedAb =
    "\"ab\" is too short to hide. A word to hide needs at least three characters, so that it "
    "does not hide parts of other words.";

class WordsToHide : public ::testing::Test {
  protected:
    // Settings > Words to Hide... by the keyboard.
    void OpenFromTheMenuByKeyboard() const {
        window.ChooseSettingsItemByKeyboard('W', QuillaneFrame::ID_MENUITEM8);
    }
    std::string Settings(const std::string& lines) const {
        return SettingsLineFor(logs.Folder()) + lines;
    }

    TempFolder logs;
    // A word of the user's and a hand-written line too short to be used.
    SettingsFileBesideExecutable settings{Settings("HideWord: Bremen\r\nHideWord: ab\r\n")};
    FrameUnderTest window;
};

TEST_F(WordsToHide, ATooShortOneRefusedTheRestSavedAndCancelChangesNothing) {
    // The words in use; the line that is not read is not shown. A word too
    // short is refused with a box, and the dialog stays with it selected.
    wxTEST_DIALOG(OpenFromTheMenuByKeyboard(),
                  ExpectWordsToHideDialog(
                      "Bremen\n",
                      [](WordsToHideDialog& dialog, wxTextCtrl& field) {
                          field.SetValue("Bremen\n  Max Mustermann \n\n\tab \nKiel");
                          EXPECT_FALSE(dialog.TransferDataFromWindow());
                          EXPECT_EQ(field.GetStringSelection(), "\tab ");
                          field.Replace(field.XYToPosition(0, 3),
                                        field.XYToPosition(0, 3) + field.GetLineLength(3),
                                        "Hafen 1");
                      },
                      wxID_OK),
                  ExpectMessageBox("Words to Hide", kRefusedAb));
    const std::string saved = Settings(
        "HideWord: Bremen\r\nHideWord: Max Mustermann\r\nHideWord: Hafen 1\r\nHideWord: "
        "Kiel\r\nHideWord: ab\r\n");
    EXPECT_EQ(settings.Content(), saved);

    wxTEST_DIALOG(OpenFromTheMenuByKeyboard(), ExpectWordsToHideDialog(
                                                   "Bremen\nMax Mustermann\nHafen 1\nKiel\n",
                                                   [](WordsToHideDialog&, wxTextCtrl& field) {
                                                       field.SetValue(
                                                           wxString::FromUTF8("L\xC3\xBC"
                                                                              "beck"));
                                                   },
                                                   wxID_CANCEL));
    EXPECT_EQ(settings.Content(), saved);
}

// Every word removed removes the lines of the words; the line not read stays.
TEST_F(WordsToHide, AllRemovedLeavesNoWordLine) {
    wxTEST_DIALOG(
        OpenFromTheMenuByKeyboard(),
        ExpectWordsToHideDialog(
            "Bremen\n", [](WordsToHideDialog&, wxTextCtrl& field) { field.Clear(); }, wxID_OK));
    EXPECT_EQ(settings.Content(), Settings("HideWord: ab\r\n"));
}

// By keys alone: the field has the focus, Enter starts a new line, Tab goes
// on to OK, Enter there refuses a short word and puts the focus back on it,
// Escape cancels.
TEST_F(WordsToHide, UsedWithTheKeyboardAlone) {
    for (const int closing : {WXK_RETURN, WXK_ESCAPE}) {
        WordsToHideDialog dialog(&window.Frame(), {"Bremen"});
        wxTextCtrl& field = Field(dialog);
        const AnswerMessageBoxes boxes;
        // GTK puts Cancel before OK: Tab once more to reach OK.
        const wxWindow* ok = dialog.FindWindow(wxID_OK);
        const Step toOk{[ok] {
                            if (!ok->HasFocus()) {
                                SendKey(WXK_TAB);
                            }
                        },
                        [ok] { return ok->HasFocus(); }};
        const auto typed = [&field](const char* end) {
            return [&field, end] { return field.GetValue().EndsWith(end); };
        };
        const int result = RunWithKeys(
            dialog,
            {{[] {}, [&] { return field.HasFocus(); }},
             {[] { wxUIActionSimulator().Text("Max"); }, typed("Max")},
             {[] { SendKey(WXK_RETURN); }, typed("Max\n")},
             {[] { wxUIActionSimulator().Text("ab"); }, typed("Max\nab")},
             {[] { SendKey(WXK_TAB); }, [&] { return !field.HasFocus(); }},
             toOk,
             {[] { SendKey(WXK_RETURN); }, [&] { return field.GetStringSelection() == "ab"; }},
             {[&] {
                  EXPECT_TRUE(dialog.IsShown());
                  EXPECT_TRUE(field.HasFocus());
                  wxUIActionSimulator().Text("Kiel");
              },
              typed("Max\nKiel")},
             {[] { SendKey(WXK_TAB); }, [&] { return !field.HasFocus(); }},
             toOk,
             {[closing] { SendKey(closing); }}});
        EXPECT_EQ(boxes.messages, std::vector<wxString>{kRefusedAb});
        if (closing == WXK_ESCAPE) {
            EXPECT_EQ(result, wxID_CANCEL);
        } else {
            EXPECT_EQ(result, wxID_OK) << field.GetValue();
            EXPECT_EQ(dialog.Words(), (std::vector<wxString>{"Bremen", "Max", "Kiel"}));
        }
    }
}

// The check item's new name; the words are a menu item of their own.
TEST_F(WordsToHide, TheSettingsMenusItems) {
    const wxMenuBar& menuBar = *window.Frame().GetMenuBar();
    EXPECT_EQ(menuBar.FindItem(QuillaneFrame::ID_MENUITEM5)->GetItemLabel(), "Hide &Identifiers");
    EXPECT_TRUE(menuBar.FindItem(QuillaneFrame::ID_MENUITEM5)->IsCheckable());
    EXPECT_EQ(menuBar.FindItem(QuillaneFrame::ID_MENUITEM8)->GetItemLabel(), "&Words to Hide...");
}

}  // namespace
