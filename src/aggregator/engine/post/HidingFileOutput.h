#pragma once

#include <cstddef>
#include <string>

#include "post/PostDivider.h"
#include "post/PostHider.h"
#include "text/TextFileDecoder.h"

// The decoder's output for a map file whose text has words to hide, between
// the divider's BeginBlock and EndBlock: the VIN is hidden in the decoded
// text in place, the words are looked for in it, and the text goes into the
// post in one copy, masked as it goes. Text that the decoder hands over in
// pieces (Append) is gathered first, in `gathered`, whose memory serves
// every file, so that a word is looked for across the pieces; it goes in
// the same way at the next whole text or at Finish.
class HidingFileOutput : public PostOutput {
  public:
    HidingFileOutput(PostDivider& post, PostHider& hider, std::string& gathered);

    void Expect(std::size_t bytes) override { m_post.Expect(bytes); }
    void Append(const char* bytes, std::size_t size) override { m_gathered.append(bytes, size); }
    void AppendPostText(const char* bytes, std::size_t size, int lines) override;
    void AppendChangeablePostText(char* bytes, std::size_t size, int lines) override;

    // The text gathered so far, hidden, into the post.
    void Finish();

  private:
    // The VIN hidden in `bytes` in place, then the text into the post as
    // post text, its words masked.
    void HideAndAppendPostText(char* bytes, std::size_t size, int lines);

    PostDivider& m_post;
    PostHider& m_hider;
    std::string& m_gathered;
};
