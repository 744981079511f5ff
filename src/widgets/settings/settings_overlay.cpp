#include "widgets/settings/settings_overlay.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/settings/settings_pages.h"
#include "widgets/settings/sign_out.h"
#include "widgets/settings/texts.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kMenuWidth = 200;
constexpr int kHeaderHeight = 50;

// One row of the settings menu.
class EntryButton : public QAbstractButton {
public:
    EntryButton(const QString& label, std::function<bool()> selected, QWidget* parent)
        : QAbstractButton(parent), m_selected(std::move(selected)) {
        setText(label);
        setObjectName(label);
        setCursor(Qt::PointingHandCursor);
        QFont f = font();
        f.setPixelSize(14);
        setFont(f);
        followTheme(this);
    }
    QSize sizeHint() const override { return {kMenuWidth, fontMetrics().height() + 24}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (m_selected())
            p.fillRect(rect(), ThemeHelper::cardColor());
        p.setPen(text() == settings_texts::kSignOut ? ThemeHelper::errorColor() : ThemeHelper::textColor());
        p.drawText(rect().adjusted(16, 12, -16, -12), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    std::function<bool()> m_selected;
};

class CloseGlyph : public QAbstractButton {
public:
    explicit CloseGlyph(QWidget* parent)
        : QAbstractButton(parent), m_icon(shellIcon(QStringLiteral("close"))) {
        setFixedSize(32, 32);
        setCursor(Qt::PointingHandCursor);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (underMouse()) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::hoverColor());
            p.drawEllipse(QRectF(rect()));
        }
        m_icon.paint(p, QRectF(6, 6, 20, 20), ThemeHelper::iconColor());
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    TintedIcon m_icon;
};

QCoro::Task<> signOutAndClose(QPointer<SettingsOverlay> overlay) {
    try {
        co_await signOutWithServer();
    } catch (...) {
        // Refused or unreachable: the user stays signed in and the overlay stays open (the API
        // client has shown its toast).
        co_return;
    }
    if (overlay)
        overlay->close();
}

} // namespace

QStringList SettingsOverlay::labels() {
    using namespace settings_texts;
    return {kPersonal, kSecurity, kAppearance, kSystem, kInviteCode, kUpdateLog, kSignOut};
}

SettingsOverlay::SettingsOverlay(std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), m_onClose(std::move(onClose)) {
    followTheme(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(this);
    header->setFixedHeight(kHeaderHeight);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 0, 16, 0);
    auto* title = new QLabel(settings_texts::kTitle, header);
    QFont tf = title->font();
    tf.setPixelSize(16);
    tf.setWeight(QFont::Medium);
    title->setFont(tf);
    auto colorTitle = [title] {
        QPalette pal = title->palette();
        pal.setColor(QPalette::WindowText, ThemeHelper::textColor());
        title->setPalette(pal);
    };
    colorTitle();
    followTheme(title, colorTitle);
    headerRow->addWidget(title);
    headerRow->addStretch(1);
    m_closeButton = new CloseGlyph(header);
    connect(m_closeButton, &QAbstractButton::clicked, this, &SettingsOverlay::close);
    headerRow->addWidget(m_closeButton);
    column->addWidget(header);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    auto* menuScroll = new QScrollArea(this);
    menuScroll->setFixedWidth(kMenuWidth + 1);
    menuScroll->setFrameShape(QFrame::NoFrame);
    menuScroll->setWidgetResizable(true);
    menuScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    menuScroll->viewport()->setAutoFillBackground(false);
    auto* menu = new QWidget(menuScroll);
    auto* menuColumn = new QVBoxLayout(menu);
    menuColumn->setContentsMargins(0, 0, 1, 0); // the right border
    menuColumn->setSpacing(0);
    for (const QString& label : labels()) {
        auto* entry = new EntryButton(
            label, [this, label] { return m_selected == label; }, menu);
        connect(entry, &QAbstractButton::clicked, this, [this, label] { select(label); });
        menuColumn->addWidget(entry);
        m_entries.append(entry);
    }
    menuColumn->addStretch(1);
    menuScroll->setWidget(menu);
    body->addWidget(menuScroll);
    m_pageBox = new QVBoxLayout;
    m_pageBox->setContentsMargins(0, 0, 0, 0);
    body->addLayout(m_pageBox, 1);
    column->addLayout(body, 1);

    showPage(settings_texts::kPersonal);
}

ConfirmDialog* SettingsOverlay::signOutDialog() const {
    return m_signOutDialog;
}

QWidget* SettingsOverlay::entryButton(const QString& label) const {
    for (QWidget* entry : m_entries)
        if (entry->objectName() == label)
            return entry;
    return nullptr;
}

void SettingsOverlay::select(const QString& label) {
    if (label == settings_texts::kSignOut) {
        askSignOut();
        return;
    }
    if (label == m_selected || !labels().contains(label))
        return;
    showPage(label);
}

void SettingsOverlay::showPage(const QString& label) {
    m_selected = label;
    if (m_page)
        m_page->deleteLater();
    m_page = createSettingsPage(label);
    if (!m_page)
        m_page = new QWidget;
    m_page->setParent(this);
    m_pageBox->addWidget(m_page);
    m_page->show();
    for (QWidget* entry : std::as_const(m_entries))
        entry->update();
}

void SettingsOverlay::askSignOut() {
    ConfirmDialogOptions options;
    options.icon = shellIcon(QStringLiteral("logout"));
    options.iconColor = ThemeHelper::errorColor();
    QPointer<SettingsOverlay> self = this;
    options.onConfirm = [self] { return signOutAndClose(self); };
    m_signOutDialog = ConfirmDialog::open(this, settings_texts::kSignOut, settings_texts::kSignOutQuestion,
                                          std::move(options));
}

void SettingsOverlay::close() {
    if (m_onClose)
        m_onClose();
}

void SettingsOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::backgroundColor());
    p.drawRoundedRect(QRectF(rect()), 8, 8);
    p.fillRect(QRect(kMenuWidth, kHeaderHeight, 1, height() - kHeaderHeight - 8),
               ThemeHelper::dividerColor());
}

SettingsOverlay* showSettingsOverlay(QWidget* context) {
    OverlayHost* host = context ? OverlayHost::of(context) : OverlayHost::current();
    if (!host)
        return nullptr;
    // The overlay's close action closes the layer that holds it.
    auto self = std::make_shared<QPointer<SettingsOverlay>>();
    auto* overlay = new SettingsOverlay([self] {
        if (*self)
            OverlayHost::closeEnclosingModal(*self);
    });
    *self = overlay;
    ModalOptions options;
    options.barrierColor = QColor(0, 0, 0, qRound(255 * 0.45));
    options.placeCard = [](const QRect& area, const QSize&) {
        const int width = std::min(1200, area.width());
        return QRect(area.left() + (area.width() - width) / 2, area.top() + 40, width, area.height() - 60);
    };
    host->openModal(overlay, options);
    return overlay;
}

} // namespace orvo
