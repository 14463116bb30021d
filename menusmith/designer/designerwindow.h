#pragma once

#include "configfile.h"
#include "gridstep.h"
#include "menuface.h"
#include "windowtwips.h"

#include <QMainWindow>

class FaceInteraction;
class QLineEdit;
class QScrollArea;

// The layout designer: a working copy of the menu window, filled from the
// project and laid out by its layout lines, on which the author picks the
// object that the modificator then changes, or drags it into place.
class DesignerWindow : public QMainWindow {
    Q_OBJECT

public:
    // frameHeight: the editor's measure of title bar, menu bar and borders,
    // which turns the stored client height into the window's outer height.
    explicit DesignerWindow(int frameHeight, QWidget* parent = nullptr);
    ~DesignerWindow() override;

    MenuFace* face() const { return m_face; }
    // The mouse and keys on the face: picks, drags, handles, arrows.
    FaceInteraction* interaction() const { return m_interaction; }
    QLineEdit* aboutField() const { return m_aboutField; } // Text2, hidden
    int frameHeight() const { return m_frameHeight; }
    qreal twipsPerPixel() const { return m_twipsPerPixel; }

    // Shows project: the pictures of pictureFolder, the names, texts and
    // pictures of the project, then its layout lines. Without a project
    // (a file that could not be read) the built-in placement stays.
    void load(const ConfigFile* project, const QString& pictureFolder);
    // The folder load was given: the project's, to which the window's
    // background picture is stored relative.
    const QString& projectFolder() const { return m_pictureFolder; }

    // Names the face's controls for a screen reader in language, and
    // captions its three buttons with those names, so that the author sees
    // which button is which whatever its picture.
    void nameControls(QStringView language);

    // The window's place and outer size as last set, or as the user has left
    // it by dragging the window.
    WindowTwips windowTwips() const;
    // False, changing nothing, for a negative size or one wider or taller
    // than the file's layout lines can hold.
    bool setWindowTwips(const WindowTwips& window);

signals:
    // A click on one of the objects, or a drag starting on it; Window for the free area.
    void picked(LayoutObjectId object);
    // An arrow key on the picked object: the modificator's arrow of that name.
    void stepRequested(GridAction action);
    void aboutRequested();
    // The close box, or close() called by anyone: the owner runs the closing
    // sequence.
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply(const ConfigFile& project);
    void loadFixedPictures();
    void loadPictureUnlessUnset(FacePicture which, const QString& storedPath);
    void applyWindowLine(LayoutProperty property, double value);
    void placeWindow();
    QSize frameMargins() const;
    // The face at the window's designed size, whatever part the screen shows.
    QSize designedFaceSize(const WindowTwips& window) const;
    void placeAgainIfTheFrameChanged();

    QScrollArea* m_scroller = nullptr;
    MenuFace* m_face = nullptr;
    FaceInteraction* m_interaction = nullptr;
    QLineEdit* m_aboutField = nullptr;
    int m_frameHeight = 0;
    qreal m_twipsPerPixel = 15;
    WindowTwips m_window;
    QRect m_placedFrame;   // where the platform put the window when it was last placed
    QSize m_placedMargins; // the frame around the client area at that time
    bool m_placing = false;
    QString m_pictureFolder;
};
