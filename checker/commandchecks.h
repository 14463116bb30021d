#pragma once

#include "disccontext.h"

// The folder, install command and extra command of application index, as the
// menu's buttons would use them: documents, archives and the record's folder
// must be on the disc, and so must programs, unless a command leaves its
// program to the end user's system (a warning); a program that only runs on
// one system is noted, and a script that cannot start and a program that
// depends on its execute bit are pointed out.
void checkApplicationCommands(DiscContext& context, int index);
