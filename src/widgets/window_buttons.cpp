#include "widgets/window_buttons.h"

#include "app/app_context.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/title_bar_texts.h"

#include "services/app_exit_service.h"
#include "widgets/custom_close_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace orvo {

namespace {

const QColor kCloseRed = QColor::fromRgb(0xE5, 0x39, 0x35);
const QColor kCloseDarkRed = QColor::fromRgb(0xC6, 0x28, 0x28);

class WindowButton : public QAbstractButton {
public:
    WindowButton(const QString& icon, WindowButtons::Colors colors, int height, QWidget* parent)
        : QAbstractButton(parent), m_icon(shellIcon(icon)), m_colors(std::move(colors)) {
        setFixedSize(WindowButtons::kButtonWidth, height);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        followTheme(this);
    }
    void setIconName(const QString& icon) {
        m_icon.setIcon(shellIcon(icon));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool hovered = underMouse();
        if (isDown())
            p.fillRect(rect(), m_colors.pressedBackground());
        else if (hovered)
            p.fillRect(rect(), m_colors.hoverBackground());
        const QColor color =
            (isDown() || hovered) && m_colors.hoverIcon ? m_colors.hoverIcon() : m_colors.icon();
        m_icon.paint(p, QRectF((width() - 16) / 2.0, (height() - 16) / 2.0, 16, 16), color);
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    TintedIcon m_icon;
    WindowButtons::Colors m_colors;
};

QWidget* withHint(QWidget* child, const QString& text, CustomTooltip** out = nullptr) {
    CustomTooltipOptions options;
    options.preferBelow = true;
    options.offset = QPoint(0, 16);
    auto* hint = new CustomTooltip(child, text, options);
    if (out)
        *out = hint;
    return hint;
}

} // namespace

WindowButtons::Colors WindowButtons::normalColors() {
    return {&ThemeHelper::textColor, &ThemeHelper::hoverColor, &ThemeHelper::selectedColor, {}};
}

WindowButtons::Colors WindowButtons::closeColors() {
    return {&ThemeHelper::textColor, [] { return kCloseRed; }, [] { return kCloseDarkRed; },
            [] { return QColor(Qt::white); }};
}

WindowButtons::WindowButtons(int height, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_minimize = new WindowButton(QStringLiteral("minimize"), normalColors(), height, nullptr);
    connect(m_minimize, &QAbstractButton::clicked, this, [this] { window()->showMinimized(); });
    row->addWidget(withHint(m_minimize, title_bar_texts::kMinimize));
    m_maximize = new WindowButton(QStringLiteral("maximize"), normalColors(), height, nullptr);
    connect(m_maximize, &QAbstractButton::clicked, this, &WindowButtons::toggleMaximized);
    row->addWidget(withHint(m_maximize, title_bar_texts::kMaximize, &m_maximizeHint));
    if (auto* exits = AppContext::current().find<AppExitService>()) {
        const Colors c = closeColors();
        auto* close = new CustomCloseButton(
            {c.icon(), c.hoverBackground(), c.hoverIcon(), c.pressedBackground()}, *exits, nullptr);
        close->setToolTip({}); // the themed hint below replaces the plain one
        close->setCursor(Qt::PointingHandCursor);
        close->setFixedSize(kButtonWidth, height);
        followTheme(close, [close] {
            const Colors now = closeColors();
            close->setColors({now.icon(), now.hoverBackground(), now.hoverIcon(), now.pressedBackground()});
        });
        m_close = close;
    } else {
        // Without the exit flow (a bare window in a tool) the button just closes the window.
        m_close = new WindowButton(QStringLiteral("close"), closeColors(), height, nullptr);
        connect(m_close, &QAbstractButton::clicked, this, [this] { window()->close(); });
    }
    m_close->setCursor(Qt::PointingHandCursor);
    row->addWidget(withHint(m_close, title_bar_texts::kClose));
}

void WindowButtons::toggleMaximized() {
    QWidget* w = window();
    if (w->isMaximized())
        w->showNormal();
    else
        w->showMaximized();
    syncWindowState();
}

void WindowButtons::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_watched != window()) {
        if (m_watched)
            m_watched->removeEventFilter(this);
        m_watched = window();
        m_watched->installEventFilter(this);
    }
    syncWindowState();
}

bool WindowButtons::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watched &&
        (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Resize))
        syncWindowState();
    return QWidget::eventFilter(watched, event);
}

void WindowButtons::syncWindowState() {
    const bool maximized = window()->isMaximized();
    if (maximized == m_maximized)
        return;
    m_maximized = maximized;
    static_cast<WindowButton*>(m_maximize)
        ->setIconName(maximized ? QStringLiteral("restore") : QStringLiteral("maximize"));
    m_maximizeHint->setMessage(maximized ? title_bar_texts::kRestore : title_bar_texts::kMaximize);
}

} // namespace orvo
