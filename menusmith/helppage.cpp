#include "helppage.h"

#include "installedhelp.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// Help/index.htm beside the editor wins when it exists; the installed copy is used only when that
// one is missing and the installed one exists.
QString helpPagePath(const QString& editorFolder) {
    const QDir editor(editorFolder);
    const QString beside = editor.filePath(u"Help/index.htm"_s);
    const QString installed = QDir::cleanPath(
        editor.filePath(QStringLiteral(MENUSMITH_INSTALLED_HELP_DIR) + u"/index.htm"_s));
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return installed;
    return beside;
}
