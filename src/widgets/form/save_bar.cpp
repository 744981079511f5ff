#include "widgets/form/save_bar.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/app_button.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/form/texts.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/soft_shadow.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace orvo {

namespace {

constexpr int kMarginX = 24;
constexpr int kMarginBottom = 14;
constexpr int kShadowRoom = 10; // above the box, for the shadow
constexpr int kPadding = 16;
constexpr int kGap = 8;
constexpr qreal kRadius = 8;
constexpr int kSaveHeight = 30;
const SoftShadow kShadow{QColor(0, 0, 0, 26), 10, QPointF(0, 0), 1}; // alpha 26, blur 10, spread 1
constexpr int kFontPixels = 14;

} // namespace

SaveBar::SaveBar(QWidget* parent) : QWidget(parent), m_message(form_texts::kUnsavedChanges) {
    setObjectName(QStringLiteral("SaveBar"));
    setAttribute(Qt::WA_NoSystemBackground);
    m_messageFont = AppTheme::baseFont();
    m_messageFont.setPixelSize(kFontPixels);
    m_messageFont.setWeight(QFont::Bold);

    m_reset = new FlatTextButton(form_texts::kReset, this);
    m_reset->setPadding(QMargins(16, 12, 16, 12));
    m_reset->setHoverOverlay(true);
    m_reset->setColor([] { return ThemeHelper::primaryColor(); });
    m_reset->setOnPressed([this] { emit resetRequested(); });

    m_save = new AppButton(form_texts::kSave, this);
    m_save->setButtonHeight(kSaveHeight);
    m_save->setPadding(QMargins(16, 12, 16, 12)); // the fixed height wins over the vertical padding
    m_save->setLoadingText(form_texts::kLoading);
    m_save->setOnPressed([this] { emit saveRequested(); });

    if (parent)
        parent->installEventFilter(this);
    followTheme(this);
    setVisible(false);
    pin();
}

void SaveBar::setHasChanges(bool hasChanges) {
    m_hasChanges = hasChanges;
    if (hasChanges) {
        pin();
        raise();
    }
    setVisible(hasChanges);
}

void SaveBar::setSaving(bool saving) {
    m_saving = saving;
    m_save->setLoading(saving); // "重置" stays usable meanwhile
    layoutRow();
}

void SaveBar::setMessage(const QString& message) {
    m_message = message.isEmpty() ? form_texts::kUnsavedChanges : message;
    layoutRow();
}

QSize SaveBar::sizeHint() const {
    const int row =
        std::max({QFontMetrics(m_messageFont).height(), m_reset->sizeHint().height(), kSaveHeight});
    return QSize(2 * kMarginX + 2 * kPadding + 200, kShadowRoom + 2 * kPadding + row + kMarginBottom);
}

QRect SaveBar::boxRect() const {
    return QRect(kMarginX, kShadowRoom, width() - 2 * kMarginX, height() - kShadowRoom - kMarginBottom);
}

void SaveBar::pin() {
    QWidget* area = parentWidget();
    if (!area)
        return;
    const int h = sizeHint().height();
    setGeometry(0, area->height() - h, area->width(), h);
}

void SaveBar::layoutRow() {
    const QRect inner = boxRect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QSize save = m_save->sizeHint();
    const QSize reset = m_reset->sizeHint();
    const int saveLeft = inner.right() + 1 - save.width();
    m_save->setGeometry(saveLeft, inner.center().y() - save.height() / 2 + 1, save.width(), save.height());
    const int resetLeft = saveLeft - kGap - reset.width();
    m_reset->setGeometry(resetLeft, inner.center().y() - reset.height() / 2 + 1, reset.width(),
                         reset.height());
    m_elided = QFontMetrics(m_messageFont)
                   .elidedText(m_message, Qt::ElideRight, qMax(0, resetLeft - kGap - inner.left()));
    update();
}

void SaveBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF box = QRectF(boxRect());
    paintSoftShadow(p, box, kRadius, kShadow);
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);

    const QRect inner = boxRect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    p.setFont(m_messageFont);
    p.setPen(ThemeHelper::errorColor());
    p.drawText(inner, Qt::AlignVCenter | Qt::AlignLeft, m_elided);
}

void SaveBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutRow();
}

bool SaveBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            pin();
        else if (event->type() == QEvent::ChildAdded && isVisible())
            raise(); // stays the last layer over content added later
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orvo
