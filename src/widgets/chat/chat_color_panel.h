#pragma once

#include <QStringList>
#include <QWidget>

namespace orvo {

// The swatch panel of the chat toolbar's text and background colour buttons: a fixed palette
// of colours and "清除". Choosing one emits its text ("#rrggbb"), "清除" the empty text, which
// clears the colour. It never takes the keyboard focus, so the editor keeps its selection.
class ChatColorPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSwatch = 20;
    static constexpr int kGap = 6;
    static constexpr int kColumns = 8;
    static constexpr int kPadding = 10;

    explicit ChatColorPanel(QWidget* parent = nullptr);

    static const QStringList& palette();
    // A swatch's rectangle (index into the palette), and the "清除" row.
    QRect swatchRect(int index) const;
    QRect clearRect() const;

    QSize sizeHint() const override;

signals:
    void colorChosen(const QString& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // -1: nothing, palette().size(): "清除".
    int hitAt(const QPoint& pos) const;

    int m_hovered = -1;
};

} // namespace orvo
