#pragma once

#include <QFont>
#include <QWidget>
#include <optional>

class QLineEdit;

namespace orvo {

// A positive whole number in a 200 x 40 box: a minus button, the number text and a plus button,
// then the unit text. The value is the host's: the buttons and typing report the new number through
// changed() and the host passes it back with setValue(). Lower bound 1, step 1, and no upper bound
// unless the host sets one. Only digits can be typed; a typed number beyond the upper bound counts
// as no number. The typed text stays as typed (leading zeros included) until the host
// passes a different value.
class NumberInput : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBoxWidth = 200;
    static constexpr int kBoxHeight = 40;
    static constexpr int kButtonSize = 40;

    explicit NumberInput(qint64 value = 1, QWidget* parent = nullptr);

    qint64 value() const { return m_value; }
    // A value different from the current one also replaces the text.
    void setValue(qint64 value);
    QString unit() const { return m_unit; }
    void setUnit(const QString& unit);
    // The highest value typing and the plus button reach; none by default.
    void setMaximum(std::optional<qint64> maximum) { m_maximum = maximum; }
    std::optional<qint64> maximum() const { return m_maximum; }

    QString text() const;
    QLineEdit* lineEdit() const { return m_edit; }
    bool canDecrease() const { return m_value > 1; }
    // A disabled minus button shows no hover.
    bool isMinusHovered() const { return m_minusHovered && canDecrease(); }
    bool isPlusHovered() const { return m_plusHovered; }
    QRect minusRect() const;
    QRect plusRect() const;

    // As the buttons do.
    void decrease();
    void increase();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void changed(qint64 value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void edited(const QString& text);
    void submit();
    void showText(const QString& text);
    void setHover(bool minus, bool plus);
    void updateCursor();
    void applyColors();
    void paintButton(QPainter& p, const QRect& r, bool enabled, bool hovered, bool plus) const;

    qint64 m_value;
    std::optional<qint64> m_maximum;
    QString m_unit;
    QLineEdit* m_edit = nullptr;
    bool m_minusHovered = false; // the pointer is over the button
    bool m_plusHovered = false;
    int m_pressed = 0; // -1 minus, 1 plus
    QFont m_font;
};

} // namespace orvo
