#pragma once

#include "project.h"

#include <QLineEdit>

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

// Shows the project's setting tag in box and writes what is typed there
// through to the project.
inline void bindSettingBox(QLineEdit* box, Project& project, ConfigTag tag) {
    box->setText(project.setting(tag));
    QObject::connect(box, &QLineEdit::textChanged, &project,
                     [&project, tag](const QString& text) { project.setSetting(tag, text); });
    QObject::connect(&project, &Project::settingChanged, box,
                     [box, &project, tag](ConfigTag changed) {
                         if (changed == tag && box->text() != project.setting(tag))
                             box->setText(project.setting(tag));
                     });
}
