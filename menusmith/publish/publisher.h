#pragma once

#include "disccopy.h"

#include <discsystems.h>
#include <finding.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class UiTexts;

// What the author asks Publish for: the project folder made into a disc
// folder, with the menu runtime, and optionally an ISO image of it.
struct PublishRequest {
    QString projectFolder;
    QString targetFolder;
    QString runtimeFolder;  // a gathered menu runtime, for Linux
    QString windowsRuntime; // menu.exe for Windows; empty when there is none
    // The systems the disc serves; nothing: both with windowsRuntime, else Linux.
    std::optional<DiscSystems> systems;
    bool ignoreCheckErrors = false; // publish although the disc check finds errors
    bool replaceConfig = false;     // over another config.ini in the target
    QString isoFile;                // empty: no image
};

struct PublishResult {
    bool published = false;
    bool stopped = false;      // ended by a Stop before it was done
    QString message;           // why not, or what was made
    QList<Finding> findings;   // what the disc check found
    bool needsConsent = false; // refused for check errors or another config.ini
};

// Writes an ISO image with xorriso's arguments; nothing, or why it failed.
using IsoWriter = std::function<std::optional<QString>(const QStringList& arguments)>;
// Hears one line of progress at a time.
using ProgressLine = std::function<void(const QString& line)>;

// True when target holds a config.ini other than projectConfig's, which
// publishing would replace.
bool targetHasOtherConfig(const QString& target, const QString& projectConfig);

// Checks the project for the systems the disc serves, copies it and their
// runtimes into the target (the Linux runtime into discmenu-runtime/, menu.exe
// to the root and what goes with it into discmenu-runtime/windows/), writes
// the disc's start-up files, removes what an earlier Publish wrote there and the
// project no longer has, writes the list of what it wrote (PublishManifest)
// and, when asked, the image (through isoWriter; empty when xorriso is not
// installed). Nothing is copied when a step before the copy refuses.
// stopAsked, asked between files and steps, ends it early: the target then
// keeps the files copied so far and the list of the Publish before, which
// is written last.
PublishResult publishDisc(const PublishRequest& request, const UiTexts& texts,
                          const ProgressLine& progress, const IsoWriter& isoWriter,
                          const StopAsked& stopAsked = {});

// xorriso's arguments for an image of folder: Rock Ridge for Linux, Joliet
// for Windows, files over 4 GiB allowed.
QStringList xorrisoArguments(const QString& folder, const QString& isoFile,
                             const QString& volumeName);
