#pragma once

#include <QColor>
#include <QIcon>
#include <QPushButton>
#include <QVariantAnimation>
#include <functional>

namespace orvo {

// The buttons of the kit's dialogs, painted with ThemeHelper colours: a filled button in the
// primary colour, a flat text button and a bare icon button. While busy a filled button shows a
// white circular progress mark, followed by the busy text when one is set.
class DialogButton : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { Filled, Text, Icon };
    using ColorSource = std::function<QColor()>;

    DialogButton(Kind kind, const QString& text, QWidget* parent = nullptr);
    // An icon button of `iconSize` px without padding or press highlight.
    DialogButton(const QIcon& icon, int iconSize, ColorSource color, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    // Text and icon colour of Text and Icon buttons (default: secondary text colour).
    void setColor(ColorSource color);
    // The fill of a Filled button (default: the primary colour).
    void setFillColor(ColorSource color);
    // Shows the progress mark (and `busyText`, when not empty) instead of the label.
    void setBusy(bool busy, const QString& busyText = {});
    bool isBusy() const { return m_busy; }
    // What the button shows now: the busy text while busy, else the label.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateSpinner();
    void paintSpinner(QPainter& p, const QRectF& box, const QColor& color) const;
    QColor foreground() const;

    Kind m_kind;
    ColorSource m_color;
    ColorSource m_fill;
    int m_iconSize = 20;
    bool m_busy = false;
    bool m_hovered = false;
    QString m_busyText;
    QVariantAnimation m_spin;
};

} // namespace orvo
