#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

// The ways the benchmarks compare against, built here only.

// Discovery the way it reads at first: the toolkit's directory search is
// started afresh for every address and once more for the OBD map.
int NaiveFindMapFiles(const wxString& logFilePath, const wxString& logFolder, bool measuringValues,
                      const wxString& vin, std::vector<wxString>& mapFiles);

// The floor of discovery: one bare listing of the folder, names only.
size_t ListNamesOnly(const std::string& folder);

// The floor of the newest scan log: the listing with the times of the text
// files, as `ls -t` must take it. On Linux readdir, and fstatat of each name
// ending in ".txt" in any letter case, one after another; on Windows the
// FindFirstFileExW listing of ListFolderWithTheSystem, which gives every
// file's time with its name. Returns how many text files have a time.
size_t ListTextFilesWithTheirTimes(const std::string& folder);

// Composition the straightforward way: every file read whole with
// wxTextFile, the post held as the output file's line list and as the
// segment texts, the file written with wxTextFile.
int StraightforwardComposePost(const wxString& logFilePath, const std::vector<wxString>& mapFiles,
                               const wxString& logFolder, const wxString& vin,
                               std::vector<wxString>& segments);

// The floor of composition: the same bytes copied into one file, no decoding.
size_t CopyBytesIntoOneFile(const std::vector<std::string>& inputs, const std::string& output);

// The floors of a press in a fresh process, with the system's own calls:
// one bare listing of the folder (readdir; on Windows FindFirstFileExW with
// FindExInfoBasic and FIND_FIRST_EX_LARGE_FETCH), and the same bytes copied
// into one file that is flushed to the disk before it is closed
// (read/write/fsync; on Windows ReadFile/WriteFile/FlushFileBuffers).
size_t ListFolderWithTheSystem(const std::string& folder);
size_t CopyBytesIntoOneFlushedFile(const std::vector<std::string>& inputs,
                                   const std::string& output);

// The floor of a save that leaves either the old file or the new one whole,
// with the system's own calls: every input read into one buffer, which goes
// to "<output>.partial" in one write, is flushed to the disk and then
// renamed over the old output (open/write/fsync/rename; on Windows
// CreateFileW/WriteFile/FlushFileBuffers/MoveFileExW with
// MOVEFILE_REPLACE_EXISTING).
size_t CopyBytesIntoOneAtomicFile(const std::vector<std::string>& inputs,
                                  const std::string& output);
