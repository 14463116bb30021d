/*
 * Locates and reads the disc's config.ini, and gives its language.
 */
#include "discconfig.h"

#include "configpath.h"

#include <QDir>

ConfigReadResult readDiscConfig(const QString& discFolder) {
    const QString name = QStringLiteral("config.ini");
    // When no file in any letter case is found, the exact lower-case name in that folder is read.
    return readConfig(
        paths::findInFolder(discFolder, name).value_or(QDir(discFolder).filePath(name)));
}

QString discLanguage(const ConfigReadResult& disc) {
    return disc.config ? disc.config->language : QString();
}
