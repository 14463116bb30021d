/*
 * Builds a disc folder inside a temporary directory that lives as long as the kit. Every writer
 * goes through path and makeFolder, so nested relative paths get their folders made first.
 * writeConfig encodes the joined lines as Windows-1252 before writing config.ini. appLines turns
 * an App into an AppEntry, and entryLines gives that record's nine tagged lines in a fixed order.
 */
#include "disckit.h"

#include "codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

DiscKit::DiscKit()
    : m_dir(std::make_unique<QTemporaryDir>())
    , m_folder(QDir::cleanPath(m_dir->path())) {}

QString DiscKit::path(const QString& relative) const {
    return QDir(m_folder).filePath(relative);
}

void DiscKit::writeConfig(const QStringList& lines) const {
    // The last line also ends with CR LF. Three lines ["[TITL]A", "[NOME]B", "[DESC]"] give
    // "[TITL]A\r\n[NOME]B\r\n[DESC]\r\n".
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    writeConfigBytes(encodeText(text, CodePage::Windows1252).value());
}

void DiscKit::writeConfigBytes(const QByteArray& bytes) const {
    writeFile(QStringLiteral("config.ini"), bytes);
}

void DiscKit::writePicture(const QString& relative, QSize size, QColor colour) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    makeFolder(QFileInfo(relative).path());
    // Always saved in BMP format, whatever extension the relative name has.
    QVERIFY(image.save(path(relative), "BMP"));
}

void DiscKit::writeFile(const QString& relative, const QByteArray& content) const {
    makeFolder(QFileInfo(relative).path());
    QFile file(path(relative));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The write result is not checked; only a failure to open the file fails the test.
    file.write(content);
}

void DiscKit::makeFolder(const QString& relative) const {
    QDir(m_folder).mkpath(relative);
}

QStringList DiscKit::appLines(const App& app) {
    return entryLines(AppEntry{app.name, app.description, app.picture, app.installCaption,
                               app.installCommand, app.folder, app.extraCaption, app.extraCommand,
                               app.category});
}

// The tags appear in the order NOME, DESC, IMGN, INSC, COMM, ESAM, EXTN, EXTR, CATN.
QStringList DiscKit::entryLines(const AppEntry& app) {
    return {QStringLiteral("[NOME]") + app.name,
            QStringLiteral("[DESC]") + app.description,
            QStringLiteral("[IMGN]") + app.picture,
            QStringLiteral("[INSC]") + app.installCaption,
            QStringLiteral("[COMM]") + app.installCommand,
            QStringLiteral("[ESAM]") + app.folder,
            QStringLiteral("[EXTN]") + app.extraCaption,
            QStringLiteral("[EXTR]") + app.extraCommand,
            QStringLiteral("[CATN]") + app.category};
}
