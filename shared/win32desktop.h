#pragma once

#include "desktop.h"

// The desktop seam on Windows: a command line goes whole to CreateProcessW,
// started in its working folder, as the menu has always started programs;
// documents, installer packages (".msi"), addresses and folders go to the
// shell (ShellExecuteExW), which picks the application as Explorer would. The
// shell shows no message of its own: a failure is told to the caller, which
// says it as the menu does on every system.
class Win32Desktop : public Desktop {
public:
    bool openDocumentOrAddress(const QString& target) override;
    bool startProgram(const QString& commandLine, const QString& workingFolder) override;
    bool openFolder(const QString& folder) override;
    DesktopFailure lastFailure() const override { return m_failure; }

    // What a Windows error number means to the user.
    static DesktopFailure::Reason reasonOf(unsigned long systemError);

private:
    bool shellOpen(const QString& file, const QString& parameters, const QString& folder);
    bool succeed();
    bool fail(DesktopFailure::Reason reason, const QString& file);

    DesktopFailure m_failure;
};
