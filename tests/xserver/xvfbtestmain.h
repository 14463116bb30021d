#pragma once

#include <QApplication>
#include <QTest>

#include <cstdio>

// The main of a test that drives a real X server: it runs only on the private
// server that xvfb-run starts for it under CTest (add_xvfb_test), and
// otherwise reports itself skipped with the reason.
template <typename Test>
int runOnPrivateXServer(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISCMENU_XVFB") || qEnvironmentVariableIsEmpty("DISPLAY") ||
        qgetenv("QT_QPA_PLATFORM") != "xcb") {
        std::puts("SKIP: needs the private X server that xvfb-run starts for it under CTest "
                  "(xvfb-run was not found when the build was configured, or the test was "
                  "started by hand)");
        return 77; // CTest's SKIP_RETURN_CODE for these tests
    }
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
