#pragma once

#include "publisher.h"

#include <QString>

#include <cstdio>
#include <optional>

class UiTexts;

// xorriso started as a program, or an empty writer when it is not installed.
IsoWriter xorrisoWriter();

// Fills in request the systems the disc serves (those asked for, else both
// when menu.exe is found, else Linux) and the runtime of each, found beside
// the editor; nothing, or the message that says which one is missing and
// where it was looked for.
std::optional<QString> findRuntimes(PublishRequest& request, const QString& editorFolder,
                                    const UiTexts& texts);

// `menusmith --publish`: finds the runtimes beside the editor, publishes,
// prints progress and the disc check's findings on out and the outcome on out
// (done) or err (refused). Returns the exit status: 0 done, 1 refused.
int runPublishCommand(PublishRequest request, const QString& language, const QString& editorFolder,
                      FILE* out, FILE* err);
