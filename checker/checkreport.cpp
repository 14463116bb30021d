/*
 * Formats findings as a text or JSON report, declares the disc-check command-line options, and
 * turns a parsed command line into a DiscCheckRequest. addDiscCheckOptions must run before
 * parsing; discCheckRequest and readDiscSystems read the same option names afterwards.
 * runDiscCheck runs checkDisc with the request's options, prints the report and returns the exit
 * status from checkExitStatus.
 */
#include "checkreport.h"

#include "checktexts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// These names are used both to declare the options and to query them, so one constant per option
// keeps the two in step.
const QString kCheck = QStringLiteral("check");
const QString kFormat = QStringLiteral("format");
const QString kTarget = QStringLiteral("target");
const QString kUnnamed = QStringLiteral("unnamed");
const QString kSystems = QStringLiteral("systems");

// Builds the prefix telling where a finding is; an empty result means the finding concerns the
// disc as a whole.
QString where(const Finding& finding, const CheckTexts& texts) {
    QStringList parts;
    if (finding.appIndex >= 0)
        parts.append(texts.text(u"label-app").arg(finding.appIndex + 1).arg(finding.appName));
    if (const QString field = finding.field.text(); !field.isEmpty())
        parts.append(field);
    return parts.join(u' ');
}

} // namespace

QString formatTextReport(const QList<Finding>& findings, const CheckTexts& texts) {
    QString report;
    // The counts are indexed by the severity's integer value, so every severity must map into
    // 0..2.
    int counts[3] = {0, 0, 0};
    for (const Finding& finding : findings) {
        ++counts[int(finding.severity)];
        // The key must match one of the catalog ids label-error, label-warning or label-info.
        const QString label = texts.text(QString(u"label-" + severityName(finding.severity)));
        const QString place = where(finding, texts);
        // Without a place, the ": " separator is left out as well.
        report += label + u" [" + finding.code + u"] " +
                  (place.isEmpty() ? QString() : place + u": ") + finding.message + u'\n';
    }
    // No findings gives the clean line alone; otherwise the summary receives the error, warning
    // and info counts in that order.
    if (findings.isEmpty())
        report += texts.text(u"clean") + u'\n';
    else
        report += texts.text(u"summary")
                      .arg(counts[int(Finding::Severity::Error)])
                      .arg(counts[int(Finding::Severity::Warning)])
                      .arg(counts[int(Finding::Severity::Info)]) +
                  u'\n';
    return report;
}

QByteArray formatJsonReport(const QList<Finding>& findings) {
    QJsonArray array;
    for (const Finding& finding : findings) {
        array.append(QJsonObject{
            {QStringLiteral("severity"), severityName(finding.severity)},
            {QStringLiteral("code"), finding.code},
            {QStringLiteral("appIndex"),
             finding.appIndex >= 0 ? QJsonValue(finding.appIndex) : QJsonValue()},
            {QStringLiteral("appName"), finding.appName},
            {QStringLiteral("field"), finding.field.text()},
            {QStringLiteral("path"), finding.path},
            {QStringLiteral("message"), finding.message},
        });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

void addDiscCheckOptions(QCommandLineParser& parser) {
    parser.addOption({kCheck, QCoreApplication::translate(
                                  "check", "Check the disc in the folder instead of opening it: "
                                           "what would fail on the end user's machine. Exit "
                                           "status 0 clean, 1 warnings only, 3 errors.")});
    // --format defaults to text, so its value is never empty when read later.
    parser.addOption({kFormat,
                      QCoreApplication::translate("check", "Report of --check: text or json."),
                      QStringLiteral("text|json"), QStringLiteral("text")});
    // --target has no default; without it the options keep their own target.
    parser.addOption(
        {kTarget,
         QCoreApplication::translate("check", "With --check: the medium the disc must fit on."),
         QStringLiteral("cd|dvd")});
    parser.addOption(
        {kUnnamed,
         QCoreApplication::translate(
             "check", "With --check: also list the files that config.ini does not name.")});
    parser.addOption(
        {kSystems,
         QCoreApplication::translate(
             "check", "The systems the disc is for: linux, windows or linux,windows; the check "
                      "leaves out what concerns the others. Without it: both when the menu for "
                      "Windows is at hand or already on the disc (menu.exe), else this system."),
         QStringLiteral("linux,windows")});
}

bool discCheckAsked(const QCommandLineParser& parser) {
    return parser.isSet(kCheck);
}

bool readDiscSystems(const QCommandLineParser& parser, std::optional<DiscSystems>* systems,
                     QString* error) {
    // The result is cleared first, so an absent or bad --systems never leaves an earlier value
    // behind.
    systems->reset();
    if (!parser.isSet(kSystems))
        return true;
    *systems = parseDiscSystems(parser.value(kSystems));
    // parseDiscSystems yields nothing for a value it does not know.
    if (!*systems) {
        *error = QCoreApplication::translate(
                     "check", "Unknown systems \"%1\": use linux, windows or linux,windows.\n")
                     .arg(parser.value(kSystems));
        return false;
    }
    return true;
}

std::optional<DiscCheckRequest> discCheckRequest(const QCommandLineParser& parser,
                                                 const QString& language, QString* error) {
    DiscCheckRequest request;
    request.options.language = language;
    request.options.listUnnamedFiles = parser.isSet(kUnnamed);
    // The comparison ignores case, so JSON is accepted, while the error quotes the value exactly
    // as given.
    const QString format = parser.value(kFormat).toLower();
    if (format != u"text" && format != u"json") {
        *error = QCoreApplication::translate("check",
                                             "Unknown report format \"%1\": use text or json.\n")
                     .arg(parser.value(kFormat));
        return std::nullopt;
    }
    request.json = format == u"json";
    if (parser.isSet(kTarget)) {
        request.options.target = discTargetNamed(parser.value(kTarget));
        if (!request.options.target) {
            *error = QCoreApplication::translate("check", "Unknown medium \"%1\": use cd or dvd.\n")
                         .arg(parser.value(kTarget));
            return std::nullopt;
        }
    }
    // readDiscSystems fills in *error itself on failure.
    if (!readDiscSystems(parser, &request.options.systems, error))
        return std::nullopt;
    return request;
}

namespace {

int printReport(const QList<Finding>& findings, const DiscCheckRequest& request, FILE* out) {
    // The text report is converted to the local 8-bit encoding for the console; the JSON bytes are
    // written exactly as toJson produces them.
    const QByteArray report =
        request.json
            ? formatJsonReport(findings)
            : formatTextReport(findings, CheckTexts(request.options.language)).toLocal8Bit();
    std::fputs(report.constData(), out);
    // Flushing makes the whole report appear before the caller acts on the returned exit status.
    std::fflush(out);
    return checkExitStatus(findings);
}

} // namespace

int runDiscCheck(const QString& folder, const DiscCheckRequest& request, FILE* out) {
    return printReport(checkDisc(folder, request.options), request, out);
}

// This overload hands over a config.ini that has already been read, so the check does not read it
// again.
int runDiscCheck(const QString& folder, const ConfigReadResult& config,
                 const DiscCheckRequest& request, FILE* out) {
    return printReport(checkDisc(folder, config, request.options), request, out);
}
