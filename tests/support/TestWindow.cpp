/*
 * Runs the application in a Qt window and operates it through mouse, wheel, key and input-method
 * events. A name is looked up among the accessible names of visible, enabled items; if the item is
 * out of view, Item scrolls the lists until it shows, and the event goes to a point inside it.
 * Each action then runs frames through Wait, which also lays out the scene again. Launch must come
 * before any of this, and while the fixture lives, Qt's warnings are test failures.
 */
#include "support/TestWindow.h"

#include <cmath>

#include <QAccessible>
#include <QTest>

namespace vorda {
namespace {

void FailOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    // The off-screen platform says so of every window feature that it lacks.
    if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith("This plugin does not")) {
        ADD_FAILURE() << message.toStdString();
    }
}

std::vector<QQuickItem*> OperableItems(QQuickItem& root) {
    std::vector<QQuickItem*> items{&root};
    // The list grows while it is walked, which gives a breadth-first order and requires an index,
    // since appending invalidates iterators. A hidden or disabled item is left out with all its
    // descendants.
    for (std::size_t next = 0; next < items.size(); ++next) {
        std::ranges::copy_if(
            items[next]->childItems(), std::back_inserter(items),
            [](QQuickItem* item) { return item->isVisible() && item->isEnabled(); });
    }
    return items;
}

QPointF CentreInWindow(const QQuickItem& item) {
    return item.mapToScene(item.boundingRect().center());
}

// Only the centre counts, as that is where a click would land: an item cut off at its edge is
// still in view.
bool IsInView(const QQuickItem& item) {
    for (const QQuickItem* parent = &item; parent != nullptr; parent = parent->parentItem()) {
        if (parent->clip() && !parent->contains(parent->mapFromScene(CentreInWindow(item)))) {
            return false;
        }
    }
    return true;
}

}  // namespace

TestWindow::TestWindow() : previousHandler_(qInstallMessageHandler(FailOnWarning)) {}

TestWindow::~TestWindow() {
    // The application goes first, while warnings from its shutdown still fail the test.
    application_.reset();
    qInstallMessageHandler(previousHandler_);
}

void TestWindow::Launch(const EditorOptions& options, QSize size) {
    // Ends the old application before the new one is built, so that two never use the same folders
    // at once.
    application_.reset();
    application_ = std::make_unique<Application>(folders, options, size);
    Window().show();
    Window().requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    Settle();
}

void TestWindow::OpenWorkspace(const EditorOptions& options) {
    Launch(options);
    Click("Start");
}

void TestWindow::Wait(Duration time) {
    for (; time > Duration::zero(); time -= 10ms) {
        Window().RunFrame(10ms);
        QCoreApplication::processEvents();
    }
    // Outside a running event loop, processEvents leaves objects marked by deleteLater alive, so
    // their deletion is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Rows and lists are only laid out on the way to a picture.
    Screenshot();
}

QQuickItem* TestWindow::Find(const QString& name) {
    for (QQuickItem* item : OperableItems(*Window().contentItem())) {
        const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        // Plain text is passed over, because a label can have the same name as the control it
        // describes.
        if (accessible != nullptr && accessible->role() != QAccessible::StaticText &&
            accessible->text(QAccessible::Name) == name) {
            return item;
        }
    }
    return nullptr;
}

QQuickItem& TestWindow::Item(const QString& name) {
    if (QQuickItem* item = Find(name); item != nullptr && IsInView(*item)) {
        return *item;
    }
    std::vector<QQuickItem*> lists = OperableItems(*Window().contentItem());
    std::erase_if(lists, [](QQuickItem* item) { return !item->inherits("QQuickFlickable"); });
    // The search stops at the first list that shows the name and leaves it scrolled there. The
    // item is then looked up afresh, as a list may create its rows only while scrolling.
    if (std::ranges::none_of(lists, [&](QQuickItem* list) { return ScrollThrough(*list, name); })) {
        throw std::runtime_error("The window offers nothing named " + name.toStdString());
    }
    return *Find(name);
}

bool TestWindow::ScrollThrough(QQuickItem& list, const QString& name) {
    constexpr int kNotch = 120;
    const auto turnWheel = [&](int angle) {
        const auto place = [&list] {
            return std::pair(list.property("contentX"), list.property("contentY"));
        };
        // The wheel turn reports whether the list moved, which is how the loop below notices the
        // end.
        const auto before = place();
        QWheelEvent wheel(CentreInWindow(list), Window().mapToGlobal(CentreInWindow(list)), {},
                          {0, angle}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&Window(), &wheel);
        Wait(10ms);
        return place() != before;
    };
    // Far more notches than a list should need, to start from the top. The loop looks before it
    // turns, so the top position is searched too, and it gives up when a notch no longer moves the
    // list.
    turnWheel(1000 * kNotch);
    do {
        if (const QQuickItem* item = Find(name); item != nullptr && IsInView(*item)) {
            return true;
        }
    } while (turnWheel(-kNotch));
    return false;
}

// Intersects the item's box with every clipping ancestor in scene coordinates; the result is empty
// if nothing is left to see.
QRectF TestWindow::ShownPart(const QQuickItem& item) {
    QRectF shown = item.mapRectToScene(item.boundingRect());
    for (const QQuickItem* parent = item.parentItem(); parent != nullptr;
         parent = parent->parentItem()) {
        if (parent->clip()) {
            shown &= parent->mapRectToScene(parent->boundingRect());
        }
    }
    return shown;
}

QString TestWindow::ClickCutOffItem(QPoint over, Qt::Edge edge, const QStringList& names) {
    // Half a notch, so that rows are likely to end up partly across the list's edges.
    QWheelEvent wheel(over, Window().mapToGlobal(over), {}, {0, -60}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Window(), &wheel);
    Settle();
    const bool bottom = edge == Qt::BottomEdge;
    QString nearest;
    QPoint point;
    double nearestAt = 0;
    for (const QString& name : names) {
        const QQuickItem* item = Find(name);
        const QRectF box = item ? item->mapRectToScene(item->boundingRect()) : QRectF();
        const QRectF shown = item ? ShownPart(*item) : QRectF();
        const bool cut = bottom ? shown.bottom() < box.bottom() : shown.top() > box.top();
        // The top edge is negated so that in both cases the larger value is nearer to the cut: of
        // tops at 40 and 90, -40 beats -90.
        const double at = bottom ? shown.bottom() : -shown.top();
        if (shown.isEmpty() || !cut || (!nearest.isEmpty() && at <= nearestAt)) {
            continue;
        }
        // A row of pixels y covers y to y + 1.
        const double row = std::ceil(bottom ? shown.bottom() : shown.top()) - (bottom ? 1 : 0);
        nearest = name;
        // For a bottom cut at 300 this is row 299, the last one shown; for a top cut at 40 it is
        // row 40, the first.
        point = QPointF(shown.center().x(), row).toPoint();
        nearestAt = at;
    }
    if (nearest.isEmpty()) {
        throw std::runtime_error("The list cuts off nothing at that edge");
    }
    const QColor panel(0x1E, 0x21, 0x26);
    // If the pixel has the panel's colour, the item is not drawn at the point about to be clicked.
    EXPECT_NE(Screenshot().pixelColor(point), panel) << "not in sight: " << nearest.toStdString();
    ClickAt(point);
    return nearest;
}

// The share is a fraction of the item's size, so (0.5, 0.5) is its centre. Item may scroll first,
// so the position is mapped only after it returns.
QPoint TestWindow::PointOf(const QString& name, QPointF share) {
    const QQuickItem& item = Item(name);
    return item.mapToScene({share.x() * item.width(), share.y() * item.height()}).toPoint();
}

QPoint TestWindow::PointAt(Vec2 point) {
    // One scale, taken from the width, serves both axes, and y is subtracted because window rows
    // count downwards. In an 800 x 600 window, (0, 0) is the pixel (400, 300).
    const double unit = Window().width() / double{Screen::kWidthInUnits};
    return QPointF(Window().width() / 2.0 + point.x * unit,
                   Window().height() / 2.0 - point.y * unit)
        .toPoint();
}

void TestWindow::ClickAt(QPoint point) {
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, point);
    Wait(20ms);
    Settle();
}

void TestWindow::Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
    constexpr int kSteps = 4;
    QTest::mousePress(&Window(), Qt::LeftButton, modifiers, from);
    // Frames run between the moves, so the drag is seen as a path: from x = 100 to 140 it passes
    // 110, 120, 130 and 140.
    for (int step = 1; step <= kSteps; ++step) {
        Wait(10ms);
        QTest::mouseMove(&Window(), from + (to - from) * step / kSteps);
    }
    Wait(10ms);
    QTest::mouseRelease(&Window(), Qt::LeftButton, modifiers, to);
    Settle();
}

void TestWindow::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&Window(), key, modifiers);
    Settle();
}

void TestWindow::TypeText(const QString& text) {
    // The text arrives as one input-method commit, not as key presses, so it needs an object with
    // focus.
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QCoreApplication::sendEvent(Window().focusObject(), &typed);
    Settle();
}

QImage TestWindow::Save(const QString& format) {
    const QStringList before = AlbumFiles();
    Click("Save");
    Click(format);
    Wait(200ms);
    // The new file is the first path that was not there before, so a save over an existing name
    // would count as none.
    for (const QString& path : AlbumFiles()) {
        if (!before.contains(path)) {
            return QImage(path).convertToFormat(QImage::Format_ARGB32);
        }
    }
    throw std::runtime_error("The save left no new file");
}

QStringList TestWindow::AlbumFiles() const {
    QStringList paths;
    // Hidden files are listed too, so a leftover whose name starts with a dot also shows up.
    for (const QFileInfo& file :
         QDir(folders.pictures + "/Vorda").entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        paths.append(file.filePath());
    }
    return paths;
}

QImage TestWindow::Screenshot() {
    return Window().grabWindow();
}

}  // namespace vorda
