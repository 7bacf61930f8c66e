/*
 * Turns the program's arguments into a CommandLineRequest: the toolkit's parser checks the syntax
 * against one table of options, and the code after it checks the values and how the options go
 * together. The first mistake found ends the reading with a request of kind Usage that carries the
 * message. The same table yields the usage text, so the help and the accepted options agree.
 * Nothing is printed here; the caller shows the texts, and a language must be loaded before they
 * are asked for if they are to be translated.
 */
#include "CommandLine.h"

#include <wx/cmdline.h>
#include <wx/msgout.h>
#include <wx/translation.h>

#include <memory>

#include "HidingTexts.h"
#include "post/Boards.h"
#include "post/HiddenWords.h"
#include "settings/Settings.h"

namespace {

// "10000-lines", the limit by lines as an option's value.
wxString LinesLimitName() {
    // The help, the messages and the comparison in LimitNamed all take the name from here, so a
    // changed kLines changes them together.
    return wxString::Format("%d-lines", PostLimit::kLines);
}

// The boards' keys, as the help and a mistake list them.
wxString BoardKeys() {
    wxString keys;
    for (const Board& board : Boards()) {
        keys += (keys.empty() ? "" : ", ") + wxString(board.key);
    }
    return keys;
}

// The options, each with what it does in the user's language, in the order
// the usage lists them.
void DescribeOptions(wxCmdLineParser& parser) {
    // The help flag makes Parse return -1 as soon as this switch is met. The version switch has no
    // such flag, so ParseCommandLine asks for it itself.
    parser.AddSwitch("h", "help", _("show this help and end"), wxCMD_LINE_OPTION_HELP);
    parser.AddSwitch(wxEmptyString, "version", _("print the version and end"));
    parser.AddSwitch(
        wxEmptyString, "post",
        _("print the post of LOGFILE without a window, and save it as \"Copy!\" does"));
    parser.AddOption(wxEmptyString, "mode",
                     _("measuring-values or adaptations (the default: adaptations)"));
    parser.AddOption(wxEmptyString, "log-folder",
                     _("the folder of the map files (the default: the one in the settings)"));
    parser.AddOption(
        wxEmptyString, "limit",
        wxString::Format(_("characters a segment may have, %ld to %ld, or %s (the default: the "
                           "one in the settings)"),
                         PostLimit::kFewestCharacters, PostLimit::kMostCharacters,
                         LinesLimitName()));
    parser.AddOption(wxEmptyString, "board",
                     wxString::Format(_("the limit and the format of a forum or board, one of: %s "
                                        "(--limit and --format win over it)"),
                                      BoardKeys()));
    parser.AddOption(wxEmptyString, "format",
                     _("bbcode, markdown or markdown-indented (the default: the one in the "
                       "settings)"));
    parser.AddSwitch(wxEmptyString, "hide-identifiers",
                     _("show the VIN's serial, the license plate and the workshop code as ******"));
    parser.AddSwitch(wxEmptyString, "show-identifiers",
                     _("show the VIN's serial, the license plate and the workshop code even where "
                       "the settings hide them"));
    parser.AddOption(wxEmptyString, "hide-word",
                     _("show the text given as ****** wherever it stands, with the words of the "
                       "settings; may be given again for more words"));
    parser.AddOption(wxEmptyString, "segment",
                     _("print segment K alone, K the segment's number (from 1)"),
                     wxCMD_LINE_VAL_NUMBER);
    // Optional, because the window opens without a log too; ParseCommandLine demands it for
    // --post. A second LOGFILE is a syntax error to the parser.
    parser.AddParam(_("LOGFILE"), wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

// Keeps what the parser would print, so that the caller says it where it
// should (standard error), in one piece with the usage.
class KeptMessages : public wxMessageOutput {
  public:
    // Holds a reference, so the string must outlive this object.
    explicit KeptMessages(wxString& text) : m_text(text) {}

  protected:
    void Output(const wxString& text) override { m_text += text; }

  private:
    wxString& m_text;
};

// The parser of the arguments, with "tovrisk" as the program's name.
class Parser {
  public:
    explicit Parser(const std::vector<wxString>& arguments) : m_arguments(arguments) {
        // The name goes in before the pointers are taken, as an insertion can move the strings
        // they point into. It stands where argv[0] would, and the usage text shows it as the
        // program's name.
        m_arguments.insert(m_arguments.begin(), "tovrisk");
        for (wxString& argument : m_arguments) {
            m_pointers.push_back(const_cast<wxChar*>(static_cast<const wxChar*>(argument.c_str())));
        }
        DescribeOptions(m_parser);
        // On Windows the toolkit also takes "/" as the start of an option. With "-" alone, an
        // argument such as "/logs/a.txt" is a LOGFILE on both platforms.
        m_parser.SetSwitchChars("-");
        m_parser.SetCmdLine(static_cast<int>(m_pointers.size()), m_pointers.data());
    }
    wxCmdLineParser& Get() { return m_parser; }

  private:
    std::vector<wxString> m_arguments;
    std::vector<wxChar*> m_pointers;
    wxCmdLineParser m_parser;
};

CommandLineRequest Usage(const wxString& error) {
    // Starts from a fresh request, so no option read before the mistake is carried along.
    CommandLineRequest request;
    request.kind = CommandLineRequest::Kind::Usage;
    request.error = error;
    return request;
}

// "measuring-values" or "adaptations".
std::optional<bool> ModeNamed(const wxString& name) {
    if (name == "measuring-values") {
        return true;
    }
    if (name == "adaptations") {
        return false;
    }
    return std::nullopt;
}

// A number of characters in the limit's range, or "10000-lines"; the
// mistake in the user's language otherwise.
std::optional<PostLimit> LimitNamed(const wxString& name, wxString& mistake) {
    // Compared before the number is parsed, since this name is a word to match whole and not a
    // count of characters.
    if (name == LinesLimitName()) {
        return PostLimit::Lines();
    }
    const std::optional<long long> characters = Settings::ParseNumber(name);
    if (!characters) {
        mistake = wxString::Format(_("Unknown limit \"%s\": the limit is a number of characters "
                                     "from %ld to %ld, or %s."),
                                   name, PostLimit::kFewestCharacters, PostLimit::kMostCharacters,
                                   LinesLimitName());
        return std::nullopt;
    }
    const std::optional<PostLimit> limit = PostLimit::Characters(*characters);
    // The text was a number, but one that PostLimit refuses. The mistake is filled in and the
    // empty limit returned below, which the caller takes as failure. Text that is no number got
    // the other message above.
    if (!limit) {
        mistake = wxString::Format(_("The limit %s is out of range: a segment may have from %ld to "
                                     "%ld characters."),
                                   name, PostLimit::kFewestCharacters, PostLimit::kMostCharacters);
    }
    return limit;
}

}  // namespace

bool WantsTheWindow(const std::vector<wxString>& arguments) {
    // A full parse, so a mistake or an option without --post is not a request for the window and
    // goes to the command line. Any message made here is dropped; RunCommandLine parses again once
    // the language is loaded.
    return ParseCommandLine(arguments).kind == CommandLineRequest::Kind::Window;
}

CommandLineRequest ParseCommandLine(const std::vector<wxString>& arguments) {
    Parser parser(arguments);
    wxCmdLineParser& line = parser.Get();
    wxString messages;
    int parsed = 0;
    {
        // The toolkit sends its syntax errors to the global message output. The earlier output
        // must be back in place before `kept` goes out of scope, or the global pointer would
        // dangle.
        KeptMessages kept(messages);
        wxMessageOutput* const previous = wxMessageOutput::Set(&kept);
        // False keeps the parser from adding the usage to its message, as the caller prints that
        // itself. The result is -1 for help, 0 for success and a positive number for a syntax
        // error.
        parsed = line.Parse(false);
        wxMessageOutput::Set(previous);
    }
    CommandLineRequest request;
    if (parsed == -1) {
        request.kind = CommandLineRequest::Kind::Help;
        return request;
    }
    if (parsed != 0) {
        return Usage(messages.Trim());
    }
    // Comes before the checks of the post's options, so "--version --limit x" still gives the
    // version.
    if (line.Found("version")) {
        request.kind = CommandLineRequest::Kind::Version;
        return request;
    }
    // Read before --post is looked at, because the window takes the log as well.
    if (line.GetParamCount() > 0) {
        request.logFile = line.GetParam(0);
    }
    if (!line.Found("post")) {
        // Options of the post without --post are a mistake, not ignored.
        for (const char* option :
             {"mode", "log-folder", "limit", "board", "format", "hide-identifiers",
              "show-identifiers", "hide-word", "segment"}) {
            // The option named is the first in this list, not the first typed: "--segment 2
            // --limit 5" names limit. An option added for the post needs its name here too, or the
            // window would open and ignore it.
            if (line.Found(option)) {
                return Usage(wxString::Format(_("The option --%s needs --post."), option));
            }
        }
        return request;
    }
    request.kind = CommandLineRequest::Kind::Post;
    if (request.logFile.empty()) {
        return Usage(_("--post needs the scan log LOGFILE."));
    }
    wxString value;
    if (line.Found("mode", &value)) {
        request.measuringValues = ModeNamed(value);
        if (!request.measuringValues) {
            return Usage(wxString::Format(
                _("Unknown mode \"%s\": the mode is measuring-values or adaptations."), value));
        }
    }
    if (line.Found("log-folder", &value)) {
        request.logFolder = value;
    }
    if (line.Found("board", &value)) {
        const Board* const board = BoardOfKey(value.utf8_string());
        if (board == nullptr) {
            return Usage(wxString::Format(_("Unknown board \"%s\": the board is one of %s."), value,
                                          BoardKeys()));
        }
        // The board fills in both parts first, and the blocks below overwrite them one by one.
        // With --board and "--limit 10000-lines", the limit goes by lines and the format stays the
        // board's.
        request.limit = PostLimit::Characters(board->characters);
        request.format = board->format;
    }
    // An explicit limit or format wins over the board's.
    if (line.Found("limit", &value)) {
        wxString mistake;
        request.limit = LimitNamed(value, mistake);
        if (!request.limit) {
            return Usage(mistake);
        }
    }
    if (line.Found("format", &value)) {
        request.format = Settings::ParsePostFormat(value);
        if (!request.format) {
            return Usage(wxString::Format(
                _("Unknown format \"%s\": the format is bbcode, markdown or markdown-indented."),
                value));
        }
    }
    // Refused rather than letting one win. With neither switch hideIdentifiers stays empty, which
    // is different from false: the settings then decide.
    if (line.Found("hide-identifiers") && line.Found("show-identifiers")) {
        return Usage(_("--hide-identifiers and --show-identifiers cannot be given together."));
    }
    if (line.Found("hide-identifiers")) {
        request.hideIdentifiers = true;
    } else if (line.Found("show-identifiers")) {
        request.hideIdentifiers = false;
    }
    // Every --hide-word, in the order given.
    for (const wxCmdLineArg& argument : line.GetArguments()) {
        // Found would give a single value for a repeated option, so the arguments are walked
        // instead. The kind is tested first, because a LOGFILE has no long name to ask for.
        if (argument.GetKind() == wxCMD_LINE_OPTION && argument.GetLongName() == "hide-word") {
            const wxString& word = argument.GetStrVal();
            const HiddenWords::Refusal refusal = HiddenWords::Check(word);
            if (refusal != HiddenWords::Refusal::kNone) {
                return Usage(HideWordRefusalText(word, refusal));
            }
            request.hideWords.push_back(word);
        }
    }
    long segment = 0;
    // The parser has already refused text that is no number; the value is passed on without a
    // check of its range.
    if (line.Found("segment", &segment)) {
        request.segment = segment;
    }
    return request;
}

wxString UsageText() {
    // No arguments are needed, as the text comes from the described options. They are described
    // anew on each call, in the language loaded at that time.
    Parser parser({});
    return parser.Get().GetUsageString();
}
