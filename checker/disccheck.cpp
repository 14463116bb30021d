/*
 * Runs every check of a disc over one DiscContext and returns what they gathered. Both checkDisc
 * overloads and checkConfigBytes end in checkConfig. The folder-only checkDisc first finds and
 * reads config.ini. The other checkDisc turns a file that could not be read into a single finding
 * and checks nothing else. checkConfig runs the file-wide checks, then each application in index
 * order, then the optional ones. It hands the findings back by moving them out of the context.
 */
#include "disccheck.h"

#include "commandchecks.h"
#include "disccontext.h"
#include "layoutchecks.h"
#include "linechecks.h"
#include "picturechecks.h"
#include "recordchecks.h"
#include "servedsystems.h"

#include <configpath.h>
#include <configreader.h>
#include <configvalues.h>

#include <QDir>

namespace {

// backgroundPath: the window's picture as the layout lines leave it.
void checkGeneralPictures(DiscContext& context, const QString& backgroundPath) {
    const ConfigFile& config = context.config();
    for (const ConfigTag tag :
         {ConfigTag::WindowIcon, ConfigTag::InstallButtonPicture,
          ConfigTag::InstallButtonPressedPicture, ConfigTag::ExtraButtonPicture,
          ConfigTag::ExtraButtonPressedPicture}) {
        const QString& path = *generalSetting(config, tag);
        // configvalue::isSet decides what counts as unset here, unlike the background below, where
        // only an empty path means none.
        if (configvalue::isSet(path))
            checkPicture(context, path, {-1, FindingField::setting(tag)});
    }
    // [BKGR] knows no "NO": the value is the path, and empty means none.
    if (!backgroundPath.isEmpty())
        checkPicture(
            context, backgroundPath,
            {-1, FindingField::layoutLine({LayoutObjectId::Background, LayoutProperty::Picture})});
    // Runs whatever the settings hold, since the menu takes these pictures by their fixed names.
    checkFixedPictures(context);
}

QList<Finding> checkConfig(const QString& folder, QByteArrayView bytes, const ConfigFile& config,
                           const DiscCheckOptions& options) {
    // One absolute, cleaned form of the folder, so that the paths noted as named and the tests of
    // whether a path stays on the disc all compare like with like.
    const QString discFolder = QDir::cleanPath(QDir(folder).absolutePath());
    const CheckTexts texts(options.language);
    DiscContext context(discFolder, config, texts);
    // The false tells defaultDiscSystems that no Windows menu is at hand.
    const DiscSystems systems = options.systems.value_or(defaultDiscSystems(discFolder, false));

    // Works on the raw bytes rather than the model, so that it can report by line number.
    checkLookAlikeTags(context, bytes);
    checkEncoding(context);
    checkTitleAndApplications(context);
    checkCategoryList(context);
    checkApplicationNames(context);
    // Computed once and shared by the layout check, the background picture and the text panel's
    // size.
    const MenuLayout geometry = menuGeometry(config.layout);
    checkLayout(context, geometry);
    checkGeneralPictures(context, geometry.backgroundPath());
    // The same for every application, so it is worked out once, before the loop.
    const int panelCharacters = textPanelCharacters(geometry);
    for (int i = 0; i < config.apps.size(); ++i) {
        const AppEntry& app = config.apps.at(i);
        checkApplicationCategory(context, i);
        checkDescriptionLength(context, i, panelCharacters);
        if (configvalue::isSet(app.picture))
            checkPicture(context, app.picture, {i, FindingField::setting(ConfigTag::AppPicture)});
        checkApplicationCommands(context, i, systems);
    }
    // Must follow every check that notes named files, since it reads context.named().
    if (options.listUnnamedFiles)
        checkUnnamedFiles(context);
    if (options.target)
        checkDiscSize(context, *options.target);
    // Copied after all checks, so it holds every path any of them noted.
    if (options.named)
        *options.named = context.named();
    // Leaves the context with no findings.
    return context.takeFindings();
}

} // namespace

QList<Finding> checkConfigBytes(const QString& folder, QByteArrayView bytes,
                                const DiscCheckOptions& options) {
    return checkConfig(folder, bytes, parseConfig(bytes), options);
}

QList<Finding> checkDisc(const QString& folder, const ConfigReadResult& config,
                         const DiscCheckOptions& options) {
    // The finding keeps its defaults: Error severity, application -1 and an empty field.
    if (!config.config) {
        Finding finding;
        finding.code = QStringLiteral("unreadable-config");
        finding.path = QStringLiteral("config.ini");
        finding.message = CheckTexts(options.language).text(finding.code).arg(config.errorMessage);
        return {finding};
    }
    return checkConfig(folder, config.bytes, *config.config, options);
}

QList<Finding> checkDisc(const QString& folder, const DiscCheckOptions& options) {
    // Without a match it still passes folder/config.ini, so that readConfig fails on it and the
    // failure becomes the single unreadable-config finding.
    const QString configPath = paths::findInFolder(folder, QStringLiteral("config.ini"))
                                   .value_or(folder + QStringLiteral("/config.ini"));
    return checkDisc(folder, readConfig(configPath), options);
}
