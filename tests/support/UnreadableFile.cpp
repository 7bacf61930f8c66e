/*
 * Denies access to a path for the lifetime of an object, by one of two means. On Windows a helper
 * thread keeps an unshared handle open, with promises passing "opened" and "release" between the
 * threads. Elsewhere the permissions are removed and later put back.
 */
#include "UnreadableFile.h"

#include <gtest/gtest.h>

#ifdef __WINDOWS__
#include <windows.h>

#include <future>
#include <thread>
#endif

namespace fs = std::filesystem;

#ifdef __WINDOWS__

struct HeldByAnotherThread::Thread {
    std::promise<void> release;
    std::thread thread;
};

// Returns only after the thread has tried to open the path, so the hold is in force, or known to
// have failed, once the object exists.
HeldByAnotherThread::HeldByAnotherThread(const fs::path& path, unsigned long shareMode)
    : m_thread(std::make_unique<Thread>()) {
    std::promise<bool> opened;
    std::future<bool> isOpen = opened.get_future();
    std::future<void> released = m_thread->release.get_future();
    m_thread->thread = std::thread(
        [path, shareMode, opened = std::move(opened), released = std::move(released)]() mutable {
            // FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened like a file.
            const HANDLE handle =
                ::CreateFileW(path.wstring().c_str(), GENERIC_READ | GENERIC_WRITE, shareMode,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
            opened.set_value(handle != INVALID_HANDLE_VALUE);
            // Waits even when opening failed, so the destructor can release and join the same way
            // in both cases.
            released.wait();
            if (handle != INVALID_HANDLE_VALUE) {
                ::CloseHandle(handle);
            }
        });
    m_held = isOpen.get();
}

HeldByAnotherThread::~HeldByAnotherThread() {
    // Must come before the join, which would otherwise wait forever on a thread that is still
    // waiting for its release.
    m_thread->release.set_value();
    m_thread->thread.join();
}

struct UnreadableFile::Holder {
    // Share mode 0 makes other attempts to open the path for reading or writing fail while the
    // handle is open.
    explicit Holder(const fs::path& path) : held(path, 0) {}
    HeldByAnotherThread held;
};

UnreadableFile::UnreadableFile(const fs::path& path) : m_holder(std::make_unique<Holder>(path)) {
    EXPECT_TRUE(m_holder->held.Held()) << path.string() << " could not be held open";
}

#else

struct UnreadableFile::Holder {
    fs::path path;
    fs::perms previous;
};

UnreadableFile::UnreadableFile(const fs::path& path)
    : m_holder(std::make_unique<Holder>(Holder{path, fs::status(path).permissions()})) {
    // The holder, built in the initializer list, has already read the old permissions; read after
    // this line, they would be lost.
    fs::permissions(path, fs::perms::none);
}

#endif

// On Windows the body is empty: destroying m_holder ends the hold.
UnreadableFile::~UnreadableFile() {
#ifndef __WINDOWS__
    // With an error code, a path the test has since deleted cannot make the destructor throw.
    std::error_code ignored;
    fs::permissions(m_holder->path, m_holder->previous, ignored);
#endif
}
