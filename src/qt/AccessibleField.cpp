/*
 * Presents QML text fields to assistive technology such as screen readers. Once the factory is
 * installed, Qt calls `MakeField` for an object and gets an adapter that holds no text of its own:
 * each question is answered from the field's current properties, and each edit is passed on to the
 * field. Offsets count from 0 in the field's text, and rectangles are converted from the field's
 * coordinates to the desktop's.
 */
#include "qt/AccessibleField.h"

#include <algorithm>

#include <QAccessibleObject>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace vorda {
namespace {

/// A QML `TextInput`, `TextField` or `TextArea`, reached through the properties and methods that
/// all have.
class AccessibleField : public QAccessibleObject,
                        public QAccessibleActionInterface,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit AccessibleField(QQuickItem& field) : QAccessibleObject(&field), field_(field) {}

    // The casts matter: each base lies at its own address within the object, and a `void*` made
    // from plain `this` would not point to the base that Qt expects.
    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
            case QAccessible::ActionInterface:
                return static_cast<QAccessibleActionInterface*>(this);
            case QAccessible::TextInterface:
                return static_cast<QAccessibleTextInterface*>(this);
            case QAccessible::EditableTextInterface:
                return static_cast<QAccessibleEditableTextInterface*>(this);
            default:
                return nullptr;
        }
    }

    QWindow* window() const override { return field_.window(); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    // Skips the plain items in between: the parent is the nearest enclosing dialog, or else the
    // window.
    QAccessibleInterface* parent() const override {
        for (QQuickItem* item = field_.parentItem(); item != nullptr; item = item->parentItem()) {
            QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(item);
            if (holder != nullptr && holder->role() == QAccessible::Dialog) {
                return holder;
            }
        }
        return QAccessible::queryAccessibleInterface(window());
    }

    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QRect rect() const override { return OnDesktop({{}, field_.size()}); }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.editable = state.focusable = state.selectableText = true;
        // Tested by class name, which also covers `TextArea`, since that derives from the class
        // behind `TextEdit`.
        state.multiLine = field_.inherits("QQuickTextEdit");
        state.focused = field_.hasActiveFocus();
        state.disabled = !field_.isEnabled();
        state.invisible = !field_.isVisible();
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            // `Accessible` is an attached property, so its name is resolved in the QML context of
            // the field.
            return QQmlProperty::read(&field_, "Accessible.name", qmlContext(&field_)).toString();
        }
        return kind == QAccessible::Value ? Content() : QString();
    }

    QStringList actionNames() const override { return {setFocusAction()}; }
    QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }
    void doAction(const QString& /*action*/) override { field_.forceActiveFocus(); }

    // `end` is exclusive: from 2 to 5 gives the three characters at 2, 3 and 4.
    QString text(int start, int end) const override { return Content().mid(start, end - start); }
    int characterCount() const override { return Number("length"); }
    int cursorPosition() const override { return Number("cursorPosition"); }
    void setCursorPosition(int place) override { field_.setProperty("cursorPosition", place); }
    void scrollToSubstring(int start, int /*end*/) override { setCursorPosition(start); }
    // Reports the whole text as a single run without attributes, whatever the offset.
    QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    // A character spans from the cursor's place before it to the place after it, so the box joins
    // the two.
    QRect characterRect(int offset) const override {
        return OnDesktop(CursorBox(offset).united(CursorBox(offset + 1)));
    }
    // Tries the characters in order and returns the first whose box holds the desktop point, or -1
    // if none does. Each try asks the field for two cursor boxes, so the cost grows with the text.
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }

    // The field has at most one selection, so the count is 0 or 1 and the index is ignored in the
    // methods below.
    int selectionCount() const override {
        return Number("selectionStart") < Number("selectionEnd") ? 1 : 0;
    }
    void selection(int /*index*/, int* start, int* end) const override {
        *start = Number("selectionStart");
        *end = Number("selectionEnd");
    }
    // With room for only one selection, adding one replaces the one before.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int /*index*/) override { QMetaObject::invokeMethod(&field_, "deselect"); }
    void setSelection(int /*index*/, int start, int end) override {
        QMetaObject::invokeMethod(&field_, "select", Q_ARG(int, start), Q_ARG(int, end));
    }

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    /// Goes the way of typing, so that the field refuses what it would refuse of a keyboard.
    void replaceText(int start, int end, const QString& text) override {
        // Checked before either branch, so that a disabled field keeps its text whether the edit
        // removes or inserts.
        if (!field_.isEnabled()) {
            return;
        }
        // A removal has no text to commit, so it calls the field's own method instead of sending
        // an event.
        if (text.isEmpty()) {
            QMetaObject::invokeMethod(&field_, "remove", Q_ARG(int, start), Q_ARG(int, end));
            return;
        }
        // The committed text takes the place of the selection. For an insertion at 3, start and
        // end are both 3, which selects nothing and just puts the cursor there.
        setSelection(0, start, end);
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QCoreApplication::sendEvent(&field_, &typed);
    }

private:
    QString Content() const { return field_.property("text").toString(); }
    int Number(const char* property) const { return field_.property(property).toInt(); }

    QRectF CursorBox(int offset) const {
        QRectF box;
        QMetaObject::invokeMethod(&field_, "positionToRectangle", Q_RETURN_ARG(QRectF, box),
                                  Q_ARG(int, std::clamp(offset, 0, characterCount())));
        return box;
    }

    QRect OnDesktop(const QRectF& box) const {
        return QRectF(field_.mapToGlobal(box.topLeft()), box.size()).toRect();
    }

    QQuickItem& field_;
};

/// Qt asks for each class of an object in turn, the most derived first, so this comes before its
/// own.
QAccessibleInterface* MakeField(const QString& /*className*/, QObject* object) {
    // `inherits` accepts derived classes too, so `TextField` passes as a `QQuickTextInput`. Both
    // classes are quick items, which the static cast relies on. Null tells Qt to go on looking,
    // and an adapter that is returned belongs to Qt.
    const bool isField = object->inherits("QQuickTextInput") || object->inherits("QQuickTextArea");
    return isField ? new AccessibleField(*static_cast<QQuickItem*>(object)) : nullptr;
}

}  // namespace

// Call this before a field's interface is first asked for, as Qt keeps the one it has made for an
// object.
void InstallAccessibleFields() {
    QAccessible::installFactory(MakeField);
}

}  // namespace vorda
