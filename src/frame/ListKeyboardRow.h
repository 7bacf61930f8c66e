#pragma once

class wxListBox;

// Selects the row and makes it the one the keyboard acts on: on GTK a list
// has a keyboard cursor of its own, which selecting a row from the program
// leaves where it was, so that Space would toggle another row (or none).
void SelectRowForTheKeyboard(wxListBox& list, unsigned row);
