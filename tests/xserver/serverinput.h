#pragma once

#include <QPoint>
#include <QString>

// The keyboard and pointer of the X server named by DISPLAY, driven through
// its XTest extension as a hand on the keys and the mouse would. Kept apart
// from the tests, whose Qt names the X headers' macros would clash with.
class ServerInput {
public:
    ServerInput();
    ~ServerInput();
    ServerInput(const ServerInput&) = delete;
    ServerInput& operator=(const ServerInput&) = delete;

    // False without a server, or without XTest on it.
    bool isUsable() const;

    // Presses and releases the key of each small letter or digit of text.
    void type(const QString& text);
    void pressReturn();
    // A letter key with Control held, and Shift too when asked.
    void pressControl(char letter, bool shift = false);

    void moveTo(QPoint global);
    void press();   // the left button
    void release(); // the left button

    // Returns once the server has taken every request so far.
    void sync();

private:
    void tap(unsigned long keysym);
    void hold(unsigned long keysym, bool down);

    struct _XDisplay* m_display = nullptr;
};
