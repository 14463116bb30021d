/*
 * Maps tags to the fields of ConfigFile and AppEntry, so that readers and checks can loop over
 * tags instead of naming each field. One template per record serves both the mutable and the const
 * overloads. Result is given explicitly so that it keeps the const of the record. A tag outside a
 * switch yields nullptr, which callers use to tell the kind of a tag.
 */
#include "configfile.h"

#include "configvalues.h"

#include <algorithm>

namespace {

template <typename Config, typename Result>
Result* generalSettingOf(Config& config, ConfigTag tag) {
    switch (tag) {
    case ConfigTag::Title:
        return &config.title;
    case ConfigTag::WindowIcon:
        return &config.windowIcon;
    case ConfigTag::InstallButtonPicture:
        return &config.installButtonPicture;
    case ConfigTag::InstallButtonPressedPicture:
        return &config.installButtonPressedPicture;
    case ConfigTag::ExtraButtonPicture:
        return &config.extraButtonPicture;
    case ConfigTag::ExtraButtonPressedPicture:
        return &config.extraButtonPressedPicture;
    case ConfigTag::IntroText:
        return &config.introText;
    case ConfigTag::AboutText:
        return &config.aboutText;
    case ConfigTag::Language:
        return &config.language;
    case ConfigTag::CodePage:
        return &config.codePage;
    default:
        // Application, category and any other tags land here. parseConfig relies on this nullptr
        // to send a tag on to its other branches.
        return nullptr;
    }
}

template <typename App, typename Result>
Result* appFieldOf(App& app, ConfigTag tag) {
    switch (tag) {
    case ConfigTag::AppName:
        return &app.name;
    case ConfigTag::AppDescription:
        return &app.description;
    case ConfigTag::AppPicture:
        return &app.picture;
    case ConfigTag::AppInstallCaption:
        return &app.installCaption;
    case ConfigTag::AppInstallCommand:
        return &app.installCommand;
    case ConfigTag::AppFolder:
        return &app.folder;
    case ConfigTag::AppExtraCaption:
        return &app.extraCaption;
    case ConfigTag::AppExtraCommand:
        return &app.extraCommand;
    case ConfigTag::AppCategory:
        return &app.category;
    case ConfigTag::AppInstallCommandWindows:
        return &app.installCommandWindows;
    case ConfigTag::AppInstallCommandLinux:
        return &app.installCommandLinux;
    case ConfigTag::AppExtraCommandWindows:
        return &app.extraCommandWindows;
    case ConfigTag::AppExtraCommandLinux:
        return &app.extraCommandLinux;
    default:
        // General-setting and category tags land here. Each caller below dereferences the result,
        // so it must pass only application tags.
        return nullptr;
    }
}

} // namespace

QString* generalSetting(ConfigFile& config, ConfigTag tag) {
    return generalSettingOf<ConfigFile, QString>(config, tag);
}

const QString* generalSetting(const ConfigFile& config, ConfigTag tag) {
    return generalSettingOf<const ConfigFile, const QString>(config, tag);
}

QString* appField(AppEntry& app, ConfigTag tag) {
    return appFieldOf<AppEntry, QString>(app, tag);
}

const QString* appField(const AppEntry& app, ConfigTag tag) {
    return appFieldOf<const AppEntry, const QString>(app, tag);
}

// Each tag in systemCommandTags must be one that appFieldOf maps, because the pointer is
// dereferenced unchecked. The result is true as soon as any one of those fields is set in
// configvalue's sense.
bool setsSystemCommand(const AppEntry& app) {
    return std::any_of(std::begin(systemCommandTags), std::end(systemCommandTags),
                       [&](ConfigTag tag) { return configvalue::isSet(*appField(app, tag)); });
}
