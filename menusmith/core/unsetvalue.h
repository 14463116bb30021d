#pragma once

#include <configvalues.h>

#include <QString>

// The unset value "NO" of config.ini is what the file stores for a picture,
// caption, command or folder the author left empty; the editor's fields show
// it as empty, and an empty field goes back to the file as "NO". The file
// cannot tell the two apart, so a field typed as "NO" reads back empty, which
// is what the menu makes of it too: not set.
namespace unsetvalue {

inline QString shown(const QString& stored) {
    return configvalue::isUnset(stored) ? QString() : stored;
}

inline QString stored(const QString& shown) {
    return shown.isEmpty() ? configvalue::unset : shown;
}

} // namespace unsetvalue
