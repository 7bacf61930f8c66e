#pragma once

// How the post marks its blocks: BBCode's "[CODE]" tags, the tool's own
// form and the default, or Markdown, with each block between fences of
// backticks or with each of its lines indented by four spaces.
enum class PostFormat {
    kBbcode,
    kMarkdownFenced,
    kMarkdownIndented,
};
