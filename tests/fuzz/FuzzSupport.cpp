/*
 * Turns raw fuzzer bytes into text, fields, a scratch file or decoded lines, and composes blocks
 * of such lines into a divided post. Checks go through Require, which aborts the process so that
 * the fuzzer sees a crash; DividedOf uses it too, to bound its passes.
 */
#include "FuzzSupport.h"

#include <wx/init.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "post/PostDivider.h"
#include "text/TextFileDecoder.h"

void InitialiseToolkitOnce() {
    static const bool initialised = wxInitialize();
    (void)initialised;
}

wxString TextOf(const std::uint8_t* data, std::size_t size) {
    const char* chars = reinterpret_cast<const char*>(data);
    wxString text = wxString::FromUTF8(chars, size);
    // An empty result from a non-empty input marks invalid UTF-8; ISO-8859-1 then maps every byte
    // to a character.
    if (text.empty() && size > 0) {
        text = wxString(chars, wxConvISO8859_1, size);
    }
    return text;
}

std::vector<std::string> Fields(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < size; ++i) {
        // Once `count` fields exist, further newlines stay in the last: with count 2, "a\nb\nc"
        // gives "a" and "b\nc".
        if (data[i] == '\n' && fields.size() < count) {
            fields.emplace_back();
        } else {
            fields.back() += static_cast<char>(data[i]);
        }
    }
    // Pads with empty fields when the input has too few newlines, so callers may index all
    // `count`.
    fields.resize(count);
    return fields;
}

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

wxString WriteScratchFile(const std::uint8_t* data, std::size_t size) {
    // Named once per process; the process id keeps parallel fuzzers apart.
    static const std::string path = [] {
        const char* folder = std::getenv("TMPDIR");
        return std::string(folder ? folder : "/tmp") + "/tovrisk-fuzz-" + std::to_string(getpid());
    }();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return wxString::FromUTF8(path);
}

bool HasBlank(const wxString& word) {
    return word.find_first_of(" \t\r\n") != wxString::npos;
}

unsigned ThreeBytesAt(const std::uint8_t* data) {
    // Lowest byte first: 01 02 00 gives 513.
    return data[0] | (data[1] << 8) | (data[2] << 16);
}

std::string DecodedLines(const char* bytes, std::size_t size) {
    DecodedText out;
    TextFileDecoder::AppendBytes(bytes, size, out);
    return out.Take();
}

DividedPost DividedOf(const PostStyle& style, const std::vector<FuzzBlock>& blocks) {
    DividedPost post;
    PartNumbering numbering;
    for (int pass = 0;; ++pass) {
        // Passes 0 to 3 may compose; needing a fifth aborts instead of looping forever.
        Require(pass < 4, "the part lines' digits settle");
        PostDivider divider(style, std::move(post), numbering);
        for (const FuzzBlock& block : blocks) {
            divider.BeginBlock(block.name);
            if (block.told > 0) {
                divider.Expect(block.told);
            }
            divider.Append(block.lines.data(), block.lines.size());
            divider.EndBlock(
                static_cast<int>(std::count(block.lines.begin(), block.lines.end(), '\n')));
        }
        const bool finished = divider.Finish();
        // Carried into the next pass, which composes every block again with this numbering.
        numbering = divider.Next();
        post = divider.Take();
        if (finished) {
            return post;
        }
    }
}
