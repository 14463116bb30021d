/*
 * Supplies the designer's texts: the uiTexts key that names a picked object, the object that a
 * selectedObject name points to, the background picker's fixed title and file types, and the
 * modificator's captions and notes in the editor's language. Captions and notes are read from the
 * catalog that TextCatalog::forLanguage returns. Notes are built once per catalog language and
 * never removed, so a returned reference stays valid.
 */
#include "designertexts.h"

#include "textcatalog.h"

#include <QMutex>
#include <QMutexLocker>

#include <map>

using namespace Qt::StringLiterals;

QStringView displayNameKey(LayoutObjectId object) {
    // Window and Background have no key of their own and fall through to the main window's key, as
    // does any value not listed here.
    switch (object) {
    case LayoutObjectId::InstallButton:
        return u"txtPushButton1";
    case LayoutObjectId::ExploreButton:
        return u"txtPushButton2";
    case LayoutObjectId::ExtraButton:
        return u"txtPushButton3";
    case LayoutObjectId::TextPanel:
        return u"txtTextBox";
    case LayoutObjectId::AppPicture:
        return u"txtDefaultImage";
    case LayoutObjectId::AppList:
        return u"txtList";
    case LayoutObjectId::Logo:
        return u"txtLogoImage";
    case LayoutObjectId::Window:
    case LayoutObjectId::Background:
        break;
    }
    return u"txtMainWindow";
}

std::optional<LayoutObjectId> objectNamed(QStringView objectName) {
    // An empty name returns nothing before the scan, so an object with an empty objectName can
    // never match.
    if (objectName.isEmpty())
        return std::nullopt;
    for (const LayoutObject& object : layoutObjects) {
        // Background is never returned even if its name matches; the first other object in
        // layoutObjects with that name wins.
        if (object.id != LayoutObjectId::Background && object.objectName == objectName)
            return object.id;
    }
    return std::nullopt;
}

QString backgroundDialogTitle() {
    return u"Scegli un'immagine per il background"_s;
}

QList<Prompts::FileFilter> backgroundFilters() {
    return {
        {u"Bitmaps (*.bmp)"_s, u"*.bmp"_s},
        {u"GIF (*.gif)"_s, u"*.gif"_s},
        {u"Jpeg (*.jpg)"_s, u"*.jpg"_s},
        {u"Metafiles (*.wmf,*.emf)"_s, u"*.wmf;*.emf"_s},
        {u"Icons (*.ico,*.cur)"_s, u"*.ico;*.cur"_s},
        {u"Tutti i file (*.*)"_s, u"*.*"_s},
    };
}

QList<ModificatorCaption> modificatorCaptions(QStringView editorLanguage) {
    // Each pair holds the control's object name and the catalog id of its text; the returned list
    // keeps this order.
    static constexpr std::pair<const char*, const char*> kIds[] = {
        {"Form3", QT_TRID_NOOP("modificator.Form3")},
        {"Frame1", QT_TRID_NOOP("modificator.Frame1")},
        {"Label1", QT_TRID_NOOP("modificator.Label1")},
        {"Label6", QT_TRID_NOOP("modificator.Label6")},
        {"Label4", QT_TRID_NOOP("modificator.Label4")},
        {"Command1", QT_TRID_NOOP("modificator.Command1")},
        {"Command2", QT_TRID_NOOP("modificator.Command2")},
        {"Command3", QT_TRID_NOOP("modificator.Command3")},
        {"Command4", QT_TRID_NOOP("modificator.Command4")},
        {"Label2", QT_TRID_NOOP("modificator.Label2")},
        {"Command5", QT_TRID_NOOP("modificator.Command5")},
        {"Label5", QT_TRID_NOOP("modificator.Label5")},
        {"Command6", QT_TRID_NOOP("modificator.Command6")},
        {"Label3", QT_TRID_NOOP("modificator.Label3")},
        {"Command7", QT_TRID_NOOP("modificator.Command7")},
        {"Command8", QT_TRID_NOOP("modificator.Command8")},
        {"Label8", QT_TRID_NOOP("modificator.Label8")},
        {"Text3", QT_TRID_NOOP("modificator.Text3")},
        {"Frame2", QT_TRID_NOOP("modificator.Frame2")},
        {"Command11", QT_TRID_NOOP("modificator.Command11")},
        {"Command12", QT_TRID_NOOP("modificator.Command12")},
        {"Label7", QT_TRID_NOOP("modificator.Label7")},
        {"Command9", QT_TRID_NOOP("modificator.Command9")},
    };
    const TextCatalog& catalog = TextCatalog::forLanguage(editorLanguage);
    QList<ModificatorCaption> captions;
    for (const auto& [control, id] : kIds)
        captions.append({QString::fromLatin1(control), catalog.text(id)});
    return captions;
}

const DesignerNotes& designerNotes(QStringView editorLanguage) {
    // One set per language, kept: callers hold on to it.
    static QMutex mutex;
    static std::map<QString, DesignerNotes> sets;
    const TextCatalog& catalog = TextCatalog::forLanguage(editorLanguage);
    // The lock guards only the map; the catalog lookup above runs without it.
    const QMutexLocker lock(&mutex);
    // The key is the catalog's language rather than the requested one, so requests that resolve to
    // the same catalog share one set.
    auto found = sets.find(catalog.language());
    if (found == sets.end()) {
        const DesignerNotes notes{catalog.text(QT_TRID_NOOP("designer.gridNotANumber")),
                                  catalog.text(QT_TRID_NOOP("designer.valuesClamped")),
                                  catalog.text(QT_TRID_NOOP("designer.pictureNotLoaded"))};
        // Inserting into a std::map leaves references to earlier entries valid, which callers
        // holding older sets depend on.
        found = sets.emplace(catalog.language(), notes).first;
    }
    return found->second;
}
