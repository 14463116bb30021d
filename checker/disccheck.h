#pragma once

#include "finding.h"
#include "mediachecks.h"

#include <configfile.h>
#include <configreader.h>
#include <discsystems.h>

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

struct DiscCheckOptions {
    QString language = QStringLiteral("IT"); // "IT" or "EN", as the program runs
    bool listUnnamedFiles = false;           // information about files nothing names
    std::optional<DiscTarget> target;        // the medium the disc is meant for
    // When set, receives the absolute path of every file and folder that
    // config.ini names and the disc holds, found as the menu finds them.
    QSet<QString>* named = nullptr;
    // The systems the disc serves; the findings of the others are left out.
    // Nothing: see defaultDiscSystems, with no Windows menu at hand.
    std::optional<DiscSystems> systems;
};

// Checks the disc in folder: its config.ini, read as the menu reads it, and
// every file that it names. A config.ini that cannot be read is one error.
QList<Finding> checkDisc(const QString& folder, const DiscCheckOptions& options = {});
// The same on a config.ini of folder that has already been read, as the menu
// reads it once at its start.
QList<Finding> checkDisc(const QString& folder, const ConfigReadResult& config,
                         const DiscCheckOptions& options = {});

// The same for the bytes of a config.ini that belongs in folder.
QList<Finding> checkConfigBytes(const QString& folder, QByteArrayView bytes,
                                const DiscCheckOptions& options = {});
