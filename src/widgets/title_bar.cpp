#include "widgets/title_bar.h"

#include "app/app_context.h"
#include "foundation/router/router.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/store_dialogs.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/settings/settings_overlay.h"
#include "widgets/settings/settings_parts.h"
#include "widgets/title_bar_texts.h"
#include "widgets/window_buttons.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantMap>
#include <QWindow>

namespace orvo {

const char* const TitleBar::kCdkButtonKey = "TitleBar.cdkButton";

namespace {

// A transparent square with a glyph in the text colour and the hand cursor.
class GlyphButton : public QAbstractButton {
public:
    GlyphButton(const QString& icon, int box, int glyph, QWidget* parent)
        : QAbstractButton(parent), m_icon(shellIcon(icon)), m_glyph(glyph) {
        setFixedSize(box, box);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (isDown() || underMouse()) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::hoverColor());
            p.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 6, 6);
        }
        const qreal o = (width() - m_glyph) / 2.0;
        m_icon.paint(p, QRectF(o, (height() - m_glyph) / 2.0, m_glyph, m_glyph), ThemeHelper::textColor());
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    TintedIcon m_icon;
    int m_glyph;
};

// Dragging moves the window; a double click maximises or restores it.
class DragArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && window()->windowHandle())
            window()->windowHandle()->startSystemMove();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        if (window()->isMaximized())
            window()->showNormal();
        else
            window()->showMaximized();
    }
};

QWidget* withHint(QWidget* child, const QString& text) {
    CustomTooltipOptions options;
    options.preferBelow = true;
    options.offset = QPoint(0, 16);
    return new CustomTooltip(child, text, options);
}

} // namespace

TitleBar::TitleBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fillFromTheme(this, &ThemeHelper::cardColor);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_drag = new DragArea(this);
    row->addWidget(m_drag, 1);

    m_cdk = new GlyphButton(QStringLiteral("gift_card"), 34, 18, nullptr);
    m_cdk->setObjectName(QLatin1String(kCdkButtonKey));
    connect(m_cdk, &QAbstractButton::clicked, this, &TitleBar::openRedeemCode);
    row->addWidget(withHint(m_cdk, title_bar_texts::kRedeemCode), 0, Qt::AlignVCenter);
    m_store = new GlyphButton(QStringLiteral("bag"), 34, 18, nullptr);
    connect(m_store, &QAbstractButton::clicked, this, &TitleBar::openStore);
    row->addWidget(withHint(m_store, title_bar_texts::kStore), 0, Qt::AlignVCenter);
    m_settings = new GlyphButton(QStringLiteral("settings"), 32, 16, nullptr);
    connect(m_settings, &QAbstractButton::clicked, this, &TitleBar::openSettings);
    row->addWidget(withHint(m_settings, title_bar_texts::kSettings), 0, Qt::AlignVCenter);

    row->addSpacing(8);
    auto* divider = new QWidget(this);
    divider->setFixedSize(1, 14);
    fillFromTheme(divider, &ThemeHelper::dividerColor);
    row->addWidget(divider, 0, Qt::AlignVCenter);
    row->addSpacing(8);

    m_windowButtons = new WindowButtons(kHeight, this);
    row->addWidget(m_windowButtons);
}

QWidget* TitleBar::findCdkButton(const QWidget* root) {
    return root ? root->findChild<QWidget*>(QLatin1String(kCdkButtonKey)) : nullptr;
}

void TitleBar::openRedeemCode() {
    showCdkDialog(this);
}

void TitleBar::openStore() {
    auto* router = dynamic_cast<Router*>(AppContext::current().find<Navigator>());
    if (!router)
        return;
    const QString location = router->currentLocation();
    if (location == QLatin1String("/store"))
        return;
    router->go(QStringLiteral("/store"), QVariantMap{{QStringLiteral("from"), location},
                                                     {QStringLiteral("fromExtra"), router->currentExtra()}});
}

void TitleBar::openSettings() {
    showSettingsOverlay(this);
}

} // namespace orvo
