#pragma once

#include <QQuickTextDocument>
#include <QSyntaxHighlighter>
#include <QtQml/qqmlregistration.h>

namespace vorda {

/// Shows the emoji of a text field whole and in colour. Qt decodes an emoji's picture each time it
/// lays one out, so those past the first few hundred are shown as empty boxes: a pasted flood of
/// them would otherwise stall every keystroke for half a minute.
class EmojiHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument* target READ target WRITE setTarget)

public:
    explicit EmojiHighlighter(QObject* parent = nullptr) : QSyntaxHighlighter(parent) {}

    QQuickTextDocument* target() const { return target_; }
    void setTarget(QQuickTextDocument* target);

protected:
    void highlightBlock(const QString& text) override;

private:
    QQuickTextDocument* target_ = nullptr;
};

}  // namespace vorda
