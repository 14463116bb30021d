/*
 * Turns the field of a check finding into words for the author and names the part of the editor
 * that holds it. The text key is chosen by the kind of field.
 */
#include "findingfield.h"

#include <designertexts.h>
#include <fieldkeys.h>
#include <uitexts.h>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

using Holder = FieldDescription::Holder;

// The part of the editor where the author changes the field of tag.
Holder holderOf(ConfigTag tag) {
    // Any tag not listed here is edited in the record.
    switch (tag) {
    case ConfigTag::Title:
    case ConfigTag::IntroText:
    case ConfigTag::AboutText:
    case ConfigTag::Language:
        return Holder::TextPanel;
    case ConfigTag::WindowIcon:
    case ConfigTag::InstallButtonPicture:
    case ConfigTag::InstallButtonPressedPicture:
    case ConfigTag::ExtraButtonPicture:
    case ConfigTag::ExtraButtonPressedPicture:
        return Holder::IconsPanel;
    case ConfigTag::CodePage:
        return Holder::File;
    case ConfigTag::CategoriesEnabled:
    case ConfigTag::Category:
        return Holder::CategoriesPanel;
    default:
        return Holder::Record;
    }
}

// The designer's name of a layout object, as the modificator shows it when picked.
FieldDescription layoutField(const UiTexts& texts, LayoutObjectId object) {
    // The background has its own key; every other object uses its display-name key.
    const QStringView key =
        object == LayoutObjectId::Background ? u"fldBackground" : displayNameKey(object);
    return {texts.text(key), Holder::Designer};
}

QStringView fixedPictureKey(FixedPicture picture) {
    constexpr QStringView keys[] = {u"txtLogoImage", u"txtDefaultImage", u"fldSplash"};
    static_assert(std::size(keys) == std::size(allFixedPictures));
    // The array is indexed by the enum value, so its order must match FixedPicture's; the
    // static_assert checks only the count.
    return keys[int(picture)];
}

} // namespace

FieldDescription describeField(const UiTexts& texts, const FindingField& field) {
    switch (field.kind()) {
    case FindingField::Kind::None:
        break;
    case FindingField::Kind::Setting: {
        return {texts.text(fieldKey(field.tag())), holderOf(field.tag())};
    }
    case FindingField::Kind::LayoutLine:
    case FindingField::Kind::Control:
        return layoutField(texts, field.object());
    case FindingField::Kind::Line:
        // The line number fills the lowest-numbered placeholder of the fldLine text.
        return {texts.text(u"fldLine").arg(field.lineNumber()), Holder::File};
    case FindingField::Kind::FixedPicture:
        return {texts.text(fixedPictureKey(field.picture())), Holder::File};
    }
    // A field of kind None gets an empty description.
    return {};
}
