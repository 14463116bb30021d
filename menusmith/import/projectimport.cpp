/*
 * Copies files chosen from outside the project folder into a subfolder the author names, asking
 * through Prompts with texts from UiTexts. bringIn and bringInAll first sort out which paths lie
 * outside and ask once through askSubfolder. They then hand each file to placeIn, which takes a
 * same-named file of equal content, asks before replacing a different one, or copies through
 * copyInto. A failure is told in a message box and the chosen path comes back unchanged.
 * m_copyFailed, set by placeIn and copyInto, lets bringInAll stop after the first failure.
 */
#include "projectimport.h"

#include "importcopy.h"

#include <configpath.h>
#include <failuretexts.h>
#include <filedialogs.h>
#include <prompts.h>
#include <uitexts.h>

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString proposedSubfolder(ImportKind kind) {
    switch (kind) {
    case ImportKind::Picture:
        return u"pictures"_s;
    case ImportKind::Program:
        return u"programs"_s;
    case ImportKind::Document:
        return u"documents"_s;
    case ImportKind::Archive:
        return u"archives"_s;
    }
    // Reached only for a value outside the enum's four cases; the empty proposal then stands for
    // the project folder itself.
    return {};
}

ProjectImport::ProjectImport(const QString& projectFolder, const UiTexts& texts, Prompts& prompts)
    : m_projectFolder(projectFolder)
    , m_texts(texts)
    , m_prompts(prompts) {}

// A path counts as outside only when a project is open, the path does not lie in the project
// folder, and it is an existing regular file; a folder or a missing path is passed back as it is.
bool ProjectImport::liesOutside(const QString& path) const {
    return !m_projectFolder.isEmpty() && !liesInFolder(m_projectFolder, path) &&
           QFileInfo(path).isFile();
}

QString ProjectImport::bringIn(const QString& chosenPath, ImportKind kind) {
    if (!liesOutside(chosenPath))
        return chosenPath;
    const std::optional<QString> subfolder =
        askSubfolder(m_texts.text(u"impAsk").arg(QDir::toNativeSeparators(chosenPath)), kind);
    return subfolder ? placeIn(chosenPath, *subfolder) : chosenPath;
}

QStringList ProjectImport::bringInAll(const QList<IncomingFile>& files, ImportKind kind) {
    QStringList result;
    // Positions in result of the files to copy, taken before each append, so every entry is the
    // file's own index in files and result alike.
    QList<qsizetype> outside;
    for (const IncomingFile& file : files) {
        if (liesOutside(file.path))
            outside.append(result.size());
        result.append(file.path);
    }
    if (outside.isEmpty())
        return result;
    // One outside file is named in the question, while several are only counted: three outside
    // files fill impAskMany with 3.
    const QString question =
        outside.size() == 1
            ? m_texts.text(u"impAsk").arg(QDir::toNativeSeparators(result.at(outside.first())))
            : m_texts.text(u"impAskMany").arg(outside.size());
    const std::optional<QString> subfolder = askSubfolder(question, kind);
    if (!subfolder)
        return result;
    // Cleared here so that a failure left over from an earlier call does not end this batch before
    // it starts.
    m_copyFailed = false;
    for (qsizetype index : outside) {
        // After the first failure the remaining files keep their outside paths, which result
        // already holds.
        if (m_copyFailed)
            break;
        const QString& folder = files.at(index).folder;
        // A slash joins the two parts only when both are non-empty: "programs" and "Tools/a" give
        // "programs/Tools/a", "" and "Tools/a" give "Tools/a", and "programs" and "" give
        // "programs".
        const QString target = subfolder->isEmpty() || folder.isEmpty()
                                   ? QString(*subfolder + folder)
                                   : QString(*subfolder + u'/' + folder);
        result[index] = placeIn(result.at(index), target);
    }
    return result;
}

QString ProjectImport::placeIn(const QString& chosenPath, const QString& subfolder) {
    // An existing folder or file in another letter case is the same one on a
    // Windows disc: it is used rather than made a second time.
    const QString folder = subfolder.isEmpty() ? QDir(m_projectFolder).absolutePath()
                                               : paths::resolve(subfolder, m_projectFolder);
    const QString name = QFileInfo(chosenPath).fileName();
    const std::optional<QString> existing = paths::findInFolder(folder, name);
    if (!existing) {
        // mkpath also succeeds when the folder exists already; on failure m_copyFailed is set so
        // that bringInAll copies no more files.
        if (!QDir().mkpath(folder)) {
            m_copyFailed = true;
            tell(m_texts.text(u"impFolderFailed").arg(QDir::toNativeSeparators(folder)));
            return chosenPath;
        }
        return copyInto(chosenPath, QDir(folder).filePath(name));
    }
    // A file already there with identical bytes is taken as it is, with no question and no copy.
    if (sameContent(chosenPath, *existing))
        return *existing;
    // The question defaults to No, so only an explicit Yes overwrites the project's file, under
    // its existing name and letter case.
    const Prompts::Answer replace = m_prompts.messageBox(
        m_texts.text(u"impReplace").arg(storedPath(m_projectFolder, *existing)),
        m_texts.text(u"impTitle"), Prompts::Buttons::YesNo, Prompts::Icon::Question,
        Prompts::Answer::No);
    if (replace != Prompts::Answer::Yes)
        return chosenPath;
    return copyInto(chosenPath, *existing);
}

QString ProjectImport::storedPathOf(const QString& chosenPath, ImportKind kind) {
    return storedPath(m_projectFolder, bringIn(chosenPath, kind));
}

// Loops until the author either cancels or types a subfolder that projectSubfolder accepts. A
// refused entry such as "../x" is told, then offered again as the next proposal.
std::optional<QString> ProjectImport::askSubfolder(const QString& question, ImportKind kind) {
    QString proposal = proposedSubfolder(kind);
    for (;;) {
        const std::optional<QString> typed =
            m_prompts.inputBox(question, m_texts.text(u"impTitle"), proposal);
        if (!typed)
            return std::nullopt;
        if (const std::optional<QString> subfolder = projectSubfolder(*typed))
            return subfolder;
        tell(m_texts.text(u"impBadFolder").arg(*typed));
        proposal = *typed; // to be mended rather than typed again
    }
}

QString ProjectImport::copyInto(const QString& chosenPath, const QString& target) {
    const std::optional<CopyFailure> failure = copyWhole(chosenPath, target);
    // copyWhole leaves target as it was when it fails, so returning chosenPath keeps the caller on
    // the outside file.
    if (!failure)
        return target;
    m_copyFailed = true;
    tell(m_texts.text(u"impCopyFailed")
             .arg(QDir::toNativeSeparators(chosenPath),
                  fileProblemText(m_texts, failure->problem, failure->path)));
    return chosenPath;
}

void ProjectImport::tell(const QString& text) {
    m_prompts.messageBox(text, m_texts.text(u"impTitle"), Prompts::Buttons::Ok,
                         Prompts::Icon::Exclamation, Prompts::Answer::Ok);
}
