/*
 * Keeps the table of boards in one constant list, built on the first call and shared by every
 * later one, and finds a board in it by comparing keys one after another.
 */
#include "post/Boards.h"

#include <wx/translation.h>

// wxTRANSLATE only marks a label for the catalogue and leaves it in English here, so code that
// shows it must still translate it.
const std::vector<Board>& Boards() {
    // The forum engines take "[CODE]" tags; the boards Markdown, indented
    // where the old reddit shows no fences, fenced elsewhere.
    static const std::vector<Board> boards{
        {"vbulletin", "vBulletin", "vBulletin", 10000, PostFormat::kBbcode},
        {"smf", "SMF", "SMF", 20000, PostFormat::kBbcode},
        {"discourse", "Discourse", "Discourse", 32000, PostFormat::kBbcode},
        {"phpbb", "phpBB", "phpBB", 60000, PostFormat::kBbcode},
        {"mybb", "MyBB", "MyBB", 65535, PostFormat::kBbcode},
        {"reddit-comment", wxTRANSLATE("Reddit comment"), "RedditComment", 10000,
         PostFormat::kMarkdownIndented},
        {"reddit-post", wxTRANSLATE("Reddit post"), "RedditPost", 40000,
         PostFormat::kMarkdownIndented},
        {"lemmy-comment", wxTRANSLATE("Lemmy comment"), "LemmyComment", 10000,
         PostFormat::kMarkdownFenced},
        {"stack-exchange", "Stack Exchange", "StackExchange", 30000, PostFormat::kMarkdownFenced},
        {"github-comment", wxTRANSLATE("GitHub comment"), "GitHubComment", 65536,
         PostFormat::kMarkdownFenced},
        {"discord", "Discord", "Discord", 2000, PostFormat::kMarkdownFenced},
        {"discord-paid", wxTRANSLATE("Discord, paid plan"), "DiscordPaid", 4000,
         PostFormat::kMarkdownFenced},
    };
    return boards;
}

// The whole key must match, letter case included: "discord" gives the entry of 2000 characters,
// "Discord" gives none. The pointer leads into the static table, so the caller must not delete it.
const Board* BoardOfKey(std::string_view key) {
    for (const Board& board : Boards()) {
        if (key == board.key) {
            return &board;
        }
    }
    // An empty key ends here too, as no entry has one.
    return nullptr;
}
