#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace orvo {

class CustomTooltip;

// Minimise, maximise or restore, and close, at the right end of the title bar. The middle
// button's icon and hint follow the window's maximised state.
class WindowButtons : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 46;

    struct Colors {
        std::function<QColor()> icon;
        std::function<QColor()> hoverBackground;
        std::function<QColor()> pressedBackground;
        std::function<QColor()> hoverIcon; // none: the icon colour
    };
    static Colors normalColors();
    static Colors closeColors();

    WindowButtons(int height, QWidget* parent = nullptr);

    bool isMaximized() const { return m_maximized; }
    QAbstractButton* minimizeButton() const { return m_minimize; }
    QAbstractButton* maximizeButton() const { return m_maximize; }
    QAbstractButton* closeButton() const { return m_close; }
    CustomTooltip* maximizeTooltip() const { return m_maximizeHint; }

    // Reads the window's state again; redraws only when it changed.
    void syncWindowState();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void toggleMaximized();

    QAbstractButton* m_minimize = nullptr;
    QAbstractButton* m_maximize = nullptr;
    QAbstractButton* m_close = nullptr;
    CustomTooltip* m_maximizeHint = nullptr;
    QPointer<QWidget> m_watched;
    bool m_maximized = false;
};

} // namespace orvo
