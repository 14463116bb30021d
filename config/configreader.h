#pragma once

#include "configfile.h"
#include "fileproblem.h"
#include "linetokenizer.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Reads the bytes of a config.ini; on failure the reason names the file and
// says what the system said, and *problem says it in a form to translate.
std::optional<QByteArray> readConfigBytes(const QString& path, QString* errorMessage = nullptr,
                                          FileProblem* problem = nullptr);

// The model of a config.ini's bytes. Every byte sequence is a valid file:
// lines that are no tag are skipped. General settings: the last line wins.
// Categories and application fields append; the number of applications is the
// number of [NOME] lines, a shorter list of another tag reads as empty text at
// the missing positions, values beyond the last name are dropped. The values
// are decoded in the code page that detectCodePage finds, kept as `encoding`.
// settingLines, when given, receives every tagged line that is no application
// field, in file order, for a reader that applies each line as it meets it.
ConfigFile parseConfig(QByteArrayView bytes, QList<ConfigToken>* settingLines = nullptr);

// A config.ini read once and parsed once, for all that need it in one run.
struct ConfigReadResult {
    std::optional<ConfigFile> config; // empty when the file could not be read
    QString errorMessage;             // names the file and says what the system said
    QString systemReason;             // what the system said, alone
    QByteArray bytes;                 // as they lie on disk
    QList<ConfigToken> settingLines;  // see parseConfig
};

ConfigReadResult readConfig(const QString& path);
