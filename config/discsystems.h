#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// The systems a menu runs on: Linux with the runtime of menu.sh, Windows with
// menu.exe.
enum class TargetSystem : quint8 { Linux, Windows };

// The system this program was built for.
TargetSystem runningSystem();

// "Linux", "Windows": as reports and texts name them.
QString systemName(TargetSystem system);

// The systems a disc serves: one or both.
class DiscSystems {
public:
    constexpr DiscSystems() = default;
    constexpr explicit DiscSystems(TargetSystem system)
        : m_bits(bit(system)) {}
    static constexpr DiscSystems both() {
        DiscSystems systems(TargetSystem::Linux);
        systems.add(TargetSystem::Windows);
        return systems;
    }

    constexpr void add(TargetSystem system) { m_bits |= bit(system); }
    constexpr bool serves(TargetSystem system) const { return (m_bits & bit(system)) != 0; }
    constexpr bool isEmpty() const { return m_bits == 0; }
    // Linux first, then Windows.
    QList<TargetSystem> systems() const;
    // "Linux", "Windows" or "Linux, Windows".
    QString names() const;

    friend constexpr bool operator==(DiscSystems, DiscSystems) = default;

private:
    static constexpr quint8 bit(TargetSystem system) { return quint8(1u << quint8(system)); }
    quint8 m_bits = 0;
};

// "linux", "windows", "windows,linux" ...: names in any letter case and
// order, separated by commas; nothing for an empty list or an unknown name.
std::optional<DiscSystems> parseDiscSystems(QStringView text);
