#pragma once

#include <QAbstractButton>
#include <QColor>

namespace orvo {

class AppExitService;

// The close button of the title bar. Pressing it runs the exit flow: the exit question, or the
// remembered choice. Its colours come from the title bar.
class CustomCloseButton : public QAbstractButton {
    Q_OBJECT
public:
    struct Colors {
        QColor icon;
        QColor hoverBackground;
        QColor hoverIcon;
        QColor pressedBackground;
    };

    static constexpr int kWidth = 46;

    CustomCloseButton(Colors colors, AppExitService& exits, QWidget* parent = nullptr);

    void setColors(Colors colors);
    const Colors& colors() const { return m_colors; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colors m_colors;
    AppExitService& m_exits;
};

} // namespace orvo
