#pragma once

#include <QStringList>
#include <QWidget>

namespace orvo {

// The painted tabs of the game settings page, one per group, laid side by side at their natural
// widths (the page puts the strip in a horizontal scroll area).
class GameSettingsTabStrip : public QWidget {
    Q_OBJECT
public:
    explicit GameSettingsTabStrip(QWidget* parent = nullptr);

    void setLabels(const QStringList& labels);
    const QStringList& labels() const { return m_labels; }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    QRect tabRect(int index) const;

    QSize sizeHint() const override;

signals:
    void tabClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont tabFont() const;
    void layoutTabs();

    QStringList m_labels;
    QList<QRect> m_rects;
    int m_current = 0;
};

} // namespace orvo
