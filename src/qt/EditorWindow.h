#pragma once

#include <QQuickView>

#include "app/Editor.h"
#include "qt/FocusKeeper.h"
#include "qt/FrameClock.h"
#include "qt/WindowEngine.h"
#include "qt/painting/FontLibrary.h"

namespace vorda {

class SceneAdaptor;

/// The phone-shaped window. It shows the editor, scaled evenly, and passes on the keys and the
/// minimising that no control takes.
class EditorWindow : public QQuickView {
public:
    /// Opens as large as fits the desktop, unless a size is given.
    EditorWindow(WindowEngine& engine, Editor& editor, FontLibrary& fonts, QSize size = {});

    /// Chooses how Qt Quick draws. Must be called before the first window is made.
    static void ChooseBackend();

    /// From now on frames run by themselves, in real time.
    void StartClock() { clock_.Start(); }
    const FrameClock& Clock() const { return clock_; }
    /// Runs one frame of the editor and lets the window follow.
    void RunFrame(Duration elapsed);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QSize SizeThatFitsDesktop() const;
    void FitScreenIntoWindow();
    void FollowWindowState(Qt::WindowState state);
    void FollowPointer(const QEvent& event);
    void ReportLetter(const QKeyEvent& event, bool held);

    Editor& editor_;
    SceneAdaptor* scene_;
    FocusKeeper focusKeeper_{*this};
    QPointF pointer_;
    FrameClock clock_{editor_, [this](Duration elapsed) { RunFrame(elapsed); }};
    bool paused_ = false;
};

}  // namespace vorda
