// The smallest wxWidgets program that shows a frame: the baseline for the
// start-up time of Tovrisk.
#include <wx/app.h>
#include <wx/frame.h>

class MinimalApp : public wxApp {
  public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Minimal Frame");
        frame->Show(true);
        SetTopWindow(frame);
        return true;
    }
};

wxIMPLEMENT_APP(MinimalApp);
