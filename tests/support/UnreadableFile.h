#pragma once

#include <wx/defs.h>

#include <filesystem>
#include <memory>

// Makes a file or a folder unreadable for this process while the object
// lives, the way the system itself refuses it. On Windows another thread
// holds it open without sharing, as a program writing it or a virus scanner
// does; elsewhere it loses every permission (which holds only for a process
// without the capabilities that override them).
class UnreadableFile {
  public:
    explicit UnreadableFile(const std::filesystem::path& path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

  private:
    struct Holder;
    std::unique_ptr<Holder> m_holder;
};

#ifdef __WINDOWS__
// Another thread opens the file or folder with `shareMode` (FILE_SHARE_*
// flags; 0 shares nothing) and holds it until the object goes, as another
// program would.
class HeldByAnotherThread {
  public:
    HeldByAnotherThread(const std::filesystem::path& path, unsigned long shareMode);
    ~HeldByAnotherThread();
    HeldByAnotherThread(const HeldByAnotherThread&) = delete;
    HeldByAnotherThread& operator=(const HeldByAnotherThread&) = delete;

    // False when the file could not be opened at all.
    bool Held() const { return m_held; }

  private:
    struct Thread;
    std::unique_ptr<Thread> m_thread;
    bool m_held = false;
};
#endif
