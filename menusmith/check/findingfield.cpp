#include "findingfield.h"

#include <configtags.h>
#include <designertexts.h>
#include <uitexts.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using Holder = FindingField::Holder;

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
    }
    return {};
}

// The designer's name of a layout object, as the modificator shows it when picked.
FindingField layoutField(const UiTexts& texts, LayoutObjectId object) {
    const QStringView key =
        object == LayoutObjectId::Background ? u"fldBackground" : displayNameKey(object);
    return {texts.text(key), Holder::Designer};
}

std::optional<FindingField> tagOrControl(const UiTexts& texts, const QString& field) {
    const QByteArray six = field.toLatin1();
    if (six.size() == 6) {
        if (const std::optional<RecognisedTag> tag = recogniseTag(six.constData())) {
            if (tag->isLayout)
                return layoutField(texts, tag->layout.object);
            const TagField known = tagField(tag->config);
            return FindingField{texts.text(known.key), known.holder};
        }
    }
    for (const LayoutObject& object : layoutObjects) {
        if (object.controlName == field)
            return layoutField(texts, object.id);
    }
    return std::nullopt;
}

} // namespace

FindingField findingField(const UiTexts& texts, const QString& field) {
    if (const std::optional<FindingField> known = tagOrControl(texts, field))
        return *known;
    static const QRegularExpression line(u"^line (\\d+)$"_s);
    if (const QRegularExpressionMatch match = line.match(field); match.hasMatch())
        return {texts.text(u"fldLine").arg(match.captured(1)), Holder::File};
    // The pictures the menu takes by their fixed names.
    if (field == u"logo.bmp")
        return {texts.text(u"txtLogoImage"), Holder::File};
    if (field == u"default.bmp")
        return {texts.text(u"txtDefaultImage"), Holder::File};
    if (field == u"splash.bmp")
        return {texts.text(u"fldSplash"), Holder::File};
    return {field, Holder::File};
}
