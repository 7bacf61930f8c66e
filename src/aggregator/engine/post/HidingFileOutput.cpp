/*
 * Puts a file's decoded text into the divider's open block, with the VIN overwritten in place
 * first and the words masked during the copy. Pieces wait in the shared gathered string, and each
 * whole text flushes them first, so the order of the text is kept.
 */
#include "post/HidingFileOutput.h"

HidingFileOutput::HidingFileOutput(PostDivider& post, PostHider& hider, std::string& gathered)
    : m_post(post), m_hider(hider), m_gathered(gathered) {
    m_gathered.clear();
}

void HidingFileOutput::AppendPostText(const char* bytes, std::size_t size, int lines) {
    Finish();
    // Hiding in place needs writable bytes, so the const text is copied into the gathered string,
    // which Finish has just left empty.
    m_gathered.assign(bytes, size);
    HideAndAppendPostText(&m_gathered[0], m_gathered.size(), lines);
    m_gathered.clear();
}

void HidingFileOutput::AppendChangeablePostText(char* bytes, std::size_t size, int lines) {
    Finish();
    HideAndAppendPostText(bytes, size, lines);
}

void HidingFileOutput::HideAndAppendPostText(char* bytes, std::size_t size, int lines) {
    m_hider.HideVinInPlace(bytes, size);
    m_post.AppendPostTextMasked(bytes, size, lines, m_hider.WordsIn({bytes, size}),
                                HiddenWords::kMask);
}

void HidingFileOutput::Finish() {
    if (m_gathered.empty()) {
        return;
    }
    m_hider.HideVinInPlace(&m_gathered[0], m_gathered.size());
    m_post.AppendMasked(m_gathered.data(), m_gathered.size(), m_hider.WordsIn(m_gathered),
                        HiddenWords::kMask);
    m_gathered.clear();
}
