#pragma once

#include "disccontext.h"

#include <discsystems.h>

// The folder and the commands of application index, as the menu's buttons
// would use them on each system the disc serves (the record's command for
// that system, else its common one): documents, archives and the record's
// folder must be on the disc, and so must programs, unless a command leaves
// its program to the end user's system (a warning). A program that cannot run
// on a system that would start it points at that system's own command of the
// button, which the author fills to mend it; a script that cannot start and a
// program that depends on its execute bit are pointed out where Linux starts
// them.
void checkApplicationCommands(DiscContext& context, int index, DiscSystems systems);
