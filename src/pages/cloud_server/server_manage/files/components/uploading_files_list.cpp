#include "pages/cloud_server/server_manage/files/components/uploading_files_list.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/guard.h"
#include "models/cloud_server/server_file.h"
#include "pages/cloud_server/server_manage/files/components/file_icon.h"
#include "pages/cloud_server/server_manage/files/components/file_tool_icons.h"
#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "providers/cloud_server_provider.h"
#include "services/cloud_server/texts.h"
#include "services/cloud_server/uploading_files_notifier.h"
#include "theme/theme_helper.h"
#include "utils/file_size_formatter.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/thin_scroll_bar.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <memory>

namespace orvo {

namespace t = upload_list_texts;

namespace {

constexpr int kRowHeight = 68;
constexpr int kRowInset = 12;
constexpr int kIconSize = 20;
constexpr int kCloseSize = 20;
constexpr int kBarHeight = 4;

UploadingFilesNotifier& contextRows() {
    return UploadingFilesNotifier::of(AppContext::current());
}

QRect closeRectIn(const QRect& row) {
    return QRect(row.right() - kRowInset - kCloseSize + 1, row.top() + 10, kCloseSize, kCloseSize);
}

// One upload row: icon, name and close button; the progress bar; sizes and speed left, the
// percentage right.
class UploadRowDelegate : public QStyledItemDelegate {
public:
    UploadRowDelegate(const UploadingFilesNotifier& rows, QObject* parent)
        : QStyledItemDelegate(parent), m_rows(rows) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return QSize(option.rect.width(), kRowHeight);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.row() >= m_rows.rows().size())
            return;
        const UploadingFileInfo& row = m_rows.rows()[index.row()];
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect box = option.rect;
        const QColor text = ThemeHelper::textColor();
        const QColor secondary = ThemeHelper::secondaryTextColor();
        const int left = box.left() + kRowInset;
        const int right = box.right() - kRowInset;

        paintFileIcon(*p, QRect(left, box.top() + 10, kIconSize, kIconSize),
                      determineFileType(QString(), row.name), text);
        const QRect close = closeRectIn(box);
        TintedIcon(fileToolIcon(QStringLiteral("upload_row_close")))
            .paint(*p, QRectF(close).adjusted(3, 3, -3, -3), secondary);
        QFont nameFont = option.font;
        nameFont.setPixelSize(13);
        p->setFont(nameFont);
        p->setPen(text);
        const QRect nameBox(left + kIconSize + 8, box.top() + 10, close.left() - 8 - (left + kIconSize + 8),
                            kIconSize);
        p->drawText(nameBox, Qt::AlignVCenter | Qt::AlignLeft,
                    QFontMetrics(nameFont).elidedText(row.name, Qt::ElideRight, nameBox.width()));

        const QRectF track(left, box.top() + 38, right - left + 1, kBarHeight);
        QPainterPath trackPath;
        trackPath.addRoundedRect(track, 2, 2);
        p->fillPath(trackPath, ThemeHelper::dividerColor());
        if (row.progress > 0) {
            QPainterPath bar;
            bar.addRoundedRect(QRectF(track.left(), track.top(), track.width() * std::min(row.progress, 1.0),
                                      track.height()),
                               2, 2);
            p->fillPath(bar, ThemeHelper::primaryColor());
        }

        QFont small = option.font;
        small.setPixelSize(11);
        p->setFont(small);
        p->setPen(secondary);
        const QRect line(left, box.top() + 46, right - left + 1, 16);
        p->drawText(line, Qt::AlignVCenter | Qt::AlignRight, UploadingFilesList::percentText(row));
        p->drawText(line.adjusted(0, 0, -48, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    QFontMetrics(small).elidedText(UploadingFilesList::sizeText(row), Qt::ElideRight,
                                                   line.width() - 48));
        p->restore();
    }

private:
    const UploadingFilesNotifier& m_rows;
};

// "取消所有" as a text button in the error colour.
class TextButton : public QLabel {
public:
    TextButton(const QString& text, std::function<void()> onTap, QWidget* parent)
        : QLabel(text, parent), m_onTap(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
        const auto colour = [this] {
            setStyleSheet(
                QStringLiteral("color: %1; font-size: 12px;").arg(ThemeHelper::errorColor().name()));
        };
        colour();
        followTheme(this, colour);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

QCoro::Task<> handOver(QPointer<CloudServerProvider> store, QList<PickedFile> files, QString serverId,
                       QString folder, std::function<void()> onDone, std::shared_ptr<bool> starting) {
    try {
        if (!store)
            throw std::runtime_error("no upload queue");
        QCoro::Task<> queued = store->uploadFiles(serverId, files, std::move(onDone), folder);
        co_await std::move(queued);
    } catch (const SessionEnded&) {
        throw;
    } catch (...) {
        const QString text = exceptionText(std::current_exception());
        if (!*starting) {
            ToastManager::showError(upload_queue_texts::kUploadError + text);
            co_return;
        }
        ToastManager::showError(upload_queue_texts::kInitFailed + text);
        UploadingFilesNotifier& rows = contextRows();
        for (const PickedFile& file : files)
            rows.remove(file.name);
        rows.notify();
    }
}

} // namespace

UploadingFilesList::UploadingFilesList(QWidget* parent) : QWidget(parent), m_rows(contextRows()) {
    setObjectName(QStringLiteral("UploadingFilesList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 12, 16, 12);
    auto* title = new QLabel(t::kTitle, header);
    QFont bold = title->font();
    bold.setPixelSize(14);
    bold.setBold(true);
    title->setFont(bold);
    row->addWidget(title);
    row->addStretch();
    m_count = new QLabel(header);
    row->addWidget(m_count);
    row->addSpacing(8);
    m_cancelAll = new TextButton(
        t::kCancelAll, [this] { cancelAll(); }, header);
    row->addWidget(m_cancelAll);
    column->addWidget(header);
    auto* divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setObjectName(QStringLiteral("uploadListDivider"));
    column->addWidget(divider);

    m_body = new QStackedWidget(this);
    m_list = new QListView(m_body);
    m_list->setModel(&m_rows);
    m_list->setItemDelegate(new UploadRowDelegate(m_rows, m_list));
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    m_list->viewport()->installEventFilter(this);
    useThinScrollBars(m_list);
    m_body->addWidget(m_list);

    m_empty = new QWidget(m_body);
    auto* emptyColumn = new QVBoxLayout(m_empty);
    emptyColumn->addStretch();
    auto* icon = new QLabel(m_empty);
    icon->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(icon);
    auto* emptyText = new QLabel(t::kEmpty, m_empty);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyText);
    emptyColumn->addStretch();
    m_body->addWidget(m_empty);
    column->addWidget(m_body, 1);

    const auto colours = [this, divider, icon, emptyText, title] {
        divider->setStyleSheet(QStringLiteral("background: %1;").arg(ThemeHelper::dividerColor().name()));
        const QColor muted = ThemeHelper::secondaryTextColor();
        icon->setPixmap(TintedIcon(fileToolIcon(QStringLiteral("cloud_upload")))
                            .pixmap(QSize(48, 48), muted, devicePixelRatioF()));
        emptyText->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(muted.name()));
        title->setStyleSheet(QStringLiteral("color: %1;").arg(ThemeHelper::textColor().name()));
        m_count->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(muted.name()));
    };
    colours();
    followTheme(this, colours);
    connect(&m_rows, &UploadingFilesNotifier::changed, this, [this] { refresh(); });
    connect(&m_rows, &QAbstractItemModel::rowsInserted, this, [this] { refresh(); });
    connect(&m_rows, &QAbstractItemModel::rowsRemoved, this, [this] { refresh(); });
    connect(&m_rows, &QAbstractItemModel::modelReset, this, [this] { refresh(); });
    refresh();
}

void UploadingFilesList::refresh() {
    const bool any = !m_rows.rows().isEmpty();
    m_count->setText(QString::number(m_rows.rows().size()) + t::kCountSuffix);
    m_count->setVisible(any);
    m_cancelAll->setVisible(any);
    m_body->setCurrentWidget(any ? static_cast<QWidget*>(m_list) : m_empty);
}

QRect UploadingFilesList::closeButtonRect(int row) const {
    return closeRectIn(m_list->visualRect(m_rows.index(row)));
}

void UploadingFilesList::cancelAll() {
    if (auto* store = AppContext::current().find<CloudServerProvider>())
        store->cancelAllFileUploads();
    ToastManager::showInfo(t::kAllCancelled);
}

void UploadingFilesList::cancelRow(const QString& name) {
    removeFile(name);
    if (auto* store = AppContext::current().find<CloudServerProvider>())
        store->cancelFileUpload(name);
}

bool UploadingFilesList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_list->indexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && index.isValid() &&
            closeButtonRect(index.row()).contains(mouse->position().toPoint())) {
            cancelRow(m_rows.rows()[index.row()].name);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UploadingFilesList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()), 8, 8);
    p.fillPath(panel, ThemeHelper::cardColor());
}

void UploadingFilesList::addFiles(QWidget* context, const QList<PickedFile>& files, const QString& serverId,
                                  const QString& folder, std::function<void()> onDone) {
    Q_UNUSED(context); // the store is the context's
    UploadingFilesNotifier& rows = contextRows();
    QList<PickedFile> kept;
    for (const PickedFile& file : files)
        if (rows.add(UploadingFileInfo{file.name, 0.0, 0, file.size, 0}))
            kept.append(file);
    if (kept.isEmpty())
        return;
    rows.notify();
    auto starting = std::make_shared<bool>(true);
    fireAndForget(handOver(AppContext::current().find<CloudServerProvider>(), kept, serverId, folder,
                           std::move(onDone), starting),
                  QStringLiteral("上传文件"));
    *starting = false;
}

const QList<UploadingFileInfo>& UploadingFilesList::uploadingFiles() {
    return contextRows().rows();
}

void UploadingFilesList::removeFile(const QString& name) {
    UploadingFilesNotifier& rows = contextRows();
    if (rows.remove(name))
        rows.notify();
}

void UploadingFilesList::updateFileProgress(const QString& name, qint64 uploaded, qint64 total, qint64 speed,
                                            double progress) {
    UploadingFilesNotifier& rows = contextRows();
    rows.update(UploadingFileInfo{name, progress, uploaded, total, speed});
    rows.notify();
}

bool UploadingFilesList::isFileInList(const QString& name) {
    return contextRows().contains(name);
}

QString UploadingFilesList::sizeText(const UploadingFileInfo& row) {
    const QString speed =
        row.speed == 0 ? t::kNoSpeed : FileSizeFormatter::formatBytes(row.speed) + t::kPerSecond;
    return FileSizeFormatter::formatBytes(row.uploaded) + QStringLiteral(" / ") +
           FileSizeFormatter::formatBytes(row.total) + QStringLiteral(" • ") + speed;
}

QString UploadingFilesList::percentText(const UploadingFileInfo& row) {
    return QString::number(int(row.progress * 100)) + QStringLiteral("%");
}

} // namespace orvo
