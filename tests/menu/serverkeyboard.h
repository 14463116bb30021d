#pragma once

#include <QString>

// The keyboard of the X server named by DISPLAY, pressed through its XTest
// extension as a hand on the keys would. Kept apart from the tests, whose Qt
// names the X headers' macros would clash with.
class ServerKeyboard {
public:
    ServerKeyboard();
    ~ServerKeyboard();
    ServerKeyboard(const ServerKeyboard&) = delete;
    ServerKeyboard& operator=(const ServerKeyboard&) = delete;

    // False without a server, or without XTest on it.
    bool isUsable() const;
    // Presses and releases the key of each small letter or digit of text.
    void type(const QString& text);
    void pressReturn();
    // Presses the small letter while Control is held, and Shift too when asked.
    void pressWithControl(QChar letter, bool shift = false);
    // Returns once the server has taken every request so far.
    void sync();

private:
    void tap(unsigned long keysym);

    struct _XDisplay* m_display = nullptr;
};
