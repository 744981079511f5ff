#pragma once

#include <QWidget>

class QHBoxLayout;

namespace orvo {

// A row of the cluster tab: a rounded band, darker while the pointer is over it, holding a
// 300 px line centred with 220 px clear on both sides (less when the tab is narrower).
class DstHoverBand : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLineWidth = 300;
    static constexpr int kSideRoom = 220;

    explicit DstHoverBand(QWidget* parent = nullptr);

    // The line's content, left to right.
    QHBoxLayout* line() const { return m_line; }
    // Starts the line: the help icon with `desc` as its hint (none for an empty desc), 8 px, the
    // label title + ":" in gold, 12 px.
    void addLead(const QString& title, const QString& desc);
    bool hasHelpIcon() const { return m_help; }

    QSize sizeHint() const override;
    bool isHovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QHBoxLayout* m_line = nullptr;
    bool m_hovered = false;
    bool m_help = false;
};

} // namespace orvo
