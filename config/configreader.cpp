/*
 * Reads config.ini from disk and turns its bytes into a ConfigFile. readBytes does the input for
 * both public readers. parseConfig takes the lines from LineTokenizer and stores general settings,
 * categories and layout lines as they come. It gathers each application tag's values in a list of
 * its own, then joins the lists into records by position at the end.
 */
#include "configreader.h"

#include "configvalues.h"
#include "linetokenizer.h"

#include <QFile>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// The bytes of path; on failure, what the system said and the file's error.
std::optional<QByteArray> readBytes(const QString& path, QString& systemReason,
                                    QFileDevice::FileError& error) {
    QFile file(path);
    QByteArray bytes;
    // A failed open also leaves an error on the file, so the one check of error() covers both
    // opening and reading. An empty file gives empty bytes with NoError.
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    error = file.error();
    if (error == QFileDevice::NoError)
        return bytes;
    systemReason = file.errorString();
    return std::nullopt;
}

QString cannotRead(const QString& path, const QString& systemReason) {
    return u"Cannot read %1: %2"_s.arg(path, systemReason);
}

} // namespace

std::optional<QByteArray> readConfigBytes(const QString& path, QString* errorMessage,
                                          FileProblem* problem) {
    QString reason;
    QFileDevice::FileError error = QFileDevice::NoError;
    std::optional<QByteArray> bytes = readBytes(path, reason, error);
    if (!bytes) {
        if (errorMessage)
            *errorMessage = cannotRead(path, reason);
        if (problem)
            *problem = readProblem(path, error);
    }
    return bytes;
}

ConfigFile parseConfig(QByteArrayView bytes, QList<ConfigToken>* settingLines) {
    ConfigFile config;
    // One list per application tag, indexed from AppName. Every tag from AppName to the last tag
    // is taken as an application field.
    constexpr int kAppFieldCount = kConfigTagCount - int(ConfigTag::AppName);
    std::array<QStringList, kAppFieldCount> appLists;

    LineTokenizer tokenizer(bytes);
    config.encoding = tokenizer.codePage();
    ConfigToken token;
    while (tokenizer.next(token)) {
        // Each token goes to settingLines before it is applied below, so the list keeps file
        // order.
        if (settingLines && (token.tag.isLayout || !isApplicationTag(token.tag.config)))
            settingLines->append(token);
        if (token.tag.isLayout) {
            config.layout.lines.append({token.tag.layout, token.value});
            continue;
        }
        const ConfigTag tag = token.tag.config;
        if (QString* setting = generalSetting(config, tag)) {
            *setting = token.value;
        } else if (tag == ConfigTag::CategoriesEnabled) {
            config.categoriesEnabled = token.value == configvalue::yes;
        } else if (tag == ConfigTag::Category) {
            config.categories.append(token.value);
        } else {
            // Every tag not handled above is taken as an application field here, so it must lie
            // from AppName on.
            appLists[int(tag) - int(ConfigTag::AppName)].append(token.value);
        }
    }

    const QStringList& names = appLists[0];
    config.apps.resize(names.size());
    for (int f = 0; f < kAppFieldCount; ++f) {
        const ConfigTag tag = ConfigTag(int(ConfigTag::AppName) + f);
        const QStringList& values = appLists[f];
        // For example, three [NOME] lines and two [DESC] lines give three applications, the third
        // with an empty description. A fourth [DESC] is dropped.
        const qsizetype count = std::min(values.size(), names.size());
        for (qsizetype i = 0; i < count; ++i)
            *appField(config.apps[i], tag) = values[i];
    }
    return config;
}

ConfigReadResult readConfig(const QString& path) {
    ConfigReadResult result;
    QFileDevice::FileError error = QFileDevice::NoError;
    std::optional<QByteArray> bytes = readBytes(path, result.systemReason, error);
    if (!bytes) {
        result.errorMessage = cannotRead(path, result.systemReason);
        return result;
    }
    result.bytes = std::move(*bytes);
    result.config = parseConfig(result.bytes, &result.settingLines);
    return result;
}
