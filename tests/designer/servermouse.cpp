/*
 * Drives the X server's pointer through the XTest extension, on a display connection opened in the
 * constructor and closed in the destructor. Callers should check isUsable first; moveTo, press and
 * release queue events, and sync flushes them and waits.
 */
#include "servermouse.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

ServerMouse::ServerMouse()
    : m_display(XOpenDisplay(nullptr)) {}

ServerMouse::~ServerMouse() {
    if (m_display)
        XCloseDisplay(m_display);
}

bool ServerMouse::isUsable() const {
    int event = 0, error = 0, major = 0, minor = 0;
    return m_display && XTestQueryExtension(m_display, &event, &error, &major, &minor);
}

void ServerMouse::moveTo(QPoint global) {
    XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
}

void ServerMouse::press() {
    XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
}

void ServerMouse::release() {
    XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
}

void ServerMouse::sync() {
    XSync(m_display, False);
}
