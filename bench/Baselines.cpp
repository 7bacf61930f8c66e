#include "Baselines.h"

#include <dirent.h>
#include <wx/convauto.h>
#include <wx/filefn.h>
#include <wx/textfile.h>

#include <cstdio>
#include <memory>

#include "FileAggregator2.h"
#include "ReferenceDiscovery.h"

int NaiveFindMapFiles(const wxString& logFilePath, const wxString& logFolder, bool measuringValues,
                      const wxString& vin, std::vector<wxString>& mapFiles) {
    mapFiles = ReferenceFindMapFiles(FileAggregator2::ReadAddresses(logFilePath), vin, logFolder,
                                     measuringValues);
    return static_cast<int>(mapFiles.size());
}

size_t ListNamesOnly(const std::string& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    size_t count = 0;
    while (const dirent* entry = readdir(dir.get())) {
        count += entry->d_name[0] != '.';
    }
    return count;
}

namespace {

void AddLine(wxTextFile& output, wxString& segment, int& count, const wxString& line) {
    output.AddLine(line);
    segment += line;
    segment += '\n';
    ++count;
}

void AddFile(wxTextFile& output, wxString& segment, int& count, const wxString& path) {
    wxTextFile input;
    input.Open(path, wxConvAuto());
    // All lines, then one empty line: the walk of GetFirstLine, Eof, GetNextLine.
    AddLine(output, segment, count, input.GetFirstLine());
    while (!input.Eof()) {
        AddLine(output, segment, count, input.GetNextLine());
    }
}

}  // namespace

int StraightforwardComposePost(const wxString& logFilePath, const std::vector<wxString>& mapFiles,
                               const wxString& logFolder, const wxString& vin,
                               std::vector<wxString>& segments) {
    segments.clear();
    const wxString outputPath = logFolder + "ChannelMapsPost.txt";
    wxTextFile output;
    if (!wxFileExists(outputPath)) {
        output.Create(outputPath);
    }
    output.Open(outputPath, wxConvAuto());
    output.Clear();
    wxString segment;
    int count = 0;
    AddLine(output, segment, count, "AutoScan: " + vin);
    AddLine(output, segment, count, "[CODE]");
    AddFile(output, segment, count, logFilePath);
    AddLine(output, segment, count, "[/CODE]");
    for (const wxString& path : mapFiles) {
        AddLine(output, segment, count, FileAggregator2::ExtractFileName(path));
        AddLine(output, segment, count, "[CODE]");
        AddFile(output, segment, count, path);
        AddLine(output, segment, count, "[/CODE]");
        if (count > FileAggregator2::kSegmentLineLimit) {
            segments.push_back(segment);
            segment.clear();
            count = 0;
        }
    }
    segments.push_back(segment);
    output.Write(wxTextFileType_None, wxConvAuto());
    output.Close();
    return static_cast<int>(segments.size());
}

size_t CopyBytesIntoOneFile(const std::vector<std::string>& inputs, const std::string& output) {
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(output.c_str(), "wb"), std::fclose);
    std::vector<char> buffer(1 << 20);
    size_t total = 0;
    for (const std::string& path : inputs) {
        std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(path.c_str(), "rb"), std::fclose);
        for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0;) {
            std::fwrite(buffer.data(), 1, got, out.get());
            total += got;
        }
    }
    return total;
}
