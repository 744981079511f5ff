#pragma once

#include <QStringList>
#include <QWidget>

namespace orvo {

// The emoji picker's category tabs: labels in a row from the start, the selected one and the
// indicator under it in the primary colour, the others in the text colour at 60 %, no divider.
// When the labels are wider than the bar, the wheel scrolls them and the selected one is kept
// in view.
class EmojiTabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 40;

    explicit EmojiTabBar(QStringList labels, QWidget* parent = nullptr);

    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    int count() const { return int(m_labels.size()); }
    // A tab's rectangle in the bar's coordinates (scrolled).
    QRect tabRect(int index) const;

    QSize sizeHint() const override;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int contentWidth() const;
    void scrollTo(int offset);
    void keepCurrentInView();

    QStringList m_labels;
    QList<int> m_widths; // of each tab, padding included
    int m_current = 0;
    int m_offset = 0;
};

} // namespace orvo
