#include "widgets/cloud_server/integration_file_page.h"

#include "models/cloud_server/cloud_server_colors.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/integration_dialog_texts.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/icon_glyph.h"

#include <QBoxLayout>
#include <QPainter>

namespace orvo {

namespace t = integration_dialog_texts;
namespace c = cloud_server_colors;

namespace {

QColor green() {
    return c::color(c::kRunningGreen);
}

// The uploaded view's ground: green, faint, with a green outline.
class GreenBox : public QWidget {
public:
    explicit GreenBox(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::withOpacity(green(), 0.3), 1));
        p.setBrush(ThemeHelper::withOpacity(green(), 0.1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

} // namespace

IntegrationFilePage::IntegrationFilePage(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new ThemedLabel(
        t::kFileHeading, [] { return ThemeHelper::textColor(); }, 16, this, QFont::Medium));
    column->addWidget(new ThemedLabel(
        t::kZipOnly, [] { return ThemeHelper::secondaryTextColor(); }, 14, this));
    column->addSpacing(8);

    m_choose = new AppButton(t::kChooseFile, this);
    m_choose->setIcon(cloudServerIcon(QStringLiteral("upload_file")));
    m_choose->setLoadingText(t::kChoosing);
    m_choose->setButtonSize(240, 56);
    m_choose->setFontSize(16);
    m_choose->setOnPressed([this] { emit chooseRequested(); });
    column->addWidget(m_choose, 0, Qt::AlignHCenter);
    m_uploaded = buildUploadedView();
    column->addWidget(m_uploaded);
    column->addStretch(1);
    showState(false, false, {});
}

QWidget* IntegrationFilePage::buildUploadedView() {
    auto* box = new GreenBox(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto* done = new QHBoxLayout;
    done->setSpacing(8);
    done->addWidget(new IconGlyph(cloudServerIcon(QStringLiteral("check_circle")), 22, green, box));
    done->addWidget(new ThemedLabel(t::kFileUploaded, green, 15, box, QFont::Medium));
    done->addStretch(1);
    column->addLayout(done);
    auto* file = new QHBoxLayout;
    file->setSpacing(8);
    file->addWidget(new IconGlyph(
        cloudServerIcon(QStringLiteral("insert_drive_file")), 18,
        [] { return ThemeHelper::secondaryTextColor(); }, box));
    m_fileName = new ThemedLabel(
        {}, [] { return ThemeHelper::textColor(); }, 14, box);
    m_fileName->setTextFormat(Qt::PlainText);
    file->addWidget(m_fileName, 1);
    column->addLayout(file);
    m_chooseAgain = new AppButton(t::kChooseAgain, box);
    m_chooseAgain->setIcon(serverManageIcon(QStringLiteral("refresh")));
    m_chooseAgain->setBackgroundColor(Qt::transparent);
    m_chooseAgain->setTextColor(ThemeHelper::primaryColor());
    m_chooseAgain->setBorderColor(ThemeHelper::primaryColor());
    m_chooseAgain->setOnPressed([this] { emit chooseAgainRequested(); });
    column->addWidget(m_chooseAgain);
    return box;
}

void IntegrationFilePage::showState(bool uploaded, bool selecting, const QString& fileName) {
    m_choose->setVisible(!uploaded);
    m_choose->setLoading(selecting);
    m_uploaded->setVisible(uploaded);
    m_fileName->setText(fileName.isEmpty() ? t::kUnknownFile : fileName);
}

bool IntegrationFilePage::showsUploaded() const {
    return !m_uploaded->isHidden();
}

QString IntegrationFilePage::uploadedFileName() const {
    return m_fileName->text();
}

} // namespace orvo
