#include "widgets/image_picker/image_crop_card.h"

#include "api/file/file_api.h"
#include "foundation/async.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/image_picker_dialog.h"
#include "widgets/form/app_button.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/image_picker/crop_math.h"
#include "widgets/image_picker/image_cropper.h"
#include "widgets/image_picker/texts.h"
#include "widgets/kit_drawing/line_icon_button.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kWidth = 450;
constexpr int kCropHeight = 400;
constexpr double kCoverOpacity = 0.7;
// The processing cover is dark in every theme; its spinner and texts are light.
const QColor kCoverColor = Qt::black;
const QColor kCoverTextColor = Qt::white;

class Cover : public QWidget {
public:
    explicit Cover(QWidget* parent) : QWidget(parent) {
        auto* column = new QVBoxLayout(this);
        column->addStretch();
        auto* spinner = new Spinner(36, 3, this);
        spinner->setColor([] { return kCoverTextColor; });
        column->addWidget(spinner, 0, Qt::AlignHCenter);
        column->addSpacing(12);
        for (const QString& text : {image_picker_texts::kProcessing, image_picker_texts::kPleaseWait}) {
            auto* label = new QLabel(text, this);
            label->setAlignment(Qt::AlignCenter);
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, kCoverTextColor);
            label->setPalette(p);
            column->addWidget(label);
        }
        column->addStretch();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QColor c = kCoverColor;
        c.setAlphaF(kCoverOpacity);
        p.fillRect(rect(), c);
    }
};

} // namespace

ImageCropCard::ImageCropCard(QImage source, PickerImageEncoder::Target target, double aspectRatio,
                             bool circleGuide, Deliver deliver, QWidget* parent)
    : PickerCard(image_picker_texts::kCropTitle, true, parent), m_target(std::move(target)),
      m_deliver(std::move(deliver)) {
    namespace t = image_picker_texts;
    setFixedWidth(kWidth + 40);
    layout()->setContentsMargins(20, 16, 20, 16);

    auto* area = new QWidget(this);
    area->setFixedSize(kWidth, kCropHeight);
    auto* stack = new QStackedLayout(area);
    stack->setStackingMode(QStackedLayout::StackAll);
    m_cropper = new ImageCropper(area);
    m_cropper->setAspectRatio(aspectRatio);
    m_cropper->setCircleGuide(circleGuide);
    m_cropper->setImage(source);
    m_cover = new Cover(area);
    stack->addWidget(m_cover);
    stack->addWidget(m_cropper);
    m_cover->hide();
    content()->addWidget(area, 0, Qt::AlignHCenter);

    auto* turns = new QHBoxLayout;
    turns->addStretch();
    auto* left = new LineIconButton(LineIcon::RotateLeft, 40, 22, this);
    auto* right = new LineIconButton(LineIcon::RotateRight, 40, 22, this);
    m_rotateLeft = left;
    m_rotateRight = right;
    turns->addWidget(new CustomTooltip(left, t::kRotateLeft, {false, QPoint(0, 16)}, this));
    turns->addSpacing(16);
    turns->addWidget(new CustomTooltip(right, t::kRotateRight, {false, QPoint(0, 16)}, this));
    turns->addStretch();
    content()->addLayout(turns);
    connect(left, &QAbstractButton::clicked, this, [this] { turn(CropMath::rotateLeft(quarterTurns())); });
    connect(right, &QAbstractButton::clicked, this, [this] { turn(CropMath::rotateRight(quarterTurns())); });

    auto* actions = new QHBoxLayout;
    actions->addStretch();
    m_cancel = new FlatTextButton(t::kCancel, this);
    m_cancel->setColor([] { return ThemeHelper::secondaryTextColor(); });
    m_cancel->setOnPressed([this] { closeLayer(); });
    m_confirm = new AppButton(t::kConfirm, this);
    m_confirm->setLoadingText(t::kProcessingButton);
    m_confirm->setOnPressed([this] { confirm(); });
    actions->addWidget(m_cancel);
    actions->addSpacing(8);
    actions->addWidget(m_confirm);
    content()->addLayout(actions);

    // The close button stays usable while the crop runs.
    connect(this, &PickerCard::closeRequested, this, [this] { closeLayer(); });
}

ImageCropCard::~ImageCropCard() = default;

int ImageCropCard::quarterTurns() const {
    return m_cropper->quarterTurns();
}

void ImageCropCard::turn(int turns) {
    if (!m_processing)
        m_cropper->setQuarterTurns(turns);
}

void ImageCropCard::setProcessing(bool processing) {
    m_processing = processing;
    m_confirm->setLoading(processing);
    m_cancel->setEnabled(!processing);
    m_rotateLeft->setEnabled(!processing);
    m_rotateRight->setEnabled(!processing);
    m_cover->setVisible(processing);
    m_cropper->setEnabled(!processing);
    if (processing)
        m_cover->raise();
}

void ImageCropCard::confirm() {
    if (m_processing)
        return;
    fireAndForget(process(), image_picker_texts::kCropFailed);
}

QCoro::Task<> ImageCropCard::process() {
    QPointer<ImageCropCard> self(this);
    setProcessing(true);
    const QImage source = m_cropper->image();
    const int turns = m_cropper->quarterTurns();
    const QRect selection = m_cropper->selectionPixels();
    const PickerImageEncoder::Target target = m_target;

    QByteArray bytes;
    try {
        auto encoding = PickerImageEncoder::cropAndEncode(source, turns, selection, target);
        bytes = co_await std::move(encoding);
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        setProcessing(false);
        ToastManager::showError(image_picker_texts::kCropFailed + QString::fromUtf8(e.what()));
        co_return;
    }
    if (!self)
        co_return;

    ImageUpload upload;
    try {
        auto sending = FileApi::instance().uploadImageData(bytes);
        upload = co_await std::move(sending);
    } catch (const std::exception&) {
        upload = ImageUpload{}; // the upload client has shown the transport error
        upload.status = ImageUpload::Status::Failed;
    }
    if (!self || !isOpen())
        co_return; // closed meanwhile: the outcome is dropped
    if (upload.stored()) {
        const Json result = ImagePickerDialog::resultMap(upload.address);
        const Deliver deliver = m_deliver;
        closeLayer();
        if (deliver)
            deliver(result);
        co_return;
    }
    setProcessing(false);
    ToastManager::showError(image_picker_texts::kUploadFailed);
}

} // namespace orvo
