// The ANSI code page that Windows gives a user of each language.
#include <gtest/gtest.h>

#include "text/AnsiCodePage.h"

namespace {

// Each name is a POSIX locale: language and region, with an optional charset and modifier. The
// charset does not sway these results: pl_PL.UTF-8 and cs_CZ both give 1250. Region and modifier
// can decide: zh_SG gives 936 but zh_HK 950, and sr_RS gives 1251 but sr_RS@latin 1250. Names
// without a language, such as C or the empty one, give 1252.
TEST(AnsiCodePage, OfALocaleIsWindowsDefaultForItsLanguage) {
    const struct {
        const char* locale;
        int codePage;
    } cases[] = {
        {"", 1252},
        {"C", 1252},
        {"POSIX", 1252},
        {"C.UTF-8", 1252},
        {"de_DE.UTF-8", 1252},
        {"en_GB", 1252},
        {"pt_BR.UTF-8", 1252},
        {"pl_PL.UTF-8", 1250},
        {"cs_CZ", 1250},
        {"hu_HU.UTF-8", 1250},
        {"sr_RS@latin", 1250},
        {"ru_RU.UTF-8", 1251},
        {"uk_UA", 1251},
        {"bg_BG.UTF-8", 1251},
        {"sr_RS", 1251},
        {"el_GR.UTF-8", 1253},
        {"tr_TR", 1254},
        {"he_IL.UTF-8", 1255},
        {"ar_EG", 1256},
        {"fa_IR", 1256},
        {"lt_LT.UTF-8", 1257},
        {"lv_LV", 1257},
        {"et_EE", 1257},
        {"vi_VN", 1258},
        {"th_TH.UTF-8", 874},
        {"ja_JP.UTF-8", 932},
        {"zh_CN.UTF-8", 936},
        {"zh_SG", 936},
        {"zh_TW.UTF-8", 950},
        {"zh_HK", 950},
        {"ko_KR.UTF-8", 949},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnsiCodePage::OfLocale(c.locale), c.codePage) << c.locale;
    }
}

}  // namespace
