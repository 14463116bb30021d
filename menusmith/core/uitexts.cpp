/*
 * Loads, for one language, every text id named in the two tables below from TextCatalog into
 * hashes keyed by the id without its "smith." prefix. Plain texts go into texts_. File filters are
 * split into description and pattern pairs once, at construction, into filters_. text and filter
 * then only look keys up; a key missing from the tables gives a warning and an empty answer, never
 * a failure. textKeys and filterKeys list the keys straight from the tables, without any instance
 * or catalog. Keys are compared exactly, with letter case.
 */
#include "uitexts.h"

#include "textcatalog.h"

#include <QDebug>
#include <QStringList>

#include <iterator>

namespace {

// The ids of the texts in translations/discmenu_<language>.ts, each the key
// after "smith.". A text that a language leaves untranslated is empty there.
// The Italian captions of the main window are its designed captions.
constexpr qsizetype idPrefix = 6; // "smith."
// QT_TRID_NOOP leaves each id as it is, so the array holds the plain ids, and marks them for Qt's
// lupdate tool, which gathers them into the translation files. Only the ids listed here are
// loaded, so a key asked of text that is not here gets an empty text and a warning. The fld
// entries hold the keys that fieldKey returns. The order matters only for textKeys, which lists
// the keys in this order; lookups go through a hash.
constexpr const char* textIds[] = {
    QT_TRID_NOOP("smith.Form2"),
    QT_TRID_NOOP("smith.Option1"),
    QT_TRID_NOOP("smith.Option2"),
    QT_TRID_NOOP("smith.Option3"),
    QT_TRID_NOOP("smith.Option4"),
    QT_TRID_NOOP("smith.Option5"),
    QT_TRID_NOOP("smith.Command13"),
    QT_TRID_NOOP("smith.Command25"),
    QT_TRID_NOOP("smith.Label28"),
    QT_TRID_NOOP("smith.Label15"),
    QT_TRID_NOOP("smith.Command2"),
    QT_TRID_NOOP("smith.Command1"),
    QT_TRID_NOOP("smith.Command10"),
    QT_TRID_NOOP("smith.Command3"),
    QT_TRID_NOOP("smith.Command22"),
    QT_TRID_NOOP("smith.Frame5"),
    QT_TRID_NOOP("smith.Label26"),
    QT_TRID_NOOP("smith.Frame22"),
    QT_TRID_NOOP("smith.Frame7"),
    QT_TRID_NOOP("smith.Frame9"),
    QT_TRID_NOOP("smith.Frame8"),
    QT_TRID_NOOP("smith.Frame23"),
    QT_TRID_NOOP("smith.txtLanguageAuto"),
    QT_TRID_NOOP("smith.txtLanguageIT"),
    QT_TRID_NOOP("smith.txtLanguageEN"),
    QT_TRID_NOOP("smith.Label27"),
    QT_TRID_NOOP("smith.Label25"),
    QT_TRID_NOOP("smith.Label4"),
    QT_TRID_NOOP("smith.Label5"),
    QT_TRID_NOOP("smith.Label12"),
    QT_TRID_NOOP("smith.Label13"),
    QT_TRID_NOOP("smith.Label14"),
    QT_TRID_NOOP("smith.Frame10"),
    QT_TRID_NOOP("smith.Command5"),
    QT_TRID_NOOP("smith.Command4"),
    QT_TRID_NOOP("smith.Command6"),
    QT_TRID_NOOP("smith.Command7"),
    QT_TRID_NOOP("smith.Command99"),
    QT_TRID_NOOP("smith.Frame13"),
    QT_TRID_NOOP("smith.Label17"),
    QT_TRID_NOOP("smith.Label18"),
    QT_TRID_NOOP("smith.Label19"),
    QT_TRID_NOOP("smith.Frame14"),
    QT_TRID_NOOP("smith.Label20"),
    QT_TRID_NOOP("smith.Label23"),
    QT_TRID_NOOP("smith.Label21"),
    QT_TRID_NOOP("smith.Label24"),
    QT_TRID_NOOP("smith.Label22"),
    QT_TRID_NOOP("smith.LabelInstallWindows"),
    QT_TRID_NOOP("smith.LabelInstallLinux"),
    QT_TRID_NOOP("smith.LabelExtraWindows"),
    QT_TRID_NOOP("smith.LabelExtraLinux"),
    QT_TRID_NOOP("smith.tipSystemCommand"),
    QT_TRID_NOOP("smith.Frame15"),
    QT_TRID_NOOP("smith.Label30"),
    QT_TRID_NOOP("smith.Check1"),
    QT_TRID_NOOP("smith.Label29"),
    QT_TRID_NOOP("smith.Command28"),
    QT_TRID_NOOP("smith.Command29"),
    QT_TRID_NOOP("smith.Command30"),
    QT_TRID_NOOP("smith.Command31"),
    QT_TRID_NOOP("smith.file"),
    QT_TRID_NOOP("smith.nuovo"),
    QT_TRID_NOOP("smith.load"),
    QT_TRID_NOOP("smith.save"),
    QT_TRID_NOOP("smith.testamenu2"),
    QT_TRID_NOOP("smith.esci"),
    QT_TRID_NOOP("smith.Progetto"),
    QT_TRID_NOOP("smith.file2"),
    QT_TRID_NOOP("smith.Configurazionetesto"),
    QT_TRID_NOOP("smith.icone"),
    QT_TRID_NOOP("smith.categorie"),
    QT_TRID_NOOP("smith.database"),
    QT_TRID_NOOP("smith.AspettoGrafico"),
    QT_TRID_NOOP("smith.Help"),
    QT_TRID_NOOP("smith.Readme"),
    QT_TRID_NOOP("smith.Aboutbox"),
    QT_TRID_NOOP("smith.Emailme"),
    QT_TRID_NOOP("smith.suggerimenti"),
    QT_TRID_NOOP("smith.WebPage"),
    QT_TRID_NOOP("smith.Aggiornamenti"),
    QT_TRID_NOOP("smith.CheckDisc"),
    QT_TRID_NOOP("smith.chkSeverity"),
    QT_TRID_NOOP("smith.chkApplication"),
    QT_TRID_NOOP("smith.chkField"),
    QT_TRID_NOOP("smith.chkReason"),
    QT_TRID_NOOP("smith.chkClose"),
    QT_TRID_NOOP("smith.chk-error"),
    QT_TRID_NOOP("smith.chk-warning"),
    QT_TRID_NOOP("smith.chk-info"),
    QT_TRID_NOOP("smith.fldTitle"),
    QT_TRID_NOOP("smith.fldWindowIcon"),
    QT_TRID_NOOP("smith.fldInstallPicture"),
    QT_TRID_NOOP("smith.fldInstallPressed"),
    QT_TRID_NOOP("smith.fldExtraPicture"),
    QT_TRID_NOOP("smith.fldExtraPressed"),
    QT_TRID_NOOP("smith.fldIntro"),
    QT_TRID_NOOP("smith.fldAbout"),
    QT_TRID_NOOP("smith.fldLanguage"),
    QT_TRID_NOOP("smith.fldCodePage"),
    QT_TRID_NOOP("smith.fldCategoriesOn"),
    QT_TRID_NOOP("smith.fldCategoryList"),
    QT_TRID_NOOP("smith.fldName"),
    QT_TRID_NOOP("smith.fldDescription"),
    QT_TRID_NOOP("smith.fldPicture"),
    QT_TRID_NOOP("smith.fldInstallCaption"),
    QT_TRID_NOOP("smith.fldInstallCommand"),
    QT_TRID_NOOP("smith.fldFolder"),
    QT_TRID_NOOP("smith.fldExtraCaption"),
    QT_TRID_NOOP("smith.fldExtraCommand"),
    QT_TRID_NOOP("smith.fldCategory"),
    QT_TRID_NOOP("smith.fldInstallCommandWindows"),
    QT_TRID_NOOP("smith.fldInstallCommandLinux"),
    QT_TRID_NOOP("smith.fldExtraCommandWindows"),
    QT_TRID_NOOP("smith.fldExtraCommandLinux"),
    QT_TRID_NOOP("smith.fldBackground"),
    QT_TRID_NOOP("smith.fldSplash"),
    QT_TRID_NOOP("smith.fldLine"),
    QT_TRID_NOOP("smith.txtCheckSaveFirst"),
    QT_TRID_NOOP("smith.PrepareDisc"),
    QT_TRID_NOOP("smith.pubSaveFirst"),
    QT_TRID_NOOP("smith.pubChooseTarget"),
    QT_TRID_NOOP("smith.pubNoConfig"),
    QT_TRID_NOOP("smith.pubTargetOverlaps"),
    QT_TRID_NOOP("smith.pubNoRuntime"),
    QT_TRID_NOOP("smith.pubNoWindowsRuntime"),
    QT_TRID_NOOP("smith.pubSystems"),
    QT_TRID_NOOP("smith.pubCopyingWindowsMenu"),
    QT_TRID_NOOP("smith.pubNoXorriso"),
    QT_TRID_NOOP("smith.pubIsoInside"),
    QT_TRID_NOOP("smith.pubCheckErrors"),
    QT_TRID_NOOP("smith.pubCannotMake"),
    QT_TRID_NOOP("smith.pubOtherConfig"),
    QT_TRID_NOOP("smith.pubForceHint"),
    QT_TRID_NOOP("smith.pubCopyFailed"),
    QT_TRID_NOOP("smith.pubCopyingProject"),
    QT_TRID_NOOP("smith.pubCopyingRuntime"),
    QT_TRID_NOOP("smith.pubWritingIso"),
    QT_TRID_NOOP("smith.pubKept"),
    QT_TRID_NOOP("smith.pubIsoFailed"),
    QT_TRID_NOOP("smith.pubDone"),
    QT_TRID_NOOP("smith.pubStopped"),
    QT_TRID_NOOP("smith.pubStop"),
    QT_TRID_NOOP("smith.txtAttention"),
    QT_TRID_NOOP("smith.txtOpenOrCreate"),
    QT_TRID_NOOP("smith.txtSelectConfig"),
    QT_TRID_NOOP("smith.txtOverwrite"),
    QT_TRID_NOOP("smith.txtOverwriteTitle"),
    QT_TRID_NOOP("smith.txtConfigExists"),
    QT_TRID_NOOP("smith.txtResetConfig"),
    QT_TRID_NOOP("smith.txtUnsavedExit"),
    QT_TRID_NOOP("smith.txtOpenConfig"),
    QT_TRID_NOOP("smith.txtSaveConfig"),
    QT_TRID_NOOP("smith.txtSelectExecute"),
    QT_TRID_NOOP("smith.txtExtraExecute"),
    QT_TRID_NOOP("smith.txtSelectZip"),
    QT_TRID_NOOP("smith.txtSelectImage"),
    QT_TRID_NOOP("smith.txtSelectIcon"),
    QT_TRID_NOOP("smith.tipPicture"),
    QT_TRID_NOOP("smith.tipZip"),
    QT_TRID_NOOP("smith.tipInternet"),
    QT_TRID_NOOP("smith.tipProgram"),
    QT_TRID_NOOP("smith.tipAnyFile"),
    QT_TRID_NOOP("smith.txtCancelCaps"),
    QT_TRID_NOOP("smith.txtInternetHint"),
    QT_TRID_NOOP("smith.txtWebAddress"),
    QT_TRID_NOOP("smith.txtFtp"),
    QT_TRID_NOOP("smith.txtEmail"),
    QT_TRID_NOOP("smith.txtCancel"),
    QT_TRID_NOOP("smith.txtDesignerHint"),
    QT_TRID_NOOP("smith.txtRestoreQuestion"),
    QT_TRID_NOOP("smith.txtAttention2"),
    QT_TRID_NOOP("smith.txtRestoreTitle"),
    QT_TRID_NOOP("smith.txtPushButton1"),
    QT_TRID_NOOP("smith.txtPushButton2"),
    QT_TRID_NOOP("smith.txtPushButton3"),
    QT_TRID_NOOP("smith.txtTextBox"),
    QT_TRID_NOOP("smith.txtDefaultImage"),
    QT_TRID_NOOP("smith.txtList"),
    QT_TRID_NOOP("smith.txtLogoImage"),
    QT_TRID_NOOP("smith.txtMainWindow"),
    QT_TRID_NOOP("smith.txtNone"),
    QT_TRID_NOOP("smith.txtUp"),
    QT_TRID_NOOP("smith.txtDown"),
    QT_TRID_NOOP("smith.txtGridSize"),
    QT_TRID_NOOP("smith.txtObjectSelected"),
    QT_TRID_NOOP("smith.txtSizePosition"),
    QT_TRID_NOOP("smith.txtOk"),
    QT_TRID_NOOP("smith.txtBackgroundImage"),
    QT_TRID_NOOP("smith.txtFontColor"),
    QT_TRID_NOOP("smith.txtBackColor"),
    QT_TRID_NOOP("smith.txtBackgroundColors"),
    QT_TRID_NOOP("smith.txtSelectBackground"),
    QT_TRID_NOOP("smith.txtReadFailed"),
    QT_TRID_NOOP("smith.txtWriteFailed"),
    QT_TRID_NOOP("smith.txtCreateFailed"),
    QT_TRID_NOOP("smith.txtMenuMissing"),
    QT_TRID_NOOP("smith.txtMenuNotStarted"),
    QT_TRID_NOOP("smith.txtNotConfig"),
    QT_TRID_NOOP("smith.txtProblemNotFound"),
    QT_TRID_NOOP("smith.txtProblemFolderNotFound"),
    QT_TRID_NOOP("smith.txtProblemIsFolder"),
    QT_TRID_NOOP("smith.txtProblemReadDenied"),
    QT_TRID_NOOP("smith.txtProblemWriteDenied"),
    QT_TRID_NOOP("smith.txtProblemFolderWriteDenied"),
    QT_TRID_NOOP("smith.txtProblemDiskFull"),
    QT_TRID_NOOP("smith.txtProblemReadFailed"),
    QT_TRID_NOOP("smith.txtProblemWriteFailed"),
    QT_TRID_NOOP("smith.txtFieldGeneral"),
    QT_TRID_NOOP("smith.txtFieldApp"),
    QT_TRID_NOOP("smith.txtFieldLayout"),
    QT_TRID_NOOP("smith.txtValueUnencodable"),
    QT_TRID_NOOP("smith.txtAskUtf8"),
    QT_TRID_NOOP("smith.txtValueLineBreak"),
    QT_TRID_NOOP("smith.tipMoveUp"),
    QT_TRID_NOOP("smith.tipMoveDown"),
    QT_TRID_NOOP("smith.impTitle"),
    QT_TRID_NOOP("smith.impAsk"),
    QT_TRID_NOOP("smith.impBadFolder"),
    QT_TRID_NOOP("smith.impReplace"),
    QT_TRID_NOOP("smith.impFolderFailed"),
    QT_TRID_NOOP("smith.impCopyFailed"),
    QT_TRID_NOOP("smith.Modifica"),
    QT_TRID_NOOP("smith.mnuUndo"),
    QT_TRID_NOOP("smith.mnuUndoStep"),
    QT_TRID_NOOP("smith.mnuRedo"),
    QT_TRID_NOOP("smith.mnuRedoStep"),
    QT_TRID_NOOP("smith.hisSetting"),
    QT_TRID_NOOP("smith.hisLayout"),
    QT_TRID_NOOP("smith.hisAddRecord"),
    QT_TRID_NOOP("smith.hisChangeRecord"),
    QT_TRID_NOOP("smith.hisDeleteRecord"),
    QT_TRID_NOOP("smith.hisMoveRecord"),
    QT_TRID_NOOP("smith.hisAddCategory"),
    QT_TRID_NOOP("smith.hisRenameCategory"),
    QT_TRID_NOOP("smith.hisRemoveCategory"),
    QT_TRID_NOOP("smith.hisMoveCategory"),
    QT_TRID_NOOP("smith.stsRecordDeleted"),
    QT_TRID_NOOP("smith.stsCategoryRemoved"),
    QT_TRID_NOOP("smith.stsSaved"),
    QT_TRID_NOOP("smith.txtSaveChanges"),
    QT_TRID_NOOP("smith.txtTestSaveFirst"),
    QT_TRID_NOOP("smith.txtNewFileLine"),
    QT_TRID_NOOP("smith.saveAs"),
    QT_TRID_NOOP("smith.mnuRecent"),
    QT_TRID_NOOP("smith.txtSaveAsTitle"),
    QT_TRID_NOOP("smith.txtSaveAsCopy"),
    QT_TRID_NOOP("smith.txtSaveAsReplace"),
    QT_TRID_NOOP("smith.Label31"),
    QT_TRID_NOOP("smith.LogoPicker"),
    QT_TRID_NOOP("smith.txtSelectLogo"),
    QT_TRID_NOOP("smith.txtLogoReplace"),
    QT_TRID_NOOP("smith.txtLogoUnreadable"),
    QT_TRID_NOOP("smith.txtLogoFailed"),
    QT_TRID_NOOP("smith.pckPicture"),
    QT_TRID_NOOP("smith.pckProgram"),
    QT_TRID_NOOP("smith.pckZip"),
    QT_TRID_NOOP("smith.pckDocument"),
    QT_TRID_NOOP("smith.pckInternet"),
    QT_TRID_NOOP("smith.RenameCategory"),
    QT_TRID_NOOP("smith.txtRenameCategory"),
    QT_TRID_NOOP("smith.Form4"),
    QT_TRID_NOOP("smith.mnuImportFolder"),
    QT_TRID_NOOP("smith.txtImportFolder"),
    QT_TRID_NOOP("smith.frmImportFolder"),
    QT_TRID_NOOP("smith.impListHint"),
    QT_TRID_NOOP("smith.impColumnName"),
    QT_TRID_NOOP("smith.impColumnCategory"),
    QT_TRID_NOOP("smith.impColumnFile"),
    QT_TRID_NOOP("smith.impTickAll"),
    QT_TRID_NOOP("smith.impTickNone"),
    QT_TRID_NOOP("smith.impCancel"),
    QT_TRID_NOOP("smith.impNothingFound"),
    QT_TRID_NOOP("smith.impAskMany"),
    QT_TRID_NOOP("smith.hisImportRecords"),
    QT_TRID_NOOP("smith.hisSortRecords"),
    QT_TRID_NOOP("smith.tipRecordFilter"),
    QT_TRID_NOOP("smith.CommandSortRecords"),
};

// Each filter's text is "description|pattern|description|pattern...".
constexpr const char* filterIds[] = {
    QT_TRID_NOOP("smith.filterAnyFile"),    QT_TRID_NOOP("smith.filterProgram"),
    QT_TRID_NOOP("smith.filterZip"),        QT_TRID_NOOP("smith.filterImage"),
    QT_TRID_NOOP("smith.filterIcon"),       QT_TRID_NOOP("smith.filterBackground"),
    QT_TRID_NOOP("smith.filterOpenConfig"), QT_TRID_NOOP("smith.filterSaveConfig"),
};

// Skips the prefix by pointer arithmetic, so every id in both tables must start with "smith."; all
// of the ids shown do. "smith.fldTitle" gives "fldTitle". The ids are plain ASCII, so reading them
// as Latin-1 keeps them unchanged.
QString keyOf(const char* id) {
    return QString::fromLatin1(id + idPrefix);
}

const QString& emptyText() {
    // text returns a reference, so a missing key needs an empty string that outlives the call; a
    // local or a temporary would leave the caller a dangling reference.
    static const QString empty;
    return empty;
}

} // namespace

QList<Prompts::FileFilter> filtersFromPairs(QStringView pairs) {
    QList<Prompts::FileFilter> filters;
    // Parts are paired two by two from the start, and a last part without a partner is dropped.
    // "Programs|*.exe|All files|*.*" gives two filters, while "Programs|*.exe|All files" gives
    // one. An empty text splits into one empty part and gives no filter at all.
    const auto parts = pairs.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append({parts[i].toString(), parts[i + 1].toString()});
    return filters;
}

UiTexts::UiTexts(QStringView language) {
    const TextCatalog& catalog = TextCatalog::forLanguage(language);
    // The language kept is the one the catalog reports, not the one asked for.
    language_ = catalog.language();
    texts_.reserve(qsizetype(std::size(textIds)));
    for (const char* id : textIds)
        texts_.insert(keyOf(id), catalog.text(id));
    for (const char* id : filterIds)
        filters_.insert(keyOf(id), filtersFromPairs(catalog.text(id)));
}

const QString& UiTexts::text(QStringView key) const {
    // The hash is keyed by QString, so the view is copied into one for the lookup.
    const auto found = texts_.constFind(key.toString());
    if (found == texts_.constEnd()) {
        // The warning names the key, which helps spot an id missing from textIds; the caller still
        // gets a usable empty text.
        qWarning() << "UiTexts: no text for" << key;
        return emptyText();
    }
    return *found;
}

QList<Prompts::FileFilter> UiTexts::filter(QStringView key) const {
    const auto found = filters_.constFind(key.toString());
    if (found == filters_.constEnd()) {
        qWarning() << "UiTexts: no filter for" << key;
        // A missing filter gives an empty list, so a dialog shown with it offers no file types of
        // its own.
        return {};
    }
    return *found;
}

// Static: the keys come from the table alone, in its order, whatever language any instance has
// loaded.
QStringList UiTexts::textKeys() {
    QStringList keys;
    for (const char* id : textIds)
        keys.append(keyOf(id));
    return keys;
}

// Static as well, in the order of filterIds, each key without its prefix.
QStringList UiTexts::filterKeys() {
    QStringList keys;
    for (const char* id : filterIds)
        keys.append(keyOf(id));
    return keys;
}
