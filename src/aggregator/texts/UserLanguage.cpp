#include "UserLanguage.h"

#include <wx/translation.h>

#include "folders/PlatformPaths.h"

namespace {

// The Windows executable carries its catalogs as resources; on Linux they
// lie where Debian puts catalogs, or beside a program run from its build
// folder, in locale/.
void LoadCatalogsFor(const wxString& code) {
    // The toolkit owns the translations it is given, and their loader.
    auto* translations = new wxTranslations();
#ifdef __WINDOWS__
    translations->SetLoader(new wxResourceTranslationsLoader());
#else
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(PlatformPaths::ExecutableFolder() +
                                                         PlatformPaths::Separator() + "locale");
#endif
    if (!code.empty()) {
        translations->SetLanguage(code);
    }
    wxTranslations::Set(translations);
    translations->AddStdCatalog();
    translations->AddCatalog("tovrisk", wxLANGUAGE_ENGLISH_US);
}

}  // namespace

void UseTheSystemsLanguage() {
    LoadCatalogsFor(wxString());
}

void UseLanguage(const wxString& code) {
    LoadCatalogsFor(code);
}
