#pragma once

// A small project, a stand-in runtime and a place for the disc, in a
// temporary folder, for the tests of Publish.
#include "editorfixture.h"
#include "publisher.h"
#include "uitexts.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

inline const QByteArray kConfig = "[TITL]Disc \x96 one\r\n[ICON]Pictures\\Icon.bmp\r\n"
                                  "[NOME]Reader\r\n[DESC]\r\n[IMGN]NO\r\n[INSC]NO\r\n[COMM]NO\r\n"
                                  "[ESAM]NO\r\n[EXTN]NO\r\n[EXTR]NO\r\n";
// A picture that is not on the disc: an error of the disc check.
inline const QByteArray kBroken = "[TITL]Broken\r\n[NOME]Gone\r\n[DESC]\r\n[IMGN]gone.bmp\r\n"
                                  "[INSC]NO\r\n[COMM]NO\r\n[ESAM]NO\r\n[EXTN]NO\r\n[EXTR]NO\r\n";

// A project folder, a stand-in runtime and a place for the disc.
struct Workbench {
    QTemporaryDir root;
    QString project = root.filePath(QStringLiteral("project"));
    QString runtime = root.filePath(QStringLiteral("runtime"));
    QString target = root.filePath(QStringLiteral("disc"));
    // menu.exe and what goes with it, made by withWindowsMenu().
    QString windowsMenu = root.filePath(QStringLiteral("windows/menu.exe"));
    QStringList progress;

    explicit Workbench(const QByteArray& config = kConfig) {
        for (const QString& folder : QStringList{
                 project + QStringLiteral("/pictures"), project + QStringLiteral("/docs"),
                 runtime + QStringLiteral("/lib"), runtime + QStringLiteral("/plugins/platforms")})
            QDir().mkpath(folder);
        EditorFixture::writeFile(project + QStringLiteral("/config.ini"), config);
        EditorFixture::writeFile(project + QStringLiteral("/docs/guide.txt"), "read me");
        QImage icon(16, 16, QImage::Format_RGB32);
        icon.fill(Qt::red);
        icon.save(project + QStringLiteral("/pictures/icon.bmp"));
        EditorFixture::writeFile(runtime + QStringLiteral("/menu"), "ELF");
        EditorFixture::writeFile(runtime + QStringLiteral("/qt.conf"), "[Paths]\n");
        EditorFixture::writeFile(runtime + QStringLiteral("/lib/libQt6Core.so.6"), "ELF");
    }
    // A stand-in menu.exe with the licences folder beside it.
    void withWindowsMenu() const {
        QDir().mkpath(root.filePath(QStringLiteral("windows/windows-runtime")));
        EditorFixture::writeFile(windowsMenu, "MZ menu");
        EditorFixture::writeFile(root.filePath(QStringLiteral("windows/windows-runtime/qt.txt")),
                                 "LGPL");
    }
    PublishRequest request() const {
        PublishRequest request;
        request.projectFolder = project;
        request.targetFolder = target;
        request.runtimeFolder = runtime;
        return request;
    }
    PublishResult publish(const PublishRequest& request, const IsoWriter& writer = {}) {
        return publishDisc(
            request, UiTexts(u"EN"), [this](const QString& line) { progress.append(line); },
            writer);
    }
    QByteArray disc(const QString& name) const {
        return EditorFixture::readFile(target + u'/' + name);
    }
};
