#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "post/DividedPost.h"
#include "post/PostStyle.h"

// Shared pieces of the fuzz targets: a toolkit that is initialised once, and
// the input taken apart into fields.
void InitialiseToolkitOnce();

// The bytes as text: UTF-8 when they are valid, else one character a byte.
wxString TextOf(const std::uint8_t* data, std::size_t size);

// Cuts the input at its first `count - 1` newlines into `count` fields.
std::vector<std::string> Fields(const std::uint8_t* data, std::size_t size, std::size_t count);

// Writes the input to this process's scratch file and returns its path.
wxString WriteScratchFile(const std::uint8_t* data, std::size_t size);

// True when the word holds a space, tab, CR or LF.
bool HasBlank(const wxString& word);

// Stops the run with a message when the check fails: the fuzzer keeps the
// input that made it fail.
void Require(bool condition, const char* what);

// The input's first three bytes as a number (the caller has three).
unsigned ThreeBytesAt(const std::uint8_t* data);

// The bytes decoded as a file's text into post lines (UTF-8, CR LF).
std::string DecodedLines(const char* bytes, std::size_t size);

// A block of a fuzzed post: its name line, its lines as the post holds them
// and the size of its lines told ahead of them (none where 0).
struct FuzzBlock {
    std::string name;
    std::string lines;
    std::size_t told = 0;
};

// The post of the blocks in `style`, built as the composer builds it:
// again while the part lines ask for room for other digits.
DividedPost DividedOf(const PostStyle& style, const std::vector<FuzzBlock>& blocks);
