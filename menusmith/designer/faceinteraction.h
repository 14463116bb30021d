#pragma once

#include "gridstep.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <optional>

class DesignerWindow;
class QKeyEvent;
class QMouseEvent;
class SelectionOverlay;

// What the author does with the mouse and the keys on the designer's copy of
// the menu window. A click picks an object; dragging an object moves it, and
// dragging a handle of its outline resizes it, in whole grid steps counted
// from where it stood when the drag began; the arrow keys move the picked
// object by one step, Shift with an arrow makes it taller, shorter, wider or
// narrower, as the modificator's arrows do. Every change goes through the
// face's layout (or the window's own placement), which refuses what the file
// cannot hold.
class FaceInteraction : public QObject {
    Q_OBJECT

public:
    explicit FaceInteraction(DesignerWindow& designer);
    ~FaceInteraction() override;

    // The distance in pixels of one step; nothing while there is none, when
    // a drag moves nothing.
    using StepSource = std::function<std::optional<double>()>;
    void setStepSource(StepSource source) { m_stepSource = std::move(source); }

    std::optional<LayoutObjectId> selected() const { return m_selected; }
    // Outlines object, or nothing.
    void select(std::optional<LayoutObjectId> object);
    SelectionOverlay* overlay() const { return m_overlay; }

signals:
    // A click on an object, or the start of a drag on one not yet picked.
    void picked(LayoutObjectId object);
    // An arrow key, with the picked object's arrow of the modificator.
    void stepRequested(GridAction action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the mouse took hold of at its press.
    struct Hold {
        QPointer<QWidget> widget;
        LayoutObjectId object;
        DragHandle handle;
        QPointF startGlobal;
        FaceGeometry start; // pixels for a control, twips for the window
        bool dragging = false;
    };

    std::optional<LayoutObjectId> pickTarget(const QObject* watched) const;
    bool mousePressed(QWidget* watched, const QMouseEvent& event);
    void mouseMoved(const QMouseEvent& event);
    void mouseReleased(QWidget* watched, const QMouseEvent& event);
    bool keyPressed(const QKeyEvent& event);
    void pick(LayoutObjectId object);
    FaceGeometry placeOf(LayoutObjectId object) const;
    void dragTo(QPointF global);

    DesignerWindow& m_designer;
    SelectionOverlay* m_overlay = nullptr;
    StepSource m_stepSource;
    std::optional<LayoutObjectId> m_selected;
    std::optional<Hold> m_hold;
};
