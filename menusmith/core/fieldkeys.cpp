/*
 * Maps each configuration tag to the key under which the editor's texts hold the name of that
 * tag's field. Every key returned here appears, with the "smith." prefix, among the ids that
 * UiTexts loads, so a lookup through UiTexts::text finds words rather than a warning. The keys
 * fldBackground, fldSplash and fldLine are loaded there but no tag maps to them here.
 */
#include "fieldkeys.h"

QStringView fieldKey(ConfigTag tag) {
    switch (tag) {
    case ConfigTag::Title:
        return u"fldTitle";
    case ConfigTag::WindowIcon:
        return u"fldWindowIcon";
    case ConfigTag::InstallButtonPicture:
        return u"fldInstallPicture";
    case ConfigTag::InstallButtonPressedPicture:
        return u"fldInstallPressed";
    case ConfigTag::ExtraButtonPicture:
        return u"fldExtraPicture";
    case ConfigTag::ExtraButtonPressedPicture:
        return u"fldExtraPressed";
    case ConfigTag::IntroText:
        return u"fldIntro";
    case ConfigTag::AboutText:
        return u"fldAbout";
    case ConfigTag::Language:
        return u"fldLanguage";
    case ConfigTag::CodePage:
        return u"fldCodePage";
    case ConfigTag::CategoriesEnabled:
        return u"fldCategoriesOn";
    case ConfigTag::Category:
        return u"fldCategoryList";
    case ConfigTag::AppName:
        return u"fldName";
    case ConfigTag::AppDescription:
        return u"fldDescription";
    case ConfigTag::AppPicture:
        return u"fldPicture";
    case ConfigTag::AppInstallCaption:
        return u"fldInstallCaption";
    case ConfigTag::AppInstallCommand:
        return u"fldInstallCommand";
    case ConfigTag::AppFolder:
        return u"fldFolder";
    case ConfigTag::AppExtraCaption:
        return u"fldExtraCaption";
    case ConfigTag::AppExtraCommand:
        return u"fldExtraCommand";
    case ConfigTag::AppCategory:
        return u"fldCategory";
    case ConfigTag::AppInstallCommandWindows:
        return u"fldInstallCommandWindows";
    case ConfigTag::AppInstallCommandLinux:
        return u"fldInstallCommandLinux";
    case ConfigTag::AppExtraCommandWindows:
        return u"fldExtraCommandWindows";
    case ConfigTag::AppExtraCommandLinux:
        return u"fldExtraCommandLinux";
    }
    // A tag with no case above ends here with an empty view. The views from the cases point at
    // string literals, which live as long as the program, so a caller may keep them.
    return {};
}
