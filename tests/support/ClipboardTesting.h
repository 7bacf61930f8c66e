#pragma once

#include <wx/string.h>

#include <memory>

// The text that the system clipboard holds now, read through the toolkit.
wxString ReadClipboardText();

// Keeps the system clipboard busy for as long as the object lives, the way
// another program holding it open does, so that copying to it fails.
class ClipboardHeldElsewhere {
  public:
    ClipboardHeldElsewhere();
    ~ClipboardHeldElsewhere();
    ClipboardHeldElsewhere(const ClipboardHeldElsewhere&) = delete;
    ClipboardHeldElsewhere& operator=(const ClipboardHeldElsewhere&) = delete;

  private:
    struct Holder;
    std::unique_ptr<Holder> m_holder;
};
