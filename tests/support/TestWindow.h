#pragma once

#include <QQuickItem>
#include <QTemporaryDir>

#include "qt/Application.h"
#include "support/TestEditor.h"

namespace vorda {

/// The real window on the real services, with a home of its own and a fake clock. It is operated
/// by mouse and key events on the items that have the given accessible names. Any warning from Qt
/// or QML fails the test.
class TestWindow : public testing::Test {
protected:
    TestWindow();
    ~TestWindow() override;

    /// Starts a run, which shows the start view. At this size a unit is half a window pixel.
    void Launch(const EditorOptions& options = {}, QSize size = {540, 1170});
    /// Starts a run and goes on to the workspace, with a square canvas.
    void OpenWorkspace(const EditorOptions& options = {});
    /// Ends the run as the program does: the window goes, then the editor, then the services.
    void Close() { application_.reset(); }

    void Wait(Duration time);
    void Settle() { Wait(60ms); }

    /// The visible, enabled item with that accessible name, or null.
    QQuickItem* Find(const QString& name);
    /// The same, scrolled into view by the wheel. Throws if no list holds it.
    QQuickItem& Item(const QString& name);
    /// The part of the item in the window that the lists around it leave in sight.
    static QRectF ShownPart(const QQuickItem& item);
    /// Turns the wheel a little over the list at `over`, so that it cuts off items at both edges,
    /// and clicks the row of pixels in sight nearest the edge (top or bottom) of the named item
    /// that is cut off there. Returns that item's name. Throws if no item is cut off.
    QString ClickCutOffItem(QPoint over, Qt::Edge edge, const QStringList& names);
    /// A point of that item in the window, as shares of its width and height.
    QPoint PointOf(const QString& name, QPointF share = {0.5, 0.5});
    /// A point of the design in the window. In units from the canvas's centre, y pointing up.
    QPoint PointAt(Vec2 point);

    // Each of these settles afterwards.
    void Click(const QString& name) { ClickAt(PointOf(name)); }
    void ClickAt(QPoint point);
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {});
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Types into whatever has the keyboard.
    void TypeText(const QString& text);

    /// Saves from the workspace and reads the new file, not premultiplied.
    QImage Save(const QString& format = "PNG");
    /// The paths of all files in the album, hidden ones too, by name.
    QStringList AlbumFiles() const;
    QImage Screenshot();

    Application& App() { return *application_; }
    EditorWindow& Window() { return application_->window; }
    Stage& GetStage() { return application_->editor.GetStage(); }
    LayerSlot& Slot(int number) { return GetStage().slots[number]; }

    QTemporaryDir home;
    Folders folders{home.filePath("configuration"), home.filePath("pictures"), VORDA_FONTS,
                    home.path()};

private:
    bool ScrollThrough(QQuickItem& list, const QString& name);

    std::unique_ptr<Application> application_;
    QtMessageHandler previousHandler_;
};

}  // namespace vorda

inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << text.toStdString();
}

inline void PrintTo(const QColor& colour, std::ostream* stream) {
    *stream << colour.name(QColor::HexArgb).toStdString();
}
