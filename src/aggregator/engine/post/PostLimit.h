#pragma once

#include <optional>

// How a post is divided into segments: by lines, the tool's own rule of
// 10000 lines, or by characters as forums count them (ForumLength).
class PostLimit {
  public:
    static constexpr int kLines = 10000;
    static constexpr long kFewestCharacters = 1000;
    static constexpr long kMostCharacters = 1000000;

    // The default: a segment is closed once it exceeds 10000 lines.
    static PostLimit Lines() { return PostLimit(0); }
    // No segment longer than `characters`; no value outside the range.
    static std::optional<PostLimit> Characters(long long characters) {
        if (characters < kFewestCharacters || characters > kMostCharacters) {
            return std::nullopt;
        }
        return PostLimit(static_cast<int>(characters));
    }

    bool InLines() const { return m_characters == 0; }
    // The number of characters; 0 for the line limit.
    int CharacterCount() const { return m_characters; }

    bool operator==(const PostLimit& other) const { return m_characters == other.m_characters; }
    bool operator!=(const PostLimit& other) const { return !(*this == other); }

  private:
    explicit PostLimit(int characters) : m_characters(characters) {}
    int m_characters;
};
