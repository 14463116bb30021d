#pragma once

#include "gridstep.h"

#include <QPointer>
#include <QWidget>

#include <optional>

// The outline round the object picked in the designer, with eight handles
// on its corners and edges, drawn over the menu face without touching the
// face's own controls. It follows its control wherever the control is moved
// or resized. Only the outline's line and its handles take the mouse; every
// other point of the face stays the face's.
class SelectionOverlay : public QWidget {
    Q_OBJECT

public:
    // Covers face, on top of its controls.
    explicit SelectionOverlay(QWidget* face);

    // Outlines control, a child of the face; the face itself (the window)
    // when control is null.
    void outline(QWidget* control);
    void clear();
    bool isOutlining() const { return m_outlining; }

    // The outline's outer edge in the face's coordinates; empty when none.
    QRect outlineRect() const;
    // Where a handle stands, in the face's coordinates.
    QRect handleRect(DragHandle handle) const;
    // The handle at point (face coordinates): Body on the outline's line,
    // nothing off the outline.
    std::optional<DragHandle> handleAt(QPoint point) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Over a handle the pointer shows the way it resizes; over the line, that it moves.
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Takes the new place of the control or the face.
    void follow();
    QRegion shape() const;

    QPointer<QWidget> m_control;
    bool m_outlining = false;
};
