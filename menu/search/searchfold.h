#pragma once

#include <QString>
#include <QStringView>

// A text as the application search compares it: without accents, in one
// letter case, letters that are written two ways written one way ("ß" as
// "ss", "æ" as "ae", "ø" as "o", "ł" as "l", "ﬁ" as "fi", full-width letters
// as plain ones), blanks as single spaces. Folds with Qt's own Unicode
// tables, the same for every language.
QString foldForSearch(QStringView text);
