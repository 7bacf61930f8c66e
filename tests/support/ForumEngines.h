#pragma once

#include <string>
#include <vector>

// How each common forum engine measures a post against its limit, worked
// out here from the text itself, apart from the program's own counting. The
// text is UTF-8 with line feeds; the reply box sends every line break as
// CR LF, which counts 2 wherever the engine counts characters or bytes.
namespace forum_engines {

struct Measure {
    const char* engine;
    std::size_t length;
};

// vBulletin, SMF and Discourse (characters), phpBB (characters once escaped
// for HTML) and MyBB (bytes).
std::vector<Measure> MeasuresOf(const std::string& text);

// The longest of them.
std::size_t LongestMeasure(const std::string& text);

// What fits every one of them at the same limit: each character counted as
// the most any engine counts it (its bytes, or its escaped length).
std::size_t StrictestMeasure(const std::string& text);

// How Markdown boards count: each character (code point) once, a line
// break twice, nothing more for what HTML escapes.
std::size_t CharacterMeasure(const std::string& text);

// The post's lines (UTF-8 with CR LF, or LF) without their line ends.
std::vector<std::string> LinesOf(const std::string& text);

}  // namespace forum_engines
