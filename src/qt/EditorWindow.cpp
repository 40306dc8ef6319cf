/*
 * Joins the editor to Qt Quick in both directions. Each frame runs the editor and then publishes
 * its stage to the scene that the QML shows, while window events come back as key reports, Escape,
 * pausing and pointer state. The zoom is worked out anew at every resize, so that the whole phone
 * screen stays in view.
 */
#include "qt/EditorWindow.h"

#include <QScreen>

#include "qt/AccessibleField.h"
#include "qt/adaptors/SceneAdaptor.h"

namespace vorda {
namespace {

/// Leaves room for a title bar.
constexpr int kDesktopMargin = 48;
constexpr int kShortestWindowSide = 160;

}  // namespace

EditorWindow::EditorWindow(WindowEngine& engine, Editor& editor, FontLibrary& fonts, QSize size)
    : QQuickView(&engine, nullptr),
      editor_(editor),
      scene_(new SceneAdaptor(editor.GetStage(), fonts, engine)) {
    InstallAccessibleFields();
    setTitle("Vorda");
    setColor(Qt::black);
    setResizeMode(SizeRootObjectToView);
    setMinimumSize({kShortestWindowSide, kShortestWindowSide});
    // The size comes from the scene, so the scene must exist by now, and the zoom in turn needs
    // the size.
    resize(size.isValid() ? size : SizeThatFitsDesktop());
    FitScreenIntoWindow();
    scene_->Publish();
    setSource(WindowEngine::kMainView);
    connect(this, &QWindow::windowStateChanged, this, &EditorWindow::FollowWindowState);
}

void EditorWindow::ChooseBackend() {
    // The canvas is painted by the processor anyway, and this way every machine shows the same.
    setGraphicsApi(QSGRendererInterface::Software);
}

void EditorWindow::RunFrame(Duration elapsed) {
    editor_.RunFrame(elapsed);
    // The order matters: publishing shows what the frame changed, which may hide the focused
    // control, and only then can the focus be moved.
    scene_->Publish();
    focusKeeper_.Keep();
}

bool EditorWindow::event(QEvent* event) {
    focusKeeper_.Notice(*event);
    FollowPointer(*event);
    return QQuickView::event(event);
}

void EditorWindow::resizeEvent(QResizeEvent* event) {
    QQuickView::resizeEvent(event);
    FitScreenIntoWindow();
}

void EditorWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QQuickView::keyPressEvent(event);
        // The controls get the key first. A letter that one of them accepts, such as one typed
        // into a field, is reported as not held.
        ReportLetter(*event, !event->isAccepted());
    } else if (!event->isAutoRepeat()) {
        // Escape goes to the editor alone, and once for each press, however long it is held.
        editor_.PressEscape();
    }
}

void EditorWindow::keyReleaseEvent(QKeyEvent* event) {
    QQuickView::keyReleaseEvent(event);
    ReportLetter(*event, false);
}

void EditorWindow::focusOutEvent(QFocusEvent* event) {
    QQuickView::focusOutEvent(event);
    // The release of a key that is still down goes to another window once the focus has left, so
    // the key would otherwise seem held for good.
    editor_.GetStage().input.ReleaseKeys();
}

QSize EditorWindow::SizeThatFitsDesktop() const {
    const QSize room = screen()->availableSize() - QSize(0, kDesktopMargin);
    // On a desktop with 1920 by 1048 available, the room is 1920 by 1000, and a phone of 400 by
    // 800 opens at 500 by 1000.
    return scene_->screenSize().scaled(room, Qt::KeepAspectRatio);
}

void EditorWindow::FitScreenIntoWindow() {
    const QSizeF phone = scene_->screenSize();
    // The tighter side decides: a phone of 400 by 800 in a window of 500 by 800 gets min(1.25, 1)
    // = 1.
    scene_->SetZoom(std::min(width() / phone.width(), height() / phone.height()));
}

void EditorWindow::FollowWindowState(Qt::WindowState state) {
    const bool minimised = state == Qt::WindowMinimized;
    // Only a step into or out of the minimised state counts. Going from normal to maximised leaves
    // the editor alone.
    if (std::exchange(paused_, minimised) != minimised) {
        editor_.SetPaused(minimised);
    }
}

void EditorWindow::FollowPointer(const QEvent& event) {
    if (event.type() == QEvent::MouseMove) {
        const auto& move = static_cast<const QMouseEvent&>(event);
        // A move event that repeats the last position is ignored, so it cannot bring pointing back
        // after a key press ended it.
        if (std::exchange(pointer_, move.position()) != move.position()) {
            scene_->SetPointing(move.buttons() == Qt::NoButton);
        }
    } else if (event.isInputEvent()) {
        scene_->SetPointing(false);
    }
}

void EditorWindow::ReportLetter(const QKeyEvent& event, bool held) {
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z && !event.isAutoRepeat()) {
        // Qt's codes for A to Z are those of the capital letters, so the cast gives 'A' with or
        // without Shift.
        editor_.GetStage().input.ReportKey(static_cast<char>(event.key()), held);
    }
}

}  // namespace vorda
