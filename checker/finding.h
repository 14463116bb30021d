#pragma once

#include <configtags.h>

#include <QList>
#include <QString>

// The pictures the menu takes from its folder by a fixed name.
enum class FixedPicture : quint8 { Logo, DefaultPicture, Splash };
inline constexpr FixedPicture allFixedPictures[] = {
    FixedPicture::Logo, FixedPicture::DefaultPicture, FixedPicture::Splash};
// "logo.bmp", "default.bmp", "splash.bmp".
QString fixedPictureName(FixedPicture picture);

// What in config.ini or on the disc a finding is about, by kind, so that the
// editor can open the place that holds it. The reports write it as text().
class FindingField {
public:
    enum class Kind : quint8 {
        None,         // the disc or the file as a whole
        Setting,      // a setting, the categories or a field of an application
        LayoutLine,   // a line of the layout section
        Control,      // a control of the menu window, or the window itself
        Line,         // a line of config.ini, by its number
        FixedPicture, // a picture the menu takes by its fixed name
    };

    FindingField() = default;
    static FindingField setting(ConfigTag tag) { return {Kind::Setting, tag, {}, 0, {}}; }
    static FindingField layoutLine(LayoutKey key) { return {Kind::LayoutLine, {}, key, 0, {}}; }
    static FindingField control(LayoutObjectId object) {
        return {Kind::Control, {}, {object, {}}, 0, {}};
    }
    static FindingField line(int number) { return {Kind::Line, {}, {}, number, {}}; }
    static FindingField fixedPicture(FixedPicture picture) {
        return {Kind::FixedPicture, {}, {}, 0, picture};
    }

    Kind kind() const { return m_kind; }
    ConfigTag tag() const { return m_tag; }                   // a Setting's
    LayoutKey layoutKey() const { return m_layout; }          // a LayoutLine's
    LayoutObjectId object() const { return m_layout.object; } // a Control's or a LayoutLine's
    int lineNumber() const { return m_line; }                 // a Line's, from 1
    FixedPicture picture() const { return m_picture; }        // a FixedPicture's

    // As the reports write it: "[COMM]", "[CO1T]", "Command1", "Form1",
    // "line 12", "logo.bmp"; empty for None.
    QString text() const;

    friend bool operator==(const FindingField&, const FindingField&) = default;

private:
    FindingField(Kind kind, ConfigTag tag, LayoutKey layout, int line, FixedPicture picture)
        : m_kind(kind)
        , m_tag(tag)
        , m_layout(layout)
        , m_line(line)
        , m_picture(picture) {}

    Kind m_kind = Kind::None;
    ConfigTag m_tag{};
    LayoutKey m_layout{};
    int m_line = 0;
    FixedPicture m_picture{};
};

// One thing the disc check found: how bad it is, a stable code for scripts,
// where it is (application, field, path) and why, in the program's language.
struct Finding {
    enum class Severity { Info, Warning, Error };

    Severity severity = Severity::Error;
    QString code;      // "missing-file", "windows-only", ...
    int appIndex = -1; // 0-based application, -1 for the rest of the file
    QString appName;
    FindingField field;
    QString path; // the path as config.ini writes it, when the finding is about one
    QString message;

    friend bool operator==(const Finding&, const Finding&) = default;
};

// "error", "warning" or "info": the names the reports use in both languages.
QString severityName(Finding::Severity severity);

// The exit status of a check: 0 clean (information does not count), 1 warnings
// only, 3 errors.
int checkExitStatus(const QList<Finding>& findings);
