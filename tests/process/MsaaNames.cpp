// Reads what a Windows screen reader would speak for Tovrisk's main window:
// waits for the window "CM Tovrisk <version>" (or the top-level window of the title
// given as the argument, a dialog of the program), then asks Active Accessibility
// (oleacc) for the name, role and value of every child window that takes
// the focus, and of the status bar. Prints one UTF-8 line per window:
//   class<TAB>role<TAB>name<TAB>visible|hidden<TAB>value
// A window takes the focus when it has a tab stop (WS_TABSTOP), or is a
// radio button: Windows keeps the tab stop on the checked button of a group
// only, and the arrow keys reach the others. A window holding controls of
// its own (WS_EX_CONTROLPARENT, such as the file picker around its field
// and button) passes the focus on to them, as the dialog keys of Windows
// do, and is left out.
// With --all after the title, every child window is printed (texts that do
// not take the focus too, such as a message box's text), then the menu bar
// and its menus as Active Accessibility gives them (class "Menu").
// Ends with 0 when the window was found, 2 when it did not appear in 30 s.
// windows.h first: oleacc.h builds on its types.
#include <windows.h>

#include <oleacc.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

const wchar_t kTitle[] = L"CM Tovrisk " TOVRISK_VERSION_WIDE;
const wchar_t kStatusBarClass[] = L"msctls_statusbar32";

std::string ToUtf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

// Tabs and line breaks inside a name would break the table's columns.
std::wstring OneField(std::wstring text) {
    for (wchar_t& c : text) {
        if (c == L'\t' || c == L'\r' || c == L'\n') {
            c = L' ';
        }
    }
    return text;
}

std::wstring TakeBstr(BSTR text) {
    std::wstring out = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return out;
}

VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

std::wstring RoleText(IAccessible& object) {
    VARIANT role;
    VariantInit(&role);
    if (FAILED(object.get_accRole(Self(), &role))) {
        return L"(no role)";
    }
    std::wstring text;
    if (role.vt == VT_I4) {
        wchar_t buffer[128] = {};
        GetRoleTextW(static_cast<DWORD>(role.lVal), buffer, ARRAYSIZE(buffer));
        text = buffer;
    } else if (role.vt == VT_BSTR) {
        text = std::wstring(role.bstrVal, SysStringLen(role.bstrVal));
    }
    VariantClear(&role);
    return text;
}

struct Row {
    std::wstring className, role, name, value;
    bool visible = false;
};

Row Describe(HWND window) {
    Row row;
    wchar_t className[256] = {};
    GetClassNameW(window, className, ARRAYSIZE(className));
    row.className = className;
    row.visible = IsWindowVisible(window) != FALSE;
    IAccessible* object = nullptr;
    // __uuidof, not IID_IAccessible: MinGW's oleacc import library offers
    // that name as a function thunk too, and linking against it passes the
    // thunk's code bytes as the interface id (E_NOINTERFACE).
    const HRESULT result =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object));
    if (FAILED(result) || object == nullptr) {
        wchar_t text[64] = {};
        wsprintfW(text, L"(no accessible object: 0x%08lX)", static_cast<unsigned long>(result));
        row.role = text;
        return row;
    }
    row.role = RoleText(*object);
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(Self(), &text))) {
        row.name = TakeBstr(text);
    }
    // The value: an edit's text, a combo box's choice, and a place where a
    // status bar's text may be found when its name is empty.
    text = nullptr;
    if (SUCCEEDED(object->get_accValue(Self(), &text))) {
        row.value = TakeBstr(text);
    }
    object->Release();
    return row;
}

// The rows of a list box, as a screen reader reads them: the names of the
// list's own accessible children, one line each (class "ListItem"), with
// "checked" as the value of a checked row.
void PrintListItems(HWND window) {
    IAccessible* list = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&list))) ||
        list == nullptr) {
        return;
    }
    long count = 0;
    list->get_accChildCount(&count);
    for (long child = 1; child <= count; ++child) {
        VARIANT id;
        VariantInit(&id);
        id.vt = VT_I4;
        id.lVal = child;
        BSTR text = nullptr;
        std::wstring name;
        if (SUCCEEDED(list->get_accName(id, &text))) {
            name = TakeBstr(text);
        }
        // A check list's row says whether it is checked, in the value column.
        VARIANT state;
        VariantInit(&state);
        const bool checked = SUCCEEDED(list->get_accState(id, &state)) && state.vt == VT_I4 &&
                             (state.lVal & STATE_SYSTEM_CHECKED) != 0;
        const std::string line = "ListItem\tlist item\t" + ToUtf8(OneField(name)) + "\tvisible\t" +
                                 (checked ? "checked" : "") + "\n";
        fwrite(line.data(), 1, line.size(), stdout);
    }
    list->Release();
}

void PrintRow(const Row& row) {
    const std::string line = ToUtf8(OneField(row.className)) + '\t' + ToUtf8(OneField(row.role)) +
                             '\t' + ToUtf8(OneField(row.name)) + '\t' +
                             (row.visible ? "visible" : "hidden") + '\t' +
                             ToUtf8(OneField(row.value)) + '\n';
    fwrite(line.data(), 1, line.size(), stdout);
}

// The object's name and role, then those of its children, depth first: a
// menu bar's menus, and each menu's items.
void PrintAccessibleTree(IAccessible& object, int depth) {
    Row row;
    row.className = L"Menu";
    row.role = RoleText(object);
    BSTR text = nullptr;
    if (SUCCEEDED(object.get_accName(Self(), &text))) {
        row.name = TakeBstr(text);
    }
    row.visible = true;
    PrintRow(row);
    long count = 0;
    if (depth > 4 || FAILED(object.get_accChildCount(&count)) || count <= 0) {
        return;
    }
    std::vector<VARIANT> children(static_cast<size_t>(count));
    long obtained = 0;
    if (FAILED(AccessibleChildren(&object, 0, count, children.data(), &obtained))) {
        return;
    }
    for (long n = 0; n < obtained; ++n) {
        VARIANT& child = children[static_cast<size_t>(n)];
        if (child.vt == VT_DISPATCH && child.pdispVal != nullptr) {
            IAccessible* inner = nullptr;
            if (SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible),
                                                         reinterpret_cast<void**>(&inner)))) {
                PrintAccessibleTree(*inner, depth + 1);
                inner->Release();
            }
        } else if (child.vt == VT_I4) {
            Row item;
            item.className = L"Menu";
            item.visible = true;
            BSTR itemName = nullptr;
            if (SUCCEEDED(object.get_accName(child, &itemName))) {
                item.name = TakeBstr(itemName);
            }
            VARIANT role;
            VariantInit(&role);
            if (SUCCEEDED(object.get_accRole(child, &role)) && role.vt == VT_I4) {
                wchar_t buffer[128] = {};
                GetRoleTextW(static_cast<DWORD>(role.lVal), buffer, ARRAYSIZE(buffer));
                item.role = buffer;
            }
            PrintRow(item);
        }
        VariantClear(&child);
    }
}

// The menu bar through Active Accessibility. Wine's oleacc gives no menu
// object (and Wine's menus cannot be read from another process): there the
// menus are read inside the program by the frame tests.
void PrintMenuBar(HWND frame) {
    IAccessible* menuBar = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(frame, static_cast<DWORD>(OBJID_MENU),
                                             __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&menuBar))) &&
        menuBar != nullptr) {
        PrintAccessibleTree(*menuBar, 0);
        menuBar->Release();
    } else {
        fprintf(stderr, "no accessible menu bar\n");
    }
}

BOOL CALLBACK PrintEveryControl(HWND window, LPARAM) {
    PrintRow(Describe(window));
    return TRUE;
}

BOOL CALLBACK PrintControl(HWND window, LPARAM) {
    wchar_t className[256] = {};
    GetClassNameW(window, className, ARRAYSIZE(className));
    const bool statusBar = lstrcmpiW(className, kStatusBarClass) == 0;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR buttonType = style & BS_TYPEMASK;
    const bool radioButton = lstrcmpiW(className, L"Button") == 0 &&
                             (buttonType == BS_RADIOBUTTON || buttonType == BS_AUTORADIOBUTTON);
    const LONG_PTR extendedStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    const bool takesFocus =
        radioButton || ((style & WS_TABSTOP) != 0 && (extendedStyle & WS_EX_CONTROLPARENT) == 0);
    if (!statusBar && !takesFocus) {
        return TRUE;
    }
    PrintRow(Describe(window));
    if (lstrcmpiW(className, L"ListBox") == 0) {
        PrintListItems(window);
    }
    return TRUE;
}

// The title asked for, from the command line in its wide form.
std::wstring TitleAskedFor() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::wstring title = arguments != nullptr && count > 1 ? arguments[1] : kTitle;
    LocalFree(arguments);
    return title;
}

bool EverythingAskedFor() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const bool all = arguments != nullptr && count > 2 && lstrcmpW(arguments[2], L"--all") == 0;
    LocalFree(arguments);
    return all;
}

// Adds each control's class, text and visibility to the signature that
// `into` points to.
BOOL CALLBACK AddToSignature(HWND window, LPARAM into) {
    auto& signature = *reinterpret_cast<std::wstring*>(into);
    wchar_t text[512] = {};
    GetClassNameW(window, text, ARRAYSIZE(text));
    signature += text;
    GetWindowTextW(window, text, ARRAYSIZE(text));
    signature += L'\t';
    signature += text;
    signature += IsWindowVisible(window) ? L"\tv\n" : L"\th\n";
    return TRUE;
}

std::wstring SignatureOf(HWND frame) {
    std::wstring signature;
    EnumChildWindows(frame, AddToSignature, reinterpret_cast<LPARAM>(&signature));
    return signature;
}

// Waits, for at most ten seconds, until the window's controls read the same
// three times running, a tenth of a second apart: the frame is shown once
// its controls are made, and they may still be laid out and named.
void WaitUntilSettled(HWND frame) {
    std::wstring before = SignatureOf(frame);
    for (int attempt = 0, same = 0; attempt < 100 && same < 2; ++attempt) {
        Sleep(100);
        std::wstring now = SignatureOf(frame);
        same = now == before ? same + 1 : 0;
        before = std::move(now);
    }
}

// For a window that did not come: the titled windows that are there.
BOOL CALLBACK PrintVisibleTitle(HWND window, LPARAM) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, ARRAYSIZE(text));
    if (text[0] != L'\0') {
        wchar_t className[256] = {};
        GetClassNameW(window, className, ARRAYSIZE(className));
        fprintf(stderr, "  '%s' (%s, %s)\n", ToUtf8(text).c_str(), ToUtf8(className).c_str(),
                IsWindowVisible(window) ? "visible" : "hidden");
    }
    return TRUE;
}

}  // namespace

int main() {
    const std::wstring title = TitleAskedFor();
    // Lines end in \n alone, as on Linux, so that the tables read alike.
    _setmode(_fileno(stdout), _O_BINARY);
    // The frame exists, with its title, before its controls are made and it
    // is shown: wait for it to be visible, then for its controls to settle.
    HWND frame = nullptr;
    for (int attempt = 0; attempt < 300; ++attempt) {
        frame = FindWindowW(nullptr, title.c_str());
        if (frame != nullptr && IsWindowVisible(frame)) {
            break;
        }
        frame = nullptr;
        Sleep(100);
    }
    if (frame == nullptr) {
        fprintf(stderr, "no visible window titled '%s' within 30 s; the titled ones:\n",
                ToUtf8(title).c_str());
        EnumWindows(PrintVisibleTitle, 0);
        return 2;
    }
    WaitUntilSettled(frame);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (EverythingAskedFor()) {
        EnumChildWindows(frame, PrintEveryControl, 0);
        fflush(stdout);
        PrintMenuBar(frame);
    } else {
        EnumChildWindows(frame, PrintControl, 0);
    }
    fflush(stdout);
    CoUninitialize();
    return 0;
}
