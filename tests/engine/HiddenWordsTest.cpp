/*
 * Checks which typed entries are accepted as words to hide, and how their places in a text are
 * replaced by runs of six asterisks. Entries go in as wxStrings; HiddenWords keeps the accepted
 * ones as UTF-8 and masks the bytes of a text, while a WordTally passed along counts the words
 * found and the masks written. Tables of cases give exact results, and the last test compares
 * random texts with HideWordsThePlainWay. A tally adds up over the calls it is passed to, so a
 * separate count needs a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "PlainHiding.h"
#include "WxPrinters.h"
#include "post/HiddenIdentifiers.h"
#include "post/HiddenWords.h"

namespace {

// Decodes the bytes as UTF-8 whatever the locale is; the plain wxString constructor would decode
// them by the current one.
wxString U8(const char* text) {
    return wxString::FromUTF8(text);
}

TEST(HiddenWords, EntriesAreTrimmedAndThoseTooShortOrBrokenRefused) {
    // Blanks and tabs at the ends go, those inside stay, and a line break is not trimmed: "abc\r"
    // keeps its CR and is refused for it. The length is counted in characters after trimming, so
    // four bytes that make two letters are too short, while one more letter is enough.
    const struct {
        const char* entry;
        const char* trimmed;
        HiddenWords::Refusal refusal;
    } cases[] = {
        {"Max", "Max", HiddenWords::Refusal::kNone},
        {" \tMax Mustermann \t", "Max Mustermann", HiddenWords::Refusal::kNone},
        {"  ab  ", "ab", HiddenWords::Refusal::kTooShort},
        {"", "", HiddenWords::Refusal::kTooShort},
        {"   ", "", HiddenWords::Refusal::kTooShort},
        {"a b", "a b", HiddenWords::Refusal::kNone},
        {"\xC3\xBC\xC3\x9F", "\xC3\xBC\xC3\x9F", HiddenWords::Refusal::kTooShort},  // two letters
        {"\xC3\xBC\xC3\x9F"
         "e",
         "\xC3\xBC\xC3\x9F"
         "e",
         HiddenWords::Refusal::kNone},
        {"\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97", "\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97",
         HiddenWords::Refusal::kTooShort},  // two cars, four UTF-16 units on Windows
        {"abc\ndef", "abc\ndef", HiddenWords::Refusal::kLineBreak},
        {"abc\r", "abc\r", HiddenWords::Refusal::kLineBreak},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HiddenWords::Trimmed(U8(c.entry)), U8(c.trimmed)) << c.entry;
        // Check gets the entry untrimmed and must disregard the outer blanks itself: "  ab  " is
        // six characters as typed, yet too short.
        EXPECT_EQ(HiddenWords::Check(U8(c.entry)), c.refusal) << c.entry;
    }
    // Refused ones left out, the same word in another case kept once.
    const HiddenWords words({"ab", " Bremen ", "BREMEN", "a\nbc", "0171 2345"});
    // The order of the entries is kept, and of two spellings the first one stays: Bremen, not
    // BREMEN.
    EXPECT_EQ(words.Words(), (std::vector<std::string>{"Bremen", "0171 2345"}));
    EXPECT_TRUE(HiddenWords({"ab", ""}).Empty());
}

TEST(HiddenWords, EveryPlaceMaskedOverlapsAsOne) {
    const struct {
        std::vector<const char*> words;  // UTF-8
        const char* text;
        const char* shown;
        // Entries that stand in the text at least once, however often: "aaa" in "aaaaa b aaa"
        // counts 1.
        std::size_t found;
        // Runs of asterisks written. "Max Mu" and "Mustermann" share the "Mu" of "Max Mustermann",
        // so two words found give one mask; "abc" and "def" merely touch in "abcdef" and give two.
        std::size_t masks;
    } cases[] = {
        {{"Bremen"}, "Bremen, Hafenstr. 1\r\n", "******, Hafenstr. 1\r\n", 1, 1},  // line start
        {{"Bremen"}, "Ort: Bremen\r\nx\r\n", "Ort: ******\r\nx\r\n", 1, 1},        // line end
        {{"Bremen"}, "Ort: Bremen", "Ort: ******", 1, 1},                          // text end
        {{"Brem"}, "Bremerhaven;Bremen\r\n", "******erhaven;******en\r\n", 1, 2},  // in words
        {{"bremen"}, "BREMEN bReMeN\r\n", "****** ******\r\n", 1, 2},              // any case
        {{"Bremen"}, "Bremen Bremer\r\n", "****** Bremer\r\n", 1, 1},
        {{"Max"}, "Max WVWZZZ1KZAW******Max\r\n", "****** WVWZZZ1KZAW************\r\n", 1, 2},
        // Overlapping places, of one word or of two, give one mask.
        {{"aaa"}, "aaaaa b aaa\r\n", "****** b ******\r\n", 1, 2},
        {{"Max Mu", "Mustermann"}, "Max Mustermann!\r\n", "******!\r\n", 2, 1},
        {{"Mustermann", "term"}, "Mustermann\r\n", "******\r\n", 2, 1},
        {{"abc", "cde"}, "abcde abc cde\r\n", "****** ****** ******\r\n", 2, 3},
        {{"abc", "def"}, "abcdef\r\n", "************\r\n", 2, 2},  // touching, not overlapping
        // What a pattern would take for more.
        {{"a.b"}, "axb a.b\r\n", "axb ******\r\n", 1, 1},
        {{"x*y"}, "xxy x*y\r\n", "xxy ******\r\n", 1, 1},
        {{"f(1)"}, "f(1) f1\r\n", "****** f1\r\n", 1, 1},
        {{"C:\\Users\\Max"},
         "C:\\Users\\Max\\x C:/Users/Max\r\n",
         "******\\x C:/Users/Max\r\n",
         1,
         1},
        // Beyond ASCII: exactly as typed, ASCII letters in any case.
        {{"M\xC3\xBCller"},
         "M\xC3\xBCller MÜLLER m\xC3\xBCLLER\r\n",
         "****** MÜLLER ******\r\n",
         1,
         2},
        {{"\xC3\xBC\xC3\x9F"
          "e"},
         "Gr\xC3\xBC\xC3\x9F"
         "e\r\n",
         "Gr******\r\n",
         1,
         1},
        {{"Stra\xC3\x9F"
          "e"},
         "STRASSE Stra\xC3\x9F"
         "e\r\n",
         "STRASSE ******\r\n",
         1,
         1},
        // Several words, some of them absent; nothing found, nothing changed.
        {{"Bremen", "Max", "0421"}, "Max: 0421 22\r\n", "******: ****** 22\r\n", 2, 2},
        {{"Bremen"}, "nothing here\r\n", "nothing here\r\n", 0, 0},
        {{"Bremen"}, "", "", 0, 0},
        {{}, "Bremen\r\n", "Bremen\r\n", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<wxString> entries;
        for (const char* word : c.words) {
            entries.push_back(U8(word));
        }
        const HiddenWords words(entries);
        WordTally tally;
        EXPECT_EQ(words.Hide(c.text, tally), c.shown);
        EXPECT_EQ(tally.WordsFound(), c.found);
        EXPECT_EQ(tally.Masks(), c.masks);
    }
}

// A name, and the words counted over several texts: a word found in two is
// one word found.
TEST(HiddenWords, CountsAddUpOverTheTextsOfAPost) {
    const HiddenWords words({"Bremen", "Max", "Hafen"});
    WordTally tally;
    std::string post;
    words.AppendHidden("blockmap-01-Max-Bremen.csv", post, tally);
    words.AppendHidden("\r\nBremen;Bremen\r\n", post, tally);
    EXPECT_EQ(post, "blockmap-01-******-******.csv\r\n******;******\r\n");
    EXPECT_EQ(tally.WordsFound(), 2u);
    // Two masks in the file name and two in the lines after it; Bremen stands in both texts and
    // Hafen in none, so four masks belong to two words.
    EXPECT_EQ(tally.Masks(), 4u);
}

// Long texts of words, look-alikes and overlaps at every place of the
// sixteen-byte steps, in mixed case.
TEST(HiddenWords, LongTextsHideAsThePlainWay) {
    // A lone \xC3 can come before another piece, so the texts are not always valid UTF-8.
    const char* pieces[] = {"Max",  "mAX",          "Ma",   "x", "abab",     "ab",   "b",
                            "0171", "01",           "\r\n", " ", "\xC3\xA9", "\xC3", "Bremen",
                            "brem", "M\xC3\xBCller"};
    const std::vector<std::vector<std::string>> wordLists = {
        {"Max"},
        {"aba", "bab", "0171"},
        {"Bremen", "remen", "M\xC3\xBCller", "x\r", "ab\xC3\xA9"},
        {"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll", "mmm",
         "nnn", "ooo", "ppp", "Max", "abab"},  // more first bytes than one step compares
    };
    std::mt19937 random(4242);
    for (int round = 0; round < 3000; ++round) {
        const std::vector<std::string>& list = wordLists[static_cast<std::size_t>(round) % 4];
        std::vector<wxString> entries;
        std::vector<std::string> usable;
        for (const std::string& word : list) {
            entries.push_back(wxString::FromUTF8(word));
            // The plain way gets just the words that HiddenWords accepts. "x\r" is refused; left
            // in the list it would be masked in the plain text alone.
            if (HiddenWords::Check(entries.back()) == HiddenWords::Refusal::kNone) {
                usable.push_back(word);
            }
        }
        std::string text;
        // The least length runs from 20 to 169 bytes and the last piece may go past it by up to
        // six, so the ends fall at different places of a sixteen-byte step.
        while (text.size() < 20 + static_cast<std::size_t>(round % 150)) {
            text += pieces[random() % (sizeof pieces / sizeof *pieces)];
        }
        WordTally tally;
        const std::string hidden = HiddenWords(entries).Hide(text, tally);
        const PlainHiding plain = HideWordsThePlainWay(text, usable);
        ASSERT_EQ(hidden, plain.text) << text;
        ASSERT_EQ(tally.Masks(), plain.masks) << text;
    }
}

}  // namespace
