/*
 * Maps each command button and system to its config tags, and takes the system's own field when it
 * is set, else the common one, handing back that field's text by reference.
 */
#include "systemcommands.h"

#include "configvalues.h"

ConfigTag commonCommandTag(CommandButton button) {
    return button == CommandButton::Install ? ConfigTag::AppInstallCommand
                                            : ConfigTag::AppExtraCommand;
}

ConfigTag systemCommandTag(CommandButton button, TargetSystem system) {
    const bool windows = system == TargetSystem::Windows;
    // Any system that is not Windows gets the Linux tag.
    if (button == CommandButton::Install)
        return windows ? ConfigTag::AppInstallCommandWindows : ConfigTag::AppInstallCommandLinux;
    return windows ? ConfigTag::AppExtraCommandWindows : ConfigTag::AppExtraCommandLinux;
}

ConfigTag commandTagOn(const AppEntry& app, CommandButton button, TargetSystem system) {
    const ConfigTag own = systemCommandTag(button, system);
    // A system field that is empty or "NO" counts as unset, so the common field is used.
    return configvalue::isSet(*appField(app, own)) ? own : commonCommandTag(button);
}

const QString& commandOn(const AppEntry& app, CommandButton button, TargetSystem system) {
    return *appField(app, commandTagOn(app, button, system));
}
