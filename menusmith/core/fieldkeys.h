#pragma once

#include <configtags.h>

#include <QStringView>

// The key of the words in the editor's texts that name the field of tag
// ("fldTitle": "Title"), as the disc check's findings and the undo history
// name it.
QStringView fieldKey(ConfigTag tag);
