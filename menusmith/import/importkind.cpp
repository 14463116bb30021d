/*
 * Picks a record kind for a file by trying in order: a program by name and first bytes, then an
 * archive by the zip picker's first filter patterns, else a document. It never answers Picture.
 */
#include "importkind.h"

#include <filedialogfilter.h>
#include <programstart.h>
#include <uitexts.h>

#include <QFileInfo>

ImportKind recordKindOf(const QString& path, const UiTexts& texts) {
    if (programKind(QFileInfo(path).fileName(), ProgramFile::inspect(path).head) !=
        ProgramKind::Other)
        return ImportKind::Program;
    // The zip picker's first entry: what it lists as archives.
    const QList<Prompts::FileFilter> zip = texts.filter(u"filterZip");
    if (!zip.isEmpty() && FileDialogFilter::matches(path, zip.first().patterns.split(u';')))
        return ImportKind::Archive;
    return ImportKind::Document;
}
