#pragma once

#include <QApplication>
#include <QTest>

#include <cstdio>

// The main of a test that presses keys or moves the pointer of an X server:
// it runs only on the private server that xvfb-run starts for it under CTest
// (which sets flag), and anywhere else reports itself skipped, rather than
// driving the pointer or keyboard of somebody's desktop.
template <typename Test>
int runOnPrivateServer(const char* flag, int argc, char** argv) {
    constexpr int skipped = 77; // CTest's SKIP_RETURN_CODE for these tests
    if (qEnvironmentVariableIsEmpty(flag) || qEnvironmentVariableIsEmpty("DISPLAY") ||
        qgetenv("QT_QPA_PLATFORM") != "xcb") {
        std::puts("SKIP: needs the private X server that xvfb-run starts for it under CTest "
                  "(xvfb-run was not found when the build was configured, or the test was "
                  "started by hand)");
        return skipped;
    }
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
