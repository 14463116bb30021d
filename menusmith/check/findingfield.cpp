#include "findingfield.h"

#include <designertexts.h>
#include <uitexts.h>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

using Holder = FieldDescription::Holder;

struct TagField {
    QStringView key; // the words' key in the editor's texts
    Holder holder;
};

TagField tagField(ConfigTag tag) {
    switch (tag) {
    case ConfigTag::Title:
        return {u"fldTitle", Holder::TextPanel};
    case ConfigTag::WindowIcon:
        return {u"fldWindowIcon", Holder::IconsPanel};
    case ConfigTag::InstallButtonPicture:
        return {u"fldInstallPicture", Holder::IconsPanel};
    case ConfigTag::InstallButtonPressedPicture:
        return {u"fldInstallPressed", Holder::IconsPanel};
    case ConfigTag::ExtraButtonPicture:
        return {u"fldExtraPicture", Holder::IconsPanel};
    case ConfigTag::ExtraButtonPressedPicture:
        return {u"fldExtraPressed", Holder::IconsPanel};
    case ConfigTag::IntroText:
        return {u"fldIntro", Holder::TextPanel};
    case ConfigTag::AboutText:
        return {u"fldAbout", Holder::TextPanel};
    case ConfigTag::Language:
        return {u"fldLanguage", Holder::TextPanel};
    case ConfigTag::CodePage:
        return {u"fldCodePage", Holder::File};
    case ConfigTag::CategoriesEnabled:
        return {u"fldCategoriesOn", Holder::CategoriesPanel};
    case ConfigTag::Category:
        return {u"fldCategoryList", Holder::CategoriesPanel};
    case ConfigTag::AppName:
        return {u"fldName", Holder::Record};
    case ConfigTag::AppDescription:
        return {u"fldDescription", Holder::Record};
    case ConfigTag::AppPicture:
        return {u"fldPicture", Holder::Record};
    case ConfigTag::AppInstallCaption:
        return {u"fldInstallCaption", Holder::Record};
    case ConfigTag::AppInstallCommand:
        return {u"fldInstallCommand", Holder::Record};
    case ConfigTag::AppFolder:
        return {u"fldFolder", Holder::Record};
    case ConfigTag::AppExtraCaption:
        return {u"fldExtraCaption", Holder::Record};
    case ConfigTag::AppExtraCommand:
        return {u"fldExtraCommand", Holder::Record};
    case ConfigTag::AppCategory:
        return {u"fldCategory", Holder::Record};
    case ConfigTag::AppInstallCommandWindows:
        return {u"fldInstallCommandWindows", Holder::Record};
    case ConfigTag::AppInstallCommandLinux:
        return {u"fldInstallCommandLinux", Holder::Record};
    case ConfigTag::AppExtraCommandWindows:
        return {u"fldExtraCommandWindows", Holder::Record};
    case ConfigTag::AppExtraCommandLinux:
        return {u"fldExtraCommandLinux", Holder::Record};
    }
    return {};
}

// The designer's name of a layout object, as the modificator shows it when picked.
FieldDescription layoutField(const UiTexts& texts, LayoutObjectId object) {
    const QStringView key =
        object == LayoutObjectId::Background ? u"fldBackground" : displayNameKey(object);
    return {texts.text(key), Holder::Designer};
}

QStringView fixedPictureKey(FixedPicture picture) {
    constexpr QStringView keys[] = {u"txtLogoImage", u"txtDefaultImage", u"fldSplash"};
    static_assert(std::size(keys) == std::size(allFixedPictures));
    return keys[int(picture)];
}

} // namespace

FieldDescription describeField(const UiTexts& texts, const FindingField& field) {
    switch (field.kind()) {
    case FindingField::Kind::None:
        break;
    case FindingField::Kind::Setting: {
        const TagField known = tagField(field.tag());
        return {texts.text(known.key), known.holder};
    }
    case FindingField::Kind::LayoutLine:
    case FindingField::Kind::Control:
        return layoutField(texts, field.object());
    case FindingField::Kind::Line:
        return {texts.text(u"fldLine").arg(field.lineNumber()), Holder::File};
    case FindingField::Kind::FixedPicture:
        return {texts.text(fixedPictureKey(field.picture())), Holder::File};
    }
    return {};
}
