/*
 * Builds the sentences about hiding from plain values: counts, a refusal, or whether a step
 * succeeded. It keeps no state, and the texts are looked up in the loaded catalog at the time of
 * the call, so the language must be chosen before. The line of hidden kinds is put together from
 * parts that each have their own plural form, and it comes back empty when there is nothing to
 * tell, as does the text for a refusal.
 */
#include "HidingTexts.h"

#include <wx/translation.h>

#include <algorithm>

namespace {

// The plural lookup and %d take an int. A larger count stays at the greatest int instead of
// wrapping to a negative number: 3000000000 gives 2147483647.
int Count(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, 2147483647));
}

}  // namespace

wxString HiddenLineText(const HiddenCounts& counts) {
    wxString kinds;
    // The separator goes before a kind only when one already stands there, so the first kind gets
    // no leading comma and the last no trailing one.
    const auto add = [&kinds](const wxString& kind) {
        kinds += kinds.empty() ? kind : ", " + kind;
    };
    if (counts.vinSerials != 0) {
        const int places = Count(counts.vinSerials);
        add(wxString::Format(
            wxPLURAL("the VIN's serial in %d place", "the VIN's serial in %d places", places),
            places));
    }
    if (counts.plates != 0) {
        const int plates = Count(counts.plates);
        add(wxString::Format(wxPLURAL("%d license plate", "%d license plates", plates), plates));
    }
    if (counts.workshopCodes != 0) {
        const int codes = Count(counts.workshopCodes);
        add(wxString::Format(wxPLURAL("%d workshop code", "%d workshop codes", codes), codes));
    }
    // A plural form can follow one number only, so the words and the places are formatted apart
    // and then joined. With wordsFound 3 and wordMasks 7, both parts take the plural.
    if (counts.wordMasks != 0) {
        const int words = Count(counts.wordsFound);
        const int places = Count(counts.wordMasks);
        // TRANSLATORS: the two parts of "3 of your words in 7 places".
        add(wxString::Format(
            _("%s in %s"),
            wxString::Format(wxPLURAL("%d of your words", "%d of your words", words), words),
            wxString::Format(wxPLURAL("%d place", "%d places", places), places)));
    }
    // TRANSLATORS: followed by what the post hides, "the VIN's serial in 3 places, 1 license
    // plate".
    return kinds.empty() ? wxString() : wxString::Format(_("Hidden: %s"), kinds);
}

wxString HideWordRefusalText(const wxString& entry, HiddenWords::Refusal refusal) {
    switch (refusal) {
        case HiddenWords::Refusal::kTooShort:
            return wxString::Format(
                _("\"%s\" is too short to hide. A word to hide needs at least three characters, "
                  "so that it does not hide parts of other words."),
                HiddenWords::Trimmed(entry));
        case HiddenWords::Refusal::kLineBreak:
            return wxString::Format(
                _("\"%s\" holds a line break. A word to hide stands on one line."),
                HiddenWords::Trimmed(entry));
        // An entry that may be hidden leaves the switch and gets the empty text.
        case HiddenWords::Refusal::kNone:
            break;
    }
    return wxString();
}

wxString NotComposedAgainText() {
    return _(
        "The post could not be composed again with the new hiding: the scan log no longer "
        "names the car of its maps. Press \"Copy!\" to compose a post anew.");
}

wxString NotCopiedAgainText() {
    return _(
        "The post with the new hiding could not be copied: the clipboard could not be "
        "opened.");
}

wxString EarlierPostTakenOffClipboardText(bool takenOff) {
    return takenOff ? _("The earlier post was taken off the clipboard.")
                    : _("The earlier post could not be taken off the clipboard: copy something "
                        "else before you paste.");
}

wxString EarlierPostFileRemovedText(const wxString& path, bool removed) {
    // The path is filled in after the sentence is chosen, so both sentences need exactly one %s.
    return wxString::Format(removed ? _("The earlier post file \"%s\" was removed.")
                                    : _("The earlier post file \"%s\" could not be removed: "
                                        "delete it before you share it."),
                            path);
}
