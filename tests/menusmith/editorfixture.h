/*
 * Gives each editor test a throwaway disc layout: a temporary root with "disc" and "bin" folders,
 * and a main window built on scripted prompts and a recording desktop, so its dialogs are answered
 * and its launches logged instead of shown. The window is created in the constructor after both
 * folders exist. Because window is declared after prompts and desktop, it is also destroyed before
 * the objects it refers to.
 */
#pragma once

#include "editorwindow.h"
#include "recordingdesktop.h"
#include "scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A temporary disc folder, the scripted seams and a main window on them.
struct EditorFixture {
    explicit EditorFixture(const QString& language = QStringLiteral("IT")) {
        QDir(root.path()).mkpath(QStringLiteral("disc"));
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        window = std::make_unique<EditorWindow>(language, prompts, desktop, binFolder());
    }

    QString discFolder() const { return root.path() + QStringLiteral("/disc/"); }
    QString binFolder() const { return root.path() + QStringLiteral("/bin/"); }
    QString discFile(const QString& name) const { return discFolder() + name; }

    // QVERIFY and QCOMPARE record a failure and return from this void helper, so the caller keeps
    // running after a failed write.
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        // A missing or unreadable file reads as an empty array, so a content check on it fails as
        // a plain mismatch.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    template <typename T>
    T* child(const QString& name) const {
        return window->findChild<T*>(name);
    }

    // Opens path through the Open button's dialog.
    void openThroughDialog(const QString& path) {
        prompts.expectOpenFile(path);
        window->openProject();
    }

    QTemporaryDir root;
    ScriptedPrompts prompts;
    RecordingDesktop desktop;
    std::unique_ptr<EditorWindow> window;
};
