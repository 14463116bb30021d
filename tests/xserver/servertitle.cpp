/*
 * Opens its own connection for each call, reads the window's _NET_WM_NAME property as UTF8_STRING
 * and closes the connection before it returns. An empty string stands for no server, no such
 * property or a failed read.
 */
#include "servertitle.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

QString serverWindowTitle(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    QString title;
    // Asks for at most 1024 four-byte units (4096 bytes) of the property; any longer title comes
    // back cut short.
    if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count,
                           &left, &data) == Success &&
        data) {
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(count));
        XFree(data);
    }
    XCloseDisplay(display);
    return title;
}
