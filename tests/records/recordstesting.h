/*
 * Test helpers that find a record panel's child controls by object name so they can be read,
 * filled or clicked. They also push records or category settings into a Project the way a file
 * read would, and flush pending deferred deletions. Lookups give null when no control has the
 * name. The text helpers turn a missing control into a readable marker or into doing nothing,
 * instead of a crash.
 */
#pragma once

#include <project.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

// Small helpers for driving the record panels by their control names.
namespace recordstesting {

// findChild searches all descendants recursively, so a control nested inside frames is still found
// by its name alone.
template <typename Control>
Control* control(const QObject* root, const QString& name) {
    return root->findChild<Control*>(name);
}

inline QLineEdit* field(const QObject* root, const QString& name) {
    return control<QLineEdit>(root, name);
}

inline QString text(const QObject* root, const QString& name) {
    const QLineEdit* edit = field(root, name);
    // A missing field gives text such as "<no Text9>" rather than an empty string. A comparison
    // with an expected empty value then fails visibly instead of passing by accident.
    return edit ? edit->text() : QStringLiteral("<no ") + name + QStringLiteral(">");
}

inline void setText(const QObject* root, const QString& name, const QString& value) {
    if (QLineEdit* edit = field(root, name))
        edit->setText(value);
}

// Gives false only when no push button has the name, and callers wrap it in QVERIFY so a renamed
// button fails the test. A disabled button still gives true, because click() is called anyway and
// does nothing on it.
inline bool click(const QObject* root, const QString& name) {
    QPushButton* button = control<QPushButton>(root, name);
    if (!button)
        return false;
    button->click();
    return true;
}

inline QStringList entries(const QListWidget* list) {
    QStringList all;
    for (int row = 0; row < list->count(); ++row)
        all.append(list->item(row)->text());
    return all;
}

inline QStringList entries(const QComboBox* combo) {
    QStringList all;
    for (int index = 0; index < combo->count(); ++index)
        all.append(combo->itemText(index));
    return all;
}

// What a file read gives the project: these records, or these categories.
inline void setRecords(Project& project, const QList<AppEntry>& records) {
    // Copies the content, replaces only the app list and writes it back with the current layout
    // text. The tests rely on this single setContent call for the project's change notifications.
    ConfigFile content = project.content();
    content.apps = records;
    project.setContent(content, project.layoutText());
}

inline void setCategories(Project& project, bool enabled, const QStringList& names) {
    ConfigFile content = project.content();
    content.categoriesEnabled = enabled;
    content.categories = names;
    project.setContent(content, project.layoutText());
}

// Runs the deletions that closed windows asked for.
inline void flushDeletes() {
    // A window with WA_DeleteOnClose only schedules its deletion when it closes. Without this call
    // it would live on until the event loop runs, and a QPointer would still see it alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace recordstesting
