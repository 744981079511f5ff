#include "widgets/cloud_server/integration_upload_progress.h"

#include "models/cloud_server/cloud_server_colors.h"
#include "theme/theme_helper.h"
#include "utils/file_size_formatter.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/integration_dialog_texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/popup/custom_tooltip.h"

#include <QBoxLayout>
#include <QPainter>
#include <cmath>

namespace orvo {

namespace t = integration_dialog_texts;
namespace c = cloud_server_colors;

// A thin linear bar: the track in the divider colour, the share in the primary colour.
class IntegrationUploadProgress::Bar : public QWidget {
public:
    explicit Bar(QWidget* parent) : QWidget(parent) {
        setFixedHeight(4);
        followTheme(this);
    }
    void setValue(double value) {
        m_value = qBound(0.0, value, 1.0);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QRectF track(rect());
        p.setBrush(ThemeHelper::progressBackgroundColor());
        p.drawRoundedRect(track, 2, 2);
        if (m_value <= 0)
            return;
        p.setBrush(ThemeHelper::primaryColor());
        p.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * m_value, track.height()), 2, 2);
    }

private:
    double m_value = 0;
};

IntegrationUploadProgress::IntegrationUploadProgress(QWidget* parent) : QWidget(parent) {
    followTheme(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(new Spinner(18, 2, this));
    top->addWidget(new ThemedLabel(
                       t::kUploading, [] { return ThemeHelper::textColor(); }, 15, this, QFont::Medium),
                   1);
    m_cancel = new AppButton({}, this);
    m_cancel->setIcon(cloudServerIcon(QStringLiteral("close")));
    m_cancel->setButtonSize(36, 36);
    m_cancel->setPadding({0, 0, 0, 0});
    m_cancel->setBorderRadius(6);
    m_cancel->setTextColor(c::color(c::kStoppedRed));
    m_cancel->setBackgroundColor(ThemeHelper::withOpacity(c::color(c::kStoppedRed), 0.12));
    m_cancel->setAccessibleName(t::kCancelUpload);
    m_cancel->setOnPressed([this] { emit cancelRequested(); });
    top->addWidget(new CustomTooltip(m_cancel, t::kCancelUpload, {}, this));
    column->addLayout(top);

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(new ThemedLabel(
        t::kProgress, [] { return ThemeHelper::textColor(); }, 14, this));
    progressRow->addStretch(1);
    m_percent = new ThemedLabel(
        {}, [] { return ThemeHelper::primaryColor(); }, 14, this, QFont::Medium);
    progressRow->addWidget(m_percent);
    column->addLayout(progressRow);
    m_bar = new Bar(this);
    column->addWidget(m_bar);

    m_speed = new ThemedLabel(
        {}, [] { return ThemeHelper::secondaryTextColor(); }, 13, this);
    column->addWidget(m_speed, 0, Qt::AlignHCenter);
    showProgress(0, 0);
}

QString IntegrationUploadProgress::percentFor(double progress) {
    return QString::number(progress * 100, 'f', 1) + QLatin1Char('%');
}

QString IntegrationUploadProgress::speedFor(double speed) {
    return t::kSpeed + FileSizeFormatter::formatBytes(std::llround(speed)) + QStringLiteral("/s");
}

void IntegrationUploadProgress::showProgress(double progress, double speed) {
    m_progress = progress;
    m_percent->setText(percentFor(progress));
    m_bar->setValue(progress);
    m_speed->setText(speedFor(speed));
}

QString IntegrationUploadProgress::percentText() const {
    return m_percent->text();
}

QString IntegrationUploadProgress::speedText() const {
    return m_speed->text();
}

void IntegrationUploadProgress::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(ThemeHelper::backgroundColor());
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

} // namespace orvo
