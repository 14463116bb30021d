/*
 * Finds the menu.exe to publish for Windows. candidates lists, in order, the file named by the
 * environment variable, the installed place relative to the editor and, for an editor inside its
 * build tree, the built one. find returns the first that is an existing file, and servedSystems
 * uses whether one was found to pick the default systems.
 */
#include "windowsruntime.h"

#include "installedruntime.h"

#include <configpath.h>
#include <servedsystems.h>

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace windowsruntime {

QStringList candidates(const QString& editorFolder, const QString& named) {
    QStringList list;
    if (!named.isEmpty())
        list.append(QFileInfo(named).absoluteFilePath());
    const QDir editor(editorFolder);
    list.append(QDir::cleanPath(editor.absoluteFilePath(
        u"" MENUSMITH_INSTALLED_WINDOWS_MENU_DIR ""_s + u'/' + windowsMenuFileName)));
    // An installed editor never looks into the tree it was built in.
    const QString built = QDir::cleanPath(u"" MENUSMITH_BUILT_WINDOWS_MENU ""_s);
    if (paths::isWithin(editor.absolutePath(), u"" MENUSMITH_BUILD_TREE ""_s) &&
        !list.contains(built))
        list.append(built);
    return list;
}

std::optional<QString> find(const QString& editorFolder) {
    for (const QString& candidate : candidates(editorFolder, qEnvironmentVariable(variable))) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return std::nullopt;
}

} // namespace windowsruntime

DiscSystems servedSystems(const std::optional<DiscSystems>& asked, const QString& discFolder,
                          const QString& editorFolder) {
    if (asked)
        return *asked;
    return defaultDiscSystems(discFolder, windowsruntime::find(editorFolder).has_value());
}
