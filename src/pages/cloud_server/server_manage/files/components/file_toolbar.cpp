#include "pages/cloud_server/server_manage/files/components/file_toolbar.h"

#include "app/app_context.h"
#include "pages/cloud_server/server_manage/files/components/file_tool_icons.h"
#include "pages/cloud_server/server_manage/files/components/file_toolbar_slot.h"
#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "pages/cloud_server/server_manage/files/components/uploading_files_list.h"
#include "services/cloud_server/uploading_files_notifier.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/popup/popup_overlay.h"
#include "widgets/popup/popup_overlay_controller.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace orvo {

namespace t = file_manager_texts;

namespace {

constexpr int kBarHeight = 40;
constexpr int kIconSize = 20;
constexpr int kButtonSize = 32;
constexpr int kUploadButtonSize = 36;
constexpr int kCornerRadius = 4;
constexpr int kUploadPanelWidth = 320;
constexpr int kUploadPanelHeight = 450;
const QPoint kUploadPanelOffset(-110, 418);

// A glyph painted in a colour read at painting time.
class Glyph : public QWidget {
public:
    Glyph(QIcon icon, std::function<QColor()> color, QWidget* parent = nullptr)
        : QWidget(parent), m_icon(std::move(icon)), m_color(std::move(color)) {
        setFixedSize(kIconSize, kIconSize);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setIcon(QIcon icon) {
        m_icon = TintedIcon(std::move(icon));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_icon.paint(p, QRectF(rect()), m_color());
    }

private:
    TintedIcon m_icon;
    std::function<QColor()> m_color;
};

// The toolbar's button surface (not the channel rows' blurring container of the same name): while
// enabled a click runs `onTap`, the cursor is the clicking hand and a hover tints it with the text
// colour at 10 % within its corners; while disabled it takes no clicks, is never tinted and keeps
// the ordinary cursor. Without `onTap` clicks pass on to what holds it (the upload list's popup).
class HoverContainer : public QWidget {
public:
    HoverContainer(QWidget* child, int minSize, int borderRadius, QWidget* parent = nullptr)
        : QWidget(parent), m_borderRadius(borderRadius) {
        setMinimumSize(minSize, minSize);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(child, 0, Qt::AlignCenter);
        setAttribute(Qt::WA_Hover);
        refreshCursor();
    }

    void setOnTap(std::function<void()> onTap) { m_onTap = std::move(onTap); }
    // QWidget's enabled state: a disabled widget receives no clicks.
    void setActive(bool enabled) {
        setEnabled(enabled);
        refreshCursor();
        update();
    }
    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent*) override {
        m_hovered = true;
        update();
    }
    void leaveEvent(QEvent*) override {
        m_hovered = false;
        update();
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (!m_onTap || event->button() != Qt::LeftButton)
            event->ignore();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!m_onTap || event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        if (rect().contains(event->position().toPoint()))
            m_onTap();
    }
    void paintEvent(QPaintEvent*) override {
        if (!m_hovered || !isEnabled())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), m_borderRadius, m_borderRadius);
        p.fillPath(path, ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.1));
    }

private:
    void refreshCursor() {
        if (isEnabled())
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
    }

    std::function<void()> m_onTap;
    int m_borderRadius;
    bool m_hovered = false;
};

// The number of upload rows over the corner of the upload button; hidden while there is none.
class UploadBadge : public QWidget {
public:
    explicit UploadBadge(QWidget* button) : QWidget(button) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        if (AppContext::hasCurrent()) {
            m_rows = &UploadingFilesNotifier::of(AppContext::current());
            connect(m_rows, &UploadingFilesNotifier::changed, this, [this] { refresh(); });
        }
        refresh();
    }
    int count() const { return m_rows ? int(m_rows->rows().size()) : 0; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath pill;
        pill.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        p.fillPath(pill, ThemeHelper::errorColor());
        QFont f = font();
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QString text() const { return count() > 99 ? QStringLiteral("99+") : QString::number(count()); }
    void refresh() {
        const int n = count();
        setVisible(n > 0);
        const int w = std::max(16, QFontMetrics(font()).horizontalAdvance(text()) + 8);
        setGeometry(kUploadButtonSize - w + 4, 0, w, 16);
        raise();
        update();
    }

    QPointer<UploadingFilesNotifier> m_rows;
};

HoverContainer* surfaceOf(QWidget* button) {
    return static_cast<HoverContainer*>(button);
}

} // namespace

FileToolbar::FileToolbar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kBarHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(4);

    struct Spec {
        const char* icon;
        QString tooltip;
    };
    const Spec specs[6] = {
        {"create_new_folder", t::kNewFolder},
        {"note_add", t::kNewFile},
        {"upload_file", t::kUpload},
        {"delete", t::kDelete},
        {"dns", t::kSftpInfo},
        {"view_list", t::kListView},
    };
    for (int i = 0; i < 6; ++i) {
        const auto which = Button(i);
        std::function<QColor()> color = [this, which] {
            const QColor text = ThemeHelper::textColor();
            if (!m_buttons[int(which)]->isEnabled())
                return ThemeHelper::withOpacity(text, 0.5);
            return which == Button::Delete && m_hasSelection ? ThemeHelper::errorColor() : text;
        };
        auto* glyph = new Glyph(fileToolIcon(QString::fromLatin1(specs[i].icon)), std::move(color));
        if (which == Button::ToggleView)
            m_toggleGlyph = glyph;
        auto* surface = new HoverContainer(glyph, kButtonSize, kCornerRadius);
        m_buttons[i] = surface;
        m_tooltips[i] =
            new CustomTooltip(surface, specs[i].tooltip, CustomTooltipOptions{false, QPoint(0, 16)});
    }
    for (int i = 0; i < 4; ++i)
        row->addWidget(m_tooltips[i]);
    row->addSpacing(8);
    auto* divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("toolbarDivider"));
    divider->setFixedSize(1, 20);
    row->addWidget(divider);
    row->addSpacing(8);
    row->addWidget(m_tooltips[int(Button::SftpInfo)]);
    row->addStretch();

    m_controller = new PopupOverlayController(this);
    auto* uploadSurface = new HoverContainer(
        new Glyph(fileToolIcon(QStringLiteral("cloud_upload")), &ThemeHelper::primaryColor),
        kUploadButtonSize, kCornerRadius);
    PopupOverlayOptions options;
    options.direction = PopupDirection::Bottom;
    options.offset = kUploadPanelOffset;
    options.panelWidth = kUploadPanelWidth;
    m_uploadPopup = new PopupOverlay(uploadSurface, options, this);
    m_uploadPopup->setController(m_controller);
    m_uploadPopup->setPanelBuilder([](std::function<void()>) {
        auto* list = new UploadingFilesList;
        list->setFixedSize(kUploadPanelWidth, kUploadPanelHeight);
        return list;
    });
    m_badge = new UploadBadge(uploadSurface);
    row->addWidget(m_uploadPopup);
    row->addSpacing(8);
    row->addWidget(m_tooltips[int(Button::ToggleView)]);

    const auto paintDivider = [divider] {
        QPalette palette = divider->palette();
        palette.setColor(QPalette::Window, ThemeHelper::dividerColor());
        divider->setPalette(palette);
    };
    divider->setAutoFillBackground(true);
    paintDivider();
    followTheme(this, paintDivider);

    refreshButtons();
    if (AppContext::hasCurrent())
        FileToolbarSlot::of(AppContext::current()).set(this);
}

FileToolbar::~FileToolbar() {
    if (AppContext::hasCurrent())
        if (auto* slot = AppContext::current().find<FileToolbarSlot>())
            slot->clear(this);
}

void FileToolbar::setActions(FileToolbarActions actions) {
    m_actions = std::move(actions);
    refreshButtons();
}

void FileToolbar::setGridView(bool isGridView) {
    if (m_gridView == isGridView)
        return;
    m_gridView = isGridView;
    refreshButtons();
}

void FileToolbar::setHasSelection(bool hasSelection) {
    if (m_hasSelection == hasSelection)
        return;
    m_hasSelection = hasSelection;
    m_buttons[int(Button::Delete)]->update();
}

void FileToolbar::refreshButtons() {
    const std::function<void()>* actions[6] = {&m_actions.onNewFolder, &m_actions.onNewFile,
                                               &m_actions.onUpload,    &m_actions.onDelete,
                                               &m_actions.onSftpInfo,  &m_actions.onToggleView};
    for (int i = 0; i < 6; ++i) {
        HoverContainer* surface = surfaceOf(m_buttons[i]);
        const std::function<void()>& action = *actions[i];
        surface->setOnTap(action ? [action] { action(); } : std::function<void()>());
        surface->setActive(bool(action));
    }
    static_cast<Glyph*>(m_toggleGlyph)
        ->setIcon(fileToolIcon(m_gridView ? QStringLiteral("view_list") : QStringLiteral("grid_view")));
    m_tooltips[int(Button::ToggleView)]->setMessage(m_gridView ? t::kListView : t::kGridView);
}

void FileToolbar::showUploadList() {
    if (!AppContext::hasCurrent())
        return;
    auto* slot = AppContext::current().find<FileToolbarSlot>();
    if (FileToolbar* toolbar = slot ? slot->live() : nullptr)
        toolbar->m_controller->showOverlay();
}

QWidget* FileToolbar::button(Button which) const {
    return m_buttons[int(which)];
}

QString FileToolbar::tooltip(Button which) const {
    return m_tooltips[int(which)]->message();
}

void FileToolbar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ThemeHelper::cardColor());
    p.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::dividerColor());
}

} // namespace orvo
