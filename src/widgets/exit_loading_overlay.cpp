#include "widgets/exit_loading_overlay.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/exit_texts.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace orvo {

namespace {

constexpr int kContentWidth = 120;
constexpr int kIndicator = 24;

// A quarter arc that turns once a second over a faint ring.
class Spinner final : public QWidget {
public:
    explicit Spinner(QWidget* parent) : QWidget(parent) {
        setFixedSize(kIndicator, kIndicator);
        m_spin.setStartValue(0.0);
        m_spin.setEndValue(360.0);
        m_spin.setDuration(1000);
        m_spin.setLoopCount(-1);
        connect(&m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_angle = v.toReal();
            update();
        });
        m_spin.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF ring = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        p.setPen(QPen(ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.2), 3));
        p.drawEllipse(ring);
        p.setPen(QPen(ThemeHelper::primaryColor(), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(ring, static_cast<int>(-m_angle * 16), 90 * 16);
    }

private:
    QVariantAnimation m_spin;
    qreal m_angle = 0.0;
};

} // namespace

ExitLoadingOverlay::ExitLoadingOverlay(QWidget* parent) : DialogCard(12, parent) {
    setObjectName(QStringLiteral("ExitLoadingOverlay"));
    auto* label = new QLabel(exit_texts::kExiting, this);
    QFont f = AppTheme::baseFont();
    f.setPixelSize(14);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ThemeHelper::textColor());
    label->setPalette(palette);
    auto* body = new QVBoxLayout(this);
    body->setContentsMargins(24, 24, 24, 24);
    body->setSpacing(12);
    body->addWidget(new Spinner(this), 0, Qt::AlignHCenter);
    body->addWidget(label);
    setFixedWidth(kContentWidth + 48);
}

} // namespace orvo
