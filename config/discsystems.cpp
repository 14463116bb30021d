/*
 * Names and parses the set of systems a disc serves. systems() lists the set with Linux first,
 * then Windows, and names() joins those names with ", ".
 */
#include "discsystems.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

TargetSystem runningSystem() {
#ifdef Q_OS_WIN
    return TargetSystem::Windows;
#else
    return TargetSystem::Linux;
#endif
}

QString systemName(TargetSystem system) {
    return system == TargetSystem::Windows ? u"Windows"_s : u"Linux"_s;
}

QList<TargetSystem> DiscSystems::systems() const {
    QList<TargetSystem> list;
    for (const TargetSystem system : {TargetSystem::Linux, TargetSystem::Windows}) {
        if (serves(system))
            list.append(system);
    }
    return list;
}

QString DiscSystems::names() const {
    QStringList list;
    for (const TargetSystem system : systems())
        list.append(systemName(system));
    return list.join(u", "_s);
}

// A single empty or unknown part fails the whole text, while a repeated name only sets the same
// bit again. For example, "linux, Windows" gives both, but "" or "linux," yields an empty part and
// returns nothing.
std::optional<DiscSystems> parseDiscSystems(QStringView text) {
    DiscSystems systems;
    for (const QStringView name : text.split(u',')) {
        const QStringView word = name.trimmed();
        if (word.compare(u"linux", Qt::CaseInsensitive) == 0)
            systems.add(TargetSystem::Linux);
        else if (word.compare(u"windows", Qt::CaseInsensitive) == 0)
            systems.add(TargetSystem::Windows);
        else
            return std::nullopt;
    }
    return systems.isEmpty() ? std::nullopt : std::optional<DiscSystems>(systems);
}
