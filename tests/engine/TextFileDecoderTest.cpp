#include <gtest/gtest.h>
#include <wx/textfile.h>

#include <random>

#ifndef __WINDOWS__
#include <sys/stat.h>

#include <filesystem>
#endif

#include "LogCapture.h"
#include "TempFolder.h"
#include "text/TextFileDecoder.h"
#include "text/TextFileReader.h"

namespace {

struct Decoded {
    std::string utf8;
    int lines = 0;
};

// The line with NUL and every value that is no Unicode character (above
// U+10FFFF, or a surrogate) replaced by U+FFFD, as the post carries it.
wxString Valid(const wxString& line) {
    std::wstring text = line.ToStdWstring();
    auto high = [](wchar_t ch) { return ch >= 0xD800 && ch <= 0xDBFF; };
    auto low = [](wchar_t ch) { return ch >= 0xDC00 && ch <= 0xDFFF; };
    for (size_t i = 0; i < text.size(); ++i) {
        const auto value = static_cast<unsigned long>(text[i]);
        if (sizeof(wchar_t) == 2 && high(text[i]) && i + 1 < text.size() && low(text[i + 1])) {
            ++i;  // a pair: one character above U+FFFF
        } else if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            text[i] = static_cast<wchar_t>(0xFFFD);
        }
    }
    return wxString(text);
}

// What wxTextFile with wxConvAuto makes of the file, in the decoder's form,
// falling back to the user's ANSI code page as the program reads text files.
Decoded ThroughTextFile(const wxString& path) {
    Decoded result;
    wxTextFile file;
    OpenTextFileForReading(file, path);
    for (size_t n = 0; n < file.GetLineCount(); ++n) {
        const wxString line = Valid(file.GetLine(n));
        const wxScopedCharBuffer utf8 = line.utf8_str();
        result.utf8 += std::string(utf8.data(), utf8.length()) + "\r\n";
    }
    result.lines = static_cast<int>(file.GetLineCount());
    return result;
}

Decoded ThroughDecoder(const wxString& path) {
    DecodedText out;
    Decoded result;
    TextFileDecoder decoder;
    result.lines = decoder.AppendFile(path, out);
    result.utf8 = out.Take();
    return result;
}

void ExpectSameAsTextFile(const TempFolder& folder, const std::string& bytes,
                          const std::string& what) {
    const wxString path = folder.WriteBytes("corpus.txt", bytes);
    const Decoded expected = ThroughTextFile(path);
    const Decoded actual = ThroughDecoder(path);
    EXPECT_EQ(actual.lines, expected.lines) << what;
    EXPECT_EQ(actual.utf8, expected.utf8) << what;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int v : values) {
        bytes += static_cast<char>(v);
    }
    return bytes;
}

TEST(TextFileDecoder, GivesTheLinesOfTheToolkitsTextFileOnACorpus) {
    TempFolder folder;
    const std::pair<const char*, std::string> corpus[] = {
        {"CR LF", "a\r\nb\r\n"},
        {"LF", "a\nb\n"},
        {"CR", "a\rb\r"},
        {"mixed", "a\r\nb\nc\rd\n\re"},
        {"no end at the end", "one\r\ntwo"},
        {"only line ends", "\r\n\r\r\n\n\n"},
        {"empty", ""},
        {"UTF-8",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x82\xAC \xF0\x9F\x9A\x97\r\n"},
        {"UTF-8 BOM",
         "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F"
         "e\r\nx"},
        {"UTF-8 BOM only", "\xEF\xBB\xBF"},
        {"UTF-8 BOM then invalid",
         "\xEF\xBB\xBF"
         "a\xFF\r\n"},
        {"UTF-16 LE", Bytes({0xFF, 0xFE, 'a', 0, '\r', 0, '\n', 0, 0xFC, 0, '\r', 0, 'b', 0})},
        {"UTF-16 BE", Bytes({0xFE, 0xFF, 0, 'a', 0, '\n', 0, 0xFC})},
        {"UTF-16 LE surrogate pair", Bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x97, 0xDE, '\n', 0})},
        {"UTF-32 LE", Bytes({0xFF, 0xFE, 0, 0, 'a', 0, 0, 0, '\n', 0, 0, 0, 'b', 0, 0, 0})},
        {"UTF-32 BE", Bytes({0, 0, 0xFE, 0xFF, 0, 0, 0, 'a', 0, 0, 0, '\r', 0, 0, 0, 'b'})},
        {"Latin-1",
         "Gr\xFC\xDF"
         "e\r\nStra\xDF"
         "e\n"},
        {"invalid in the middle", "valid line\r\nbad \xC3\x28 byte\r\nmore\r\n"},
        {"overlong",
         "a\xC0\x80"
         "b\n"},
        {"encoded surrogate",
         "a\xED\xA0\x80"
         "b\n"},
        {"truncated at the end", "abc\xE2\x82"},
        {"single lead byte", "\xC3"},
        {"two bytes like a BOM start", "\xEF\xBB"},
        {"starts with FF",
         "\xFF"
         "abc\n"},
        {"starts with NUL", std::string("\0a\nb", 4)},
        {"NUL inside", std::string("a\0b\r\nc\0", 7)},
        {"long line", std::string(100000, 'x') + "\r\n" + std::string(3, 'y')},
        // CR LF text kept where it was read, up to the byte that is not.
        {"CR LF, then a lone CR at the end", "a\r\nb\r"},
        {"CR LF, then a lone LF", "a\r\nb\nc\r\n"},
        {"CR LF, then invalid after a long valid run", std::string(5000, 'x') + "\r\n\xC3\x28\r\n"},
        {"CR LF, then a NUL", std::string("a\r\nb\0\r\n", 7)},
    };
    for (const auto& [what, bytes] : corpus) {
        ExpectSameAsTextFile(folder, bytes, what);
    }
#ifndef __WINDOWS__
    // On Windows the toolkit's UTF-16 decoding of a value above U+10FFFF is
    // not stable between its conversions; the post replaces it either way.
    ExpectSameAsTextFile(folder,
                         "a\xF4\x90\x80\x80"
                         "b\n",
                         "above U+10FFFF");
#endif
}

TEST(TextFileDecoder, GivesTheLinesOfTheToolkitsTextFileOnRandomText) {
    TempFolder folder;
    std::mt19937 random(20261215);
    const std::vector<std::string> pieces = {
        "a",    "Zeile", " ",        "\t",           "\r",
        "\n",   "\r\n",  "\xC3\xBC", "\xE2\x82\xAC", "\xF0\x9F\x9A\x97",
        "\xFF", "\xC3",  "\x80",     "\xEF\xBB\xBF", std::string(1, '\0'),
        "\xFE"};
    for (int n = 0; n < 400; ++n) {
        std::string bytes;
        const int count = static_cast<int>(random() % 40);
        for (int k = 0; k < count; ++k) {
            // Mostly valid text, now and then a byte that is not.
            const size_t limit = (n % 3 == 0) ? pieces.size() : 10;
            bytes += pieces[random() % limit];
        }
        ExpectSameAsTextFile(folder, bytes, "random case " + std::to_string(n));
    }
}

TEST(TextFileDecoder, MissingFileOrFolderHasNoLines) {
    TempFolder folder;
    EXPECT_EQ(ThroughDecoder(folder.File("missing.txt")).lines, 0);
    EXPECT_EQ(ThroughDecoder(folder.Folder()).lines, 0);
    EXPECT_EQ(ThroughDecoder(wxString()).lines, 0);
}

#ifndef __WINDOWS__
// A plain file is read whatever letters its name holds, and a link to one
// is read through; what is no plain file is never opened (a FIFO would
// block the press) and, like a broken link, is passed over without a word;
// a file that is missing is named in the log.
TEST(TextFileDecoder, ReadsPlainFilesAndLinksToThemAndOpensNothingElse) {
    namespace fs = std::filesystem;
    TempFolder folder;
    folder.WriteBytes("plain.csv", "row 1\r\nrow 2\r\n");
    folder.WriteBytes("Z\xC3\xBCndung-\xE2\x82\xAC.csv", "row 1\r\nrow 2\r\n");
    fs::create_symlink("plain.csv", folder.Path() / "to-plain.csv");
    fs::create_symlink("gone.csv", folder.Path() / "broken.csv");
    fs::create_directory(folder.Path() / "folder.csv");
    fs::create_directory_symlink("folder.csv", folder.Path() / "to-folder.csv");
    ASSERT_EQ(mkfifo((folder.Path() / "fifo.csv").c_str(), 0600), 0);
    const struct {
        const char* name;
        int lines;
        bool named;
    } cases[] = {
        {"plain.csv", 2, false},    {"Z\xC3\xBCndung-\xE2\x82\xAC.csv", 2, false},
        {"to-plain.csv", 2, false}, {"broken.csv", 0, false},
        {"folder.csv", 0, false},   {"to-folder.csv", 0, false},
        {"fifo.csv", 0, false},     {"missing.csv", 0, true},
    };
    for (const auto& path : cases) {
        LogCapture logged;
        const Decoded decoded = ThroughDecoder(folder.File(path.name));
        EXPECT_EQ(decoded.lines, path.lines) << path.name;
        EXPECT_EQ(decoded.utf8, path.lines > 0 ? "row 1\r\nrow 2\r\n" : "") << path.name;
        EXPECT_EQ(logged.Text().Contains(wxString::FromUTF8(path.name)), path.named)
            << path.name << ": " << logged.Text();
    }
}
#endif

}  // namespace
