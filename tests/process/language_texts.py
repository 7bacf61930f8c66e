"""Checks the texts read from Tovrisk's running window against its catalogs.

    language_texts.py CATALOGS LOCALE READER main TABLE
        The main window: its labels, its screen-reader names, its menus (where
        the reader gives them) and the status bar are the catalog's texts of
        the locale's language, and none is the English text where the
        catalog's differs; under C and en_US each is the English text exactly.
    language_texts.py CATALOGS LOCALE READER result TABLE LINES
        The result box of a press of a log with one map file and LINES lines:
        its text, with the language's plural forms.
    language_texts.py CATALOGS LOCALE title MSGID
        Prints the catalog's text of MSGID (a window's title to wait for).

CATALOGS is the folder of <code>/LC_MESSAGES/tovrisk.mo; READER is "atspi"
(rows: role, name, showing) or "msaa" (rows: class, role, name, visible,
value). Prints each failure and ends with 1 when there is one.
"""

import gettext
import sys

MAIN_WINDOW = ["Dovrel scan log", "Measuring Values", "Adaptations", "Copy!",
               "Quick Help Guide"]
MENUS = ["&File", "Open Newest Scan Log", "Post Contents", "Copy Next Segment", "Quit", "&Settings",
         "Select Map Folder", "&Forum Post Limit...", "Hide &Identifiers", "&Words to Hide..."]


def catalog(folder, locale):
    """The locale's translations; English (no catalog) for C and en_*."""
    code = locale.split(".")[0].split("_")[0]
    if code in ("C", "POSIX", "en"):
        return gettext.NullTranslations(), True
    return gettext.translation("tovrisk", folder, languages=[code]), False


def one_field(text):
    """As the readers print a text: tabs and line breaks as spaces."""
    return text.replace("\t", " ").replace("\r", " ").replace("\n", " ")


def read_names(table, reader):
    names = []
    with open(table, encoding="utf-8") as rows:
        for row in rows:
            columns = row.rstrip("\n").split("\t")
            column = 2 if reader == "msaa" else 1
            if len(columns) > column:
                names.append(columns[column])
    return names


def menu_text(text):
    """A menu's text as shown: without its mnemonic's '&', without a shortcut."""
    return text.split("\t")[0].replace("&", "")


def check_main(texts, english, names, reader, failures):
    wanted = list(MAIN_WINDOW)
    # Wine's Active Accessibility has no menu object; the frame tests read
    # the menus there, inside the program.
    if reader == "atspi":
        wanted += MENUS
    for msgid in wanted:
        shown = menu_text(texts.gettext(msgid))
        if english and shown != menu_text(msgid):
            failures.append(f"'{msgid}' is '{shown}' in English")
        if shown not in names:
            failures.append(f"no control reads '{shown}' (for '{msgid}')")
        if not english and shown != menu_text(msgid) and menu_text(msgid) in names:
            failures.append(f"the English '{menu_text(msgid)}' is still shown")
    prefix = texts.gettext("Current folder: %s").replace("%s", "")
    if not any(name.startswith(prefix) for name in names):
        failures.append(f"no status bar reads '{prefix}...'")


def check_result(texts, names, lines, failures):
    text = (texts.ngettext("Found %d matching files!", "Found %d matching files!", 1) % 1 +
            "\n " + texts.ngettext("%d Lines copied", "%d Lines copied", lines) % lines)
    if one_field(text) not in names:
        failures.append(f"the result box does not read '{one_field(text)}'")


def main(argv):
    if hasattr(sys.stdout, "reconfigure"):
        sys.stdout.reconfigure(encoding="utf-8")
    folder, locale, reader = argv[1], argv[2], argv[3]
    texts, english = catalog(folder, locale)
    if reader == "title":
        print(texts.gettext(argv[4]))
        return 0
    what, table = argv[4], argv[5]
    names = read_names(table, reader)
    failures = []
    if what == "main":
        check_main(texts, english, names, reader, failures)
    else:
        check_result(texts, names, int(argv[6]), failures)
    for failure in failures:
        print(f"FAIL ({locale}): {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
