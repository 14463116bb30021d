/*
 * Finds the files that the project's config names inside its own folder and copies them next to a
 * Save As target. filesNamedRelatively formats the config as it would be written, lets the disc
 * check collect every path it names, and keeps only existing files below the project folder.
 * SaveAsCopy asks once about the whole list, then copyOne handles each file with its own questions
 * and messages. A project with no file yet lists nothing, so nothing is copied.
 */
#include "projectsaveas.h"

#include <configwriter.h>
#include <disccheck.h>
#include <failuretexts.h>
#include <importcopy.h>
#include <project.h>
#include <prompts.h>
#include <uitexts.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

QStringList filesNamedRelatively(const Project& project) {
    ConfigWriteResult written;
    const QByteArray bytes = formatConfig(project.contentToWrite(), project.layoutText(), &written);
    // A config that cannot be formatted, or a project with no file to be relative to, gives an
    // empty list, which copyNamedFiles treats as nothing to copy.
    if (!written.ok || !project.hasFile())
        return {};
    // The disc check finds what config.ini names exactly as the menu does.
    QSet<QString> named;
    DiscCheckOptions options;
    options.named = &named;
    checkConfigBytes(project.folder(), bytes, options);
    const QDir folder(project.folder());
    QStringList files;
    for (const QString& path : std::as_const(named)) {
        const QString relative = folder.relativeFilePath(path);
        // A path outside the folder comes back starting with ../, or stays absolute when it is on
        // another drive, so both tests are needed; directories and missing files are dropped by
        // isFile.
        if (QFileInfo(path).isFile() && !relative.startsWith(u"../"_s) &&
            !QDir::isAbsolutePath(relative))
            files.append(relative);
    }
    // named is a set with no order, so sorting keeps the list shown to the author stable.
    std::sort(files.begin(), files.end());
    return files;
}

SaveAsCopy::SaveAsCopy(const UiTexts& texts, Prompts& prompts)
    : m_texts(texts)
    , m_prompts(prompts) {}

bool SaveAsCopy::copyNamedFiles(const Project& project, const QString& targetFolder) {
    const QStringList files = filesNamedRelatively(project);
    if (files.isEmpty())
        return true;
    QStringList shown;
    for (const QString& file : files)
        shown.append(QDir::toNativeSeparators(file));
    const Prompts::Answer answer = m_prompts.messageBox(
        m_texts.text(u"txtSaveAsCopy").arg(shown.join(u'\n')), m_texts.text(u"txtAttention"),
        Prompts::Buttons::YesNoCancel, Prompts::Icon::Question, Prompts::Answer::Yes);
    // Cancel stops the Save As; No lets it go on but copies nothing. Yes is the default button.
    if (answer == Prompts::Answer::Cancel)
        return false;
    if (answer != Prompts::Answer::Yes)
        return true;
    const QDir from(project.folder());
    const QDir to(targetFolder);
    // A failure is reported inside copyOne and stops neither the loop nor the result.
    for (const QString& file : files)
        copyOne(from.filePath(file), to.filePath(file), file);
    return true;
}

void SaveAsCopy::copyOne(const QString& from, const QString& to, const QString& relative) {
    const auto tell = [this](const QString& text) {
        m_prompts.messageBox(text, m_texts.text(u"txtAttention"), Prompts::Buttons::Ok,
                             Prompts::Icon::Exclamation, Prompts::Answer::Ok);
    };
    if (QFileInfo::exists(to)) {
        // Equal content means the copy would change nothing, so no question is asked.
        if (sameContent(from, to))
            return;
        const Prompts::Answer replace = m_prompts.messageBox(
            m_texts.text(u"txtSaveAsReplace").arg(QDir::toNativeSeparators(to)),
            m_texts.text(u"txtAttention"), Prompts::Buttons::YesNo, Prompts::Icon::Question,
            Prompts::Answer::No);
        if (replace != Prompts::Answer::Yes)
            return;
    }
    const QString folder = QFileInfo(to).absolutePath();
    // mkpath creates every missing parent, so a file such as sub/dir/a.png can be copied into an
    // empty target.
    if (!QDir().mkpath(folder)) {
        tell(m_texts.text(u"impFolderFailed").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    if (const std::optional<CopyFailure> failure = copyWhole(from, to))
        tell(m_texts.text(u"impCopyFailed")
                 .arg(QDir::toNativeSeparators(relative),
                      fileProblemText(m_texts, failure->problem, failure->path)));
}
