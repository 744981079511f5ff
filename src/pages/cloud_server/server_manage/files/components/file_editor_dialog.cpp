#include "pages/cloud_server/server_manage/files/components/file_editor_dialog.h"

#include "foundation/async.h"
#include "foundation/guard.h"
#include "pages/cloud_server/server_manage/files/components/file_tool_icons.h"
#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/error_text.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/overlay/modal_options.h"
#include "widgets/overlay/overlay_host.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace orvo {

namespace t = file_dialog_texts;

namespace {

constexpr int kEdge = 24;
constexpr qreal kShare = 0.85;
constexpr QSize kMaxSize(1000, 800);

QWidget* centred(std::initializer_list<QWidget*> widgets, QWidget* parent) {
    auto* view = new QWidget(parent);
    auto* column = new QVBoxLayout(view);
    column->addStretch();
    for (QWidget* w : widgets)
        column->addWidget(w, 0, Qt::AlignHCenter);
    column->addStretch();
    return view;
}

} // namespace

FileEditorDialog::FileEditorDialog(FileEditorOptions options, QWidget* parent)
    : DialogCard(12, parent), m_serverId(options.serverId), m_path(options.path),
      m_api(ApiService::instance()) {
    setObjectName(QStringLiteral("FileEditorDialog"));
    const bool existing = options.existing;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(16);
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(
        new DialogIcon(fileToolIcon(QStringLiteral("file_doc")), 24, &ThemeHelper::primaryColor, this));
    auto* title = new ThemedLabel(existing ? t::kEditFile : t::kNewFile, &ThemeHelper::textColor, 18, this,
                                  QFont::DemiBold);
    title->setObjectName(QStringLiteral("title"));
    header->addWidget(title, 1);
    layout->addLayout(header);

    m_pages = new QStackedWidget(this);
    auto* spinner = new Spinner(32, 3, m_pages);
    auto* loadingText = new ThemedLabel(t::kLoading, &ThemeHelper::secondaryTextColor, 14, m_pages);
    m_pages->addWidget(centred({spinner, loadingText}, m_pages));

    options.onSaved = [this, onSaved = std::move(options.onSaved)] {
        closeWith();
        if (onSaved)
            onSaved();
    };
    m_editor = new FileEditor(
        std::move(options), [this] { closeWith(); }, m_pages);
    m_pages->addWidget(m_editor);

    auto* errorIcon =
        new DialogIcon(fileToolIcon(QStringLiteral("file_error")), 48, &ThemeHelper::errorColor, m_pages);
    m_error = new ThemedLabel(QString(), &ThemeHelper::textColor, 14, m_pages);
    m_error->setObjectName(QStringLiteral("errorText"));
    m_error->setWordWrap(true);
    m_error->setAlignment(Qt::AlignCenter);
    auto* close = new DialogButton(DialogButton::Kind::Filled, t::kClose, m_pages);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QAbstractButton::clicked, this, [this] { closeWith(); });
    m_pages->addWidget(centred({errorIcon, m_error, close}, m_pages));
    layout->addWidget(m_pages, 1);
    setView(View::Editor);

    if (existing) {
        m_loading = true;
        m_editor->setLoading(true);
        // After the dialog's first frame.
        QTimer::singleShot(0, this, [this] { fireAndForget(loadFileContent(), t::kLoadFailedPrefix); });
    }
}

FileEditorDialog* FileEditorDialog::show(QWidget* context, FileEditorOptions options) {
    OverlayHost* host = hostFor(context, t::kEditFile);
    if (!host)
        return nullptr;
    auto* dialog = new FileEditorDialog(std::move(options));
    ModalOptions modal;
    modal.barrierDismissible = false;
    modal.placeCard = [](const QRect& area, const QSize&) {
        const QRect inner = area.adjusted(kEdge, kEdge, -kEdge, -kEdge);
        const QSize size(std::min({inner.width(), int(area.width() * kShare), kMaxSize.width()}),
                         std::min({inner.height(), int(area.height() * kShare), kMaxSize.height()}));
        return QRect(inner.center() - QPoint(size.width() / 2, size.height() / 2), size);
    };
    host->openModal(dialog, modal);
    return dialog;
}

QString FileEditorDialog::errorText() const {
    return m_view == View::Error ? m_error->text() : QString();
}

void FileEditorDialog::setView(View view) {
    m_view = view;
    m_pages->setCurrentIndex(int(view == View::Loading ? 0 : view == View::Editor ? 1 : 2));
    emit viewChanged(view);
}

QCoro::Task<> FileEditorDialog::loadFileContent() {
    Guard<FileEditorDialog> self(this);
    m_loading = true;
    setView(View::Loading);
    QString content;
    try {
        QCoro::Task<QString> loading = m_api.previewFile(m_serverId, m_path);
        content = co_await std::move(loading);
    } catch (...) {
        if (!self)
            co_return;
        m_loading = false;
        m_error->setText(t::kLoadFailedPrefix + orvo::errorText(std::current_exception()));
        setView(View::Error);
        co_return;
    }
    if (!self)
        co_return;
    setView(View::Editor);
    QCoro::Task<> setting = m_editor->setContent(std::move(content));
    co_await std::move(setting);
    if (!self)
        co_return;
    m_loading = false;
    m_editor->setLoading(false);
}

} // namespace orvo
