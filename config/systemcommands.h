#pragma once

#include "configfile.h"
#include "configtags.h"
#include "discsystems.h"

// Which command the install and extra buttons carry out on each system. A
// record holds one command per button for every system ([COMM], [EXTR]) and
// may hold one of its own for Windows or Linux ([COMW], [COML], [EXTW],
// [EXTL]), which that system's menu takes instead. The captions, and the
// extra button's being enabled by its caption, are the same on every system.

enum class CommandButton : quint8 { Install, Extra };

// [COMM] or [EXTR].
ConfigTag commonCommandTag(CommandButton button);
// [COMW], [COML], [EXTW] or [EXTL].
ConfigTag systemCommandTag(CommandButton button, TargetSystem system);

// The field whose command button carries out on system: the system's own
// when it is set (neither empty nor "NO"), else the common one.
ConfigTag commandTagOn(const AppEntry& app, CommandButton button, TargetSystem system);
// Its value. An install command that is "NO" there disables the button, as
// [COMM] "NO" does: a record with [COMM] "NO" and [COMW] set installs on
// Windows only.
const QString& commandOn(const AppEntry& app, CommandButton button, TargetSystem system);
