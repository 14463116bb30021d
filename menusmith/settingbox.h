#pragma once

#include "project.h"
#include "projecthistory.h"
#include "unsetvalue.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <limits>

// A box for one general setting of config.ini. A line of the file can be far
// longer than a text box takes by default (32767 characters), and a value cut
// short on opening would be saved cut short.
inline QLineEdit* makeSettingBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

// Shows the project's setting tag in box (empty when unset) and makes what is
// typed there one undo step for each time the author edits the box.
inline void bindSettingBox(QLineEdit* box, ProjectHistory& history, ConfigTag tag) {
    const Project& project = history.project();
    box->setText(unsetvalue::shown(project.setting(tag)));
    QObject::connect(box, &QLineEdit::textChanged, &history,
                     [&history, tag](const QString& text) { history.setSetting(tag, text); });
    QObject::connect(box, &QLineEdit::editingFinished, &history,
                     [&history] { history.endTyping(); });
    QObject::connect(&project, &Project::settingChanged, box,
                     [box, &project, tag](ConfigTag changed) {
                         const QString shown = unsetvalue::shown(project.setting(tag));
                         if (changed != tag || box->text() == shown)
                             return;
                         // Shown, not typed: no step of its own.
                         const QSignalBlocker quiet(box);
                         box->setText(shown);
                     });
}
