/*
 * Maps each record-editor picker to the file dialog it opens and to the edit fields it fills once
 * a file is chosen. allRecordPickers lists every picker, pickerDialog gives the button, title key,
 * filter key and import kind for one of them, and pickedFields turns a chosen file into pairs of
 * field control name and value. The functions keep no state and can be called in any order.
 */
#include "recordpickers.h"

#include <programcommand.h>

using namespace Qt::StringLiterals;

namespace {

// The stored path without its file name: "setup\" or "" for the project folder.
QString folderOf(const QString& storedPath, const QString& fileName) {
    if (!storedPath.endsWith(fileName))
        return {};
    return storedPath.left(storedPath.size() - fileName.size());
}

} // namespace

// Both switches handle every enumerator and return from each case, so the empty value at the end
// is reached only for a value outside the enumeration.
RecordPickerDialog pickerDialog(RecordPicker picker) {
    switch (picker) {
    case RecordPicker::Picture:
        return {u"Command12"_s, u"txtSelectImage"_s, u"filterImage"_s, ImportKind::Picture};
    case RecordPicker::InstallProgram:
        return {u"Command11"_s, u"txtSelectExecute"_s, u"filterProgram"_s, ImportKind::Program};
    case RecordPicker::InstallZip:
        return {u"Command23"_s, u"txtSelectZip"_s, u"filterZip"_s, ImportKind::Archive};
    case RecordPicker::InstallDocument:
        return {u"Command26"_s, u"txtSelectExecute"_s, u"filterAnyFile"_s, ImportKind::Document};
    case RecordPicker::ExtraProgram:
        return {u"Command14"_s, u"txtExtraExecute"_s, u"filterProgram"_s, ImportKind::Program};
    case RecordPicker::ExtraZip:
        return {u"Command24"_s, u"txtSelectZip"_s, u"filterZip"_s, ImportKind::Archive};
    case RecordPicker::ExtraDocument:
        return {u"Command27"_s, u"txtExtraExecute"_s, u"filterAnyFile"_s, ImportKind::Document};
    }
    return {};
}

QList<RecordPicker> allRecordPickers() {
    return {RecordPicker::Picture,         RecordPicker::InstallProgram, RecordPicker::InstallZip,
            RecordPicker::InstallDocument, RecordPicker::ExtraProgram,   RecordPicker::ExtraZip,
            RecordPicker::ExtraDocument};
}

QList<PickedField> pickedFields(RecordPicker picker, const QString& storedPath,
                                const QString& fileName) {
    // The folder is worked out once up front, because all three install pickers write it to Text14
    // beside their command in Text13.
    const QString folder = folderOf(storedPath, fileName);
    switch (picker) {
    case RecordPicker::Picture:
        return {{u"Text11"_s, storedPath}};
    case RecordPicker::InstallProgram:
        return {{u"Text13"_s, ProgramCommand::commandWord(fileName)}, {u"Text14"_s, folder}};
    case RecordPicker::InstallZip:
        // The menu's install button expects one blank after this prefix.
        return {{u"Text13"_s, u"[UNZIP] "_s + fileName}, {u"Text14"_s, folder}};
    case RecordPicker::InstallDocument:
        return {{u"Text13"_s, u"[ASS]"_s + fileName}, {u"Text14"_s, folder}};
    case RecordPicker::ExtraProgram:
        return {{u"Text16"_s, ProgramCommand::commandWord(storedPath)}};
    case RecordPicker::ExtraZip:
        return {{u"Text16"_s, u"[UNZIP]"_s + storedPath}};
    case RecordPicker::ExtraDocument:
        return {{u"Text16"_s, u"[ASS]"_s + storedPath}};
    }
    return {};
}
