/*
 * Types on the X server through the XTest extension. The constructor opens the display named by
 * the environment and the destructor closes it. Every key is sent as a faked press followed by a
 * release of the keycode mapped from a key symbol. The other methods use the display without
 * checking it, so callers need isUsable to be true first. sync waits until the server has handled
 * the queued events.
 */
#include "serverkeyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

ServerKeyboard::ServerKeyboard()
    : m_display(XOpenDisplay(nullptr)) {}

ServerKeyboard::~ServerKeyboard() {
    if (m_display)
        XCloseDisplay(m_display);
}

bool ServerKeyboard::isUsable() const {
    int event = 0, error = 0, major = 0, minor = 0;
    // Usable only when the display opened and the server offers XTest.
    return m_display && XTestQueryExtension(m_display, &event, &error, &major, &minor);
}

void ServerKeyboard::type(const QString& text) {
    // The Latin-1 letters' key symbols are their character codes.
    for (const QChar c : text)
        tap(c.unicode());
}

void ServerKeyboard::pressReturn() {
    tap(XK_Return);
}

// Modifiers go down before the letter and come up in reverse order, so the server sees Control
// (and Shift) held while the letter is tapped.
void ServerKeyboard::pressWithControl(QChar letter, bool shift) {
    const KeyCode control = XKeysymToKeycode(m_display, XK_Control_L);
    const KeyCode shiftKey = XKeysymToKeycode(m_display, XK_Shift_L);
    XTestFakeKeyEvent(m_display, control, True, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(m_display, shiftKey, True, CurrentTime);
    tap(letter.unicode());
    if (shift)
        XTestFakeKeyEvent(m_display, shiftKey, False, CurrentTime);
    XTestFakeKeyEvent(m_display, control, False, CurrentTime);
}

void ServerKeyboard::tap(unsigned long keysym) {
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
}

void ServerKeyboard::sync() {
    // XSync flushes the queued fake events and waits until the server has processed them; False
    // keeps the events already queued.
    XSync(m_display, False);
}
