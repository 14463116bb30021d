#pragma once

#include <QPoint>

// The pointer of the X server named by DISPLAY, moved and pressed through its
// XTest extension as a hand on the mouse would. Kept apart from the tests,
// whose Qt names the X headers' macros would clash with.
class ServerMouse {
public:
    ServerMouse();
    ~ServerMouse();
    ServerMouse(const ServerMouse&) = delete;
    ServerMouse& operator=(const ServerMouse&) = delete;

    // False without a server, or without XTest on it.
    bool isUsable() const;
    void moveTo(QPoint global);
    void press();   // the left button
    void release(); // the left button
    // Returns once the server has taken every request so far.
    void sync();

private:
    struct _XDisplay* m_display = nullptr;
};
