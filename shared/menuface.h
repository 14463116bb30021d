#pragma once

#include "configcolour.h"
#include "configtags.h"
#include "menulayout.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The pictures the face shows, besides the colours.
enum class FacePicture : quint8 {
    InstallButton,        // Command1
    InstallButtonPressed, // Command1 while held down
    ExtraButton,          // Command4
    ExtraButtonPressed,   // Command4 while held down
    AppPicture,           // Picture5 inside Picture1
    Logo,                 // Picture2 inside Picture9
    Background,           // the window's own picture, at the top left
};

// The client area of the menu window: its controls at absolute pixel
// positions, their colours and pictures, and the window's background colour
// and picture. Where everything stands and in which colours is its layout
// model's; the face shows it. The menu window and the layout designer both
// show one, each with its own built-in placement.
class MenuFace : public QWidget {
    Q_OBJECT

public:
    explicit MenuFace(const FacePlacement& placement, QWidget* parent = nullptr);
    ~MenuFace() override;

    QListWidget* appList() const { return m_list; }          // List2
    QComboBox* categoryBox() const { return m_combo; }       // Combo1
    QFrame* appPictureFrame() const { return m_picture1; }   // Picture1
    QLabel* appPicture() const { return m_picture5; }        // Picture5
    QPlainTextEdit* textPanel() const { return m_text; }     // Text1
    QPushButton* installButton() const { return m_install; } // Command1
    QPushButton* exploreButton() const { return m_explore; } // Command2
    QPushButton* extraButton() const { return m_extra; }     // Command4
    QFrame* logoFrame() const { return m_picture9; }         // Picture9
    QLabel* logo() const { return m_picture2; }              // Picture2

    // The widget of one of the seven movable controls; null for the window.
    QWidget* control(LayoutObjectId id) const;

    // What the face shows, as the layout block would write it.
    const MenuLayout& layout() const { return m_layout; }

    FaceGeometry controlGeometry(LayoutObjectId id) const { return m_layout.geometry(id); }
    // Places the control; the widget takes the rounded values. What the
    // layout refuses (a size below zero, for one) leaves the control where it was.
    bool setControlGeometry(LayoutObjectId id, const FaceGeometry& geometry);

    ConfigColour backColour(LayoutObjectId id) const;
    void setBackColour(LayoutObjectId id, ConfigColour colour);
    // Only the list and the text panel have a text colour of their own.
    ConfigColour textColour(LayoutObjectId id) const;
    bool setTextColour(LayoutObjectId id, ConfigColour colour);

    ConfigColour windowColour() const { return ConfigColour(m_layout.windowColour()); }
    void setWindowColour(ConfigColour colour);

    // Relative picture paths are looked up in this folder; the current
    // folder when none was set.
    void setPictureFolder(const QString& folder) { m_folder = folder; }
    QString pictureFolder() const;

    // A null pixmap keeps the picture that is shown.
    void setPicture(FacePicture which, const QPixmap& pixmap);
    QPixmap picture(FacePicture which) const;
    // Loads storedPath; false, keeping the old picture, when it does not load.
    bool loadPicture(FacePicture which, const QString& storedPath);

    // The background path as the last [BKGR] line gave it, to write it back.
    QString backgroundPath() const { return m_layout.backgroundPath(); }

    // Applies one layout line at once, by the rules of MenuLayout. The
    // window's position and size belong to the owner and come back as
    // ForWindow; [FO1C] and [BKGR] are the face's own, as it fills the whole
    // client area. A background picture that does not load is Unchanged.
    LayoutLineResult applyLayoutLine(LayoutKey key, QStringView value);

    // Centres Picture5 in Picture1 and Picture2 in Picture9.
    void centrePictures();

    // Shows Combo1 over the top of List2, as the menu does with categories on:
    // the drop-down takes the list's left, top, width and colours, and the
    // list gets shorter by the drop-down's height and moves down as much.
    void showCategoryBoxOverList();
    // Lends the top of List2's rectangle to widget (the menu's search box):
    // it takes the list's left, top and width and its own height, at most
    // half the list's, and the list shows below it. Null gives the list its
    // whole rectangle back. The layout keeps the list's rectangle as it is.
    void lendListTop(QWidget* widget);
    // The height of one row of List2, and how many rows its rectangle shows
    // at once.
    int listRowHeight() const;
    int listRowsShown() const;
    // Each of the two on its own: the designer keeps the logo centred in its
    // frame at every change, the application picture only when asked.
    void centreLogo();
    void centreAppPicture();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Shows what the layout holds for one object: a control's place or
    // colours, the window's colour or its background picture; false when the
    // background picture does not load.
    bool showChange(LayoutKey key);
    void showGeometry(LayoutObjectId id);
    void showColours(LayoutObjectId id);
    void showWindowColour();
    bool showBackground();
    void showButtonPicture(QPushButton* button, bool down);
    static void centreIn(QWidget* picture, const QWidget* frame);

    QListWidget* m_list = nullptr;
    QComboBox* m_combo = nullptr;
    QFrame* m_picture1 = nullptr;
    QLabel* m_picture5 = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_install = nullptr;
    QPushButton* m_explore = nullptr;
    QPushButton* m_extra = nullptr;
    QFrame* m_picture9 = nullptr;
    QLabel* m_picture2 = nullptr;

    MenuLayout m_layout;
    std::array<QWidget*, kLayoutControlCount> m_controls{}; // by LayoutObjectId
    std::array<QPixmap, 7> m_pictures;                      // by FacePicture
    QString m_folder;
    QSize m_clientSize;
};
