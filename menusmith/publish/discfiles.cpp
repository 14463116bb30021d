/*
 * Builds and writes the helper files at a disc's root. writeDiscFiles picks the files a disc needs
 * from the systems it serves. It builds their bytes from bundled resources or from autorunInf and
 * readMeFor, and writes each with writeFile unless the project already holds a file of that name.
 * It then saves a PNG volume icon from the project's window icon. iconOnDisc and discLabel derive
 * the icon and label from the config, and volumeName turns a label into an ISO 9660 name.
 */
#include "discfiles.h"

#include "installedruntime.h"

#include <codepage.h>
#include <configpath.h>
#include <configvalues.h>
#include <servedsystems.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace discfiles {

namespace {

// Reads a file bundled under the Qt resource prefix :/disc/; a resource that cannot be opened
// yields empty bytes.
QByteArray resource(const QString& name) {
    QFile file(u":/disc/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

std::optional<QString> writeFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
    // leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QDir::toNativeSeparators(path) + u": "_s + file.errorString();
    return std::nullopt;
}

QString iconOnDisc(const ConfigFile& config, const QString& projectFolder) {
    const QString& icon = config.windowIcon;
    // An unset icon, or one whose path would lead out of the project folder, gives no icon.
    if (!configvalue::isSet(icon) || paths::leaves(icon, projectFolder, projectFolder))
        return {};
    const paths::Lookup found = paths::lookUp(icon, projectFolder);
    // The icon must be found as an existing file; the text is kept as the author wrote it, not
    // replaced by the found path.
    return found.match != paths::Match::Missing && QFileInfo(found.path).isFile() ? icon
                                                                                  : QString();
}

QString discLabel(const ConfigFile& config, const QString& projectFolder) {
    const QString title = config.title.trimmed();
    if (configvalue::isSet(title))
        return title;
    // cleanPath drops a trailing slash, so fileName gives the folder's own name: "/home/a/disc/"
    // gives "disc".
    return QFileInfo(QDir::cleanPath(projectFolder)).fileName();
}

QByteArray autorunInf(const QString& label, const QString& icon, bool servesWindows) {
    QString text = u"[autorun]\r\n"_s;
    if (servesWindows)
        text += u"open="_s + windowsMenuFileName + u"\r\n"_s;
    text += u"label="_s + label + u"\r\n"_s;
    // The icon's slashes become backslashes. Without an icon, a disc that serves Windows points at
    // the menu program's first icon (",0").
    if (configvalue::isSet(icon))
        text += u"icon="_s + QString(icon).replace(u'/', u'\\') + u"\r\n"_s;
    else if (servesWindows)
        text += u"icon="_s + windowsMenuFileName + u",0\r\n"_s;
    // Windows reads autorun.inf in its ANSI code page, or as UTF-16 with a
    // byte-order mark: the label may be in any script now.
    if (const std::optional<QByteArray> ansi = encodeText(text, CodePage::Windows1252))
        return *ansi;
    // When encodeText gives nothing, the whole file goes out as UTF-16 little-endian with a
    // byte-order mark.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return utf16.encode(text);
}

QByteArray readMeFor(const QByteArray& text, DiscSystems systems) {
    QByteArrayList kept;
    bool keeping = true;
    for (const QByteArray& line : text.split('\n')) {
        // A marker sets keeping for the lines after it and is never kept itself, and @end restores
        // keeping. Markers do not nest: a second @linux simply replaces the first one's decision.
        if (line == "@linux" || line == "@windows")
            keeping =
                systems.serves(line == "@linux" ? TargetSystem::Linux : TargetSystem::Windows);
        else if (line == "@end")
            keeping = true;
        else if (keeping)
            kept.append(line);
    }
    return kept.join('\n');
}

QString volumeName(const QString& label) {
    QString name;
    for (const QChar c : label.toUpper()) {
        // The cap is checked before each character, so at most 32 are taken; trailing underscores
        // are chopped afterwards, which can leave fewer.
        if (name.size() == 32)
            break;
        // Letters and digits are kept upper-cased, and any run of other characters becomes one
        // underscore, never a leading one. "My Disc 2!" becomes "MY_DISC_2_", then "MY_DISC_2"; a
        // label with no A–Z or 0–9 falls back to DISC.
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            name += c;
        else if (!name.isEmpty() && !name.endsWith(u'_'))
            name += u'_';
    }
    while (name.endsWith(u'_'))
        name.chop(1);
    return name.isEmpty() ? u"DISC"_s : name;
}

std::optional<QString> writeDiscFiles(const QString& target, const ConfigFile& config,
                                      const QString& projectFolder, DiscSystems systems,
                                      QStringList* written, QStringList* kept) {
    const QDir root(target);
    const QString icon = iconOnDisc(config, projectFolder);
    const bool forLinux = systems.serves(TargetSystem::Linux);
    const QByteArray autorun = resource(u"autorun.sh"_s);
    const auto readMe = [&](const QString& name) {
        // The read-me placeholder @GLIBC_FLOOR@ becomes the build's MENU_GLIBC_FLOOR value.
        return readMeFor(resource(name), systems)
            .replace("@GLIBC_FLOOR@", QByteArrayLiteral(MENU_GLIBC_FLOOR));
    };
    // The same script bytes go out as both autorun.sh and .autorun; autorun.inf and both read-mes
    // are written for every disc.
    const struct {
        QString name;
        QByteArray bytes;
        bool wanted;
    } files[] = {
        {u"menu.sh"_s, resource(u"menu.sh"_s), forLinux},
        {u"autorun.sh"_s, autorun, forLinux},
        {u".autorun"_s, autorun, forLinux},
        {u"autorun.inf"_s,
         autorunInf(discLabel(config, projectFolder), icon, systems.serves(TargetSystem::Windows)),
         true},
        {u"LEGGIMI.txt"_s, readMe(u"LEGGIMI.txt"_s), true},
        {u"README.txt"_s, readMe(u"README.txt"_s), true},
    };
    // A file the project already holds, in any letter case, is listed in kept and not written
    // over.
    const auto authorHas = [&](const QString& name) {
        if (!paths::findInFolder(projectFolder, name))
            return false;
        kept->append(name);
        return true;
    };
    for (const auto& file : files) {
        if (!file.wanted || authorHas(file.name))
            continue;
        // Stops at the first file that cannot be written; the files written before it stay and are
        // listed in written.
        if (const auto error = writeFile(root.filePath(file.name), file.bytes))
            return error;
        written->append(file.name);
        // Scripts run through sh; the execute bit only helps where the medium keeps it.
        if (file.name.endsWith(u".sh") || file.name == u".autorun")
            QFile::setPermissions(root.filePath(file.name),
                                  QFile::permissions(root.filePath(file.name)) | QFile::ExeOwner |
                                      QFile::ExeGroup | QFile::ExeOther);
    }

    // An icon that does not load is the disc check's to report; the disc goes without.
    const QImage picture = icon.isEmpty() ? QImage() : QImage(paths::resolve(icon, projectFolder));
    const QString volumeIcon = u".VolumeIcon.png"_s;
    // No PNG is made when the icon does not load, or when the project has its own .VolumeIcon.png.
    if (picture.isNull() || authorHas(volumeIcon))
        return std::nullopt;
    // Saving turns the icon, whatever its format, into PNG; a failed save reports only the path.
    if (!picture.save(root.filePath(volumeIcon), "PNG"))
        return QDir::toNativeSeparators(root.filePath(volumeIcon));
    written->append(volumeIcon);
    return std::nullopt;
}

} // namespace discfiles
