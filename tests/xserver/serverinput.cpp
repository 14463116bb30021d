/*
 * Opens one connection to the X server named by DISPLAY when constructed and closes it when
 * destroyed, and turns each call into XTest fake events on that connection. Key input goes through
 * tap and hold, which look up the server's key code for a key symbol and send a press, a release
 * or both. Control chords wrap the tapped key in held modifiers and let them go in reverse order.
 * Pointer calls move the pointer and press or release button one, and sync waits until the server
 * has handled every request sent so far.
 */
#include "serverinput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

ServerInput::ServerInput()
    : m_display(XOpenDisplay(nullptr)) {}

ServerInput::~ServerInput() {
    if (m_display)
        XCloseDisplay(m_display);
}

// The other methods use the connection without checking it, so this is the call to make before any
// of them.
bool ServerInput::isUsable() const {
    int event = 0, error = 0, major = 0, minor = 0;
    return m_display && XTestQueryExtension(m_display, &event, &error, &major, &minor);
}

// Each character's code is used as its key symbol as it stands, so 'a' (0x61) becomes XK_a.
void ServerInput::type(const QString& text) {
    // The Latin-1 letters' key symbols are their character codes.
    for (const QChar c : text)
        tap(c.unicode());
}

void ServerInput::pressReturn() {
    tap(XK_Return);
}

// Shift goes down after Control and comes up before it, so the modifiers nest around the letter;
// the cast through unsigned char keeps codes above 127 from turning negative.
void ServerInput::pressControl(char letter, bool shift) {
    hold(XK_Control_L, true);
    if (shift)
        hold(XK_Shift_L, true);
    tap(static_cast<unsigned char>(letter));
    if (shift)
        hold(XK_Shift_L, false);
    hold(XK_Control_L, false);
}

void ServerInput::tap(unsigned long keysym) {
    hold(keysym, true);
    hold(keysym, false);
}

void ServerInput::hold(unsigned long keysym, bool down) {
    XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, keysym), down ? True : False,
                      CurrentTime);
}

void ServerInput::moveTo(QPoint global) {
    // A screen of -1 moves the pointer on the screen it is already on.
    XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
}

void ServerInput::press() {
    XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
}

void ServerInput::release() {
    XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
}

void ServerInput::sync() {
    XSync(m_display, False);
}
