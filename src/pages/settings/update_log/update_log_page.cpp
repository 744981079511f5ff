#include "pages/settings/update_log/update_log_page.h"

#include "api/sys/sys_version_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "pages/settings/texts.h"
#include "services/api_service.h"
#include "services/platform/desktop/http_service.h"
#include "services/update_check_service.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/safe_text_browser.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/settings/settings_parts.h"
#include "widgets/toast_manager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace t = settings_page_texts;

namespace {

QString runningVersion() {
    if (auto* check = AppContext::current().find<UpdateCheckService>()) {
        try {
            return check->currentVersion();
        } catch (const std::exception&) {
            return {};
        }
    }
    return QCoreApplication::applicationVersion();
}

QString notesStyle() {
    return QStringLiteral("body { color: %1; font-size: 14px; } p { margin-bottom: 8px; }")
        .arg(ThemeHelper::textColor().name(QColor::HexRgb));
}

} // namespace

UpdateLogPageContent::UpdateLogPageContent(QWidget* parent) : QWidget(parent), m_restarter(&restartClient) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    column->addWidget(settingsTitle(t::kUpdateLogTitle, this));
    column->addSpacing(8);
    m_version = settingsText(t::kCurrentVersionPrefix, 16, false, this);
    column->addWidget(m_version);
    column->addSpacing(12);
    auto* row = new QHBoxLayout;
    row->addWidget(settingsText(t::kMotto, 16, false, this), 1);
    m_check = new AppButton(t::kCheckUpdate, this);
    m_check->setLoadingText(t::kPleaseWait);
    m_check->setBackgroundColor(ThemeHelper::primaryColor());
    m_check->setTextColor(QColor(Qt::white));
    m_check->setOnPressed([this] { checkUpdate(); });
    row->addWidget(m_check);
    column->addLayout(row);
    column->addSpacing(16);

    auto* card = new RoundedSurface(8, &ThemeHelper::cardColor, this);
    m_states = new QStackedLayout(card);
    auto* spinnerBox = new QWidget(card);
    auto* spinnerLayout = new QVBoxLayout(spinnerBox);
    spinnerLayout->addWidget(new Spinner(32, 3, spinnerBox), 0, Qt::AlignCenter);
    m_states->addWidget(spinnerBox);
    m_empty = settingsText(t::kNoRecords, 14, true, card);
    m_empty->setAlignment(Qt::AlignCenter);
    m_states->addWidget(m_empty);
    auto* scroll = new QScrollArea(card);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    m_list = new QWidget(scroll);
    m_listColumn = new QVBoxLayout(m_list);
    m_listColumn->setContentsMargins(16, 16, 16, 16);
    m_listColumn->setSpacing(0);
    scroll->setWidget(m_list);
    m_states->addWidget(scroll);
    column->addWidget(card, 1);

    m_currentVersion = runningVersion();
    m_version->setText(t::kCurrentVersionPrefix + m_currentVersion);
    fireAndForget(fetchVersionRecord(), QStringLiteral("更新日志加载"));
}

UpdateLogPageContent::~UpdateLogPageContent() = default;

QCoro::Task<> UpdateLogPageContent::fetchVersionRecord() {
    QPointer<UpdateLogPageContent> self = this;
    m_loading = true;
    m_states->setCurrentIndex(0);
    std::vector<VersionRecord> records;
    try {
        SysVersionApi api(ApiService::instance());
        records = co_await api.getVersionRecord();
    } catch (...) {
        records.clear(); // the API client has shown its toast; the list shows "暂无更新记录"
    }
    if (!self)
        co_return;
    m_records = std::move(records);
    m_loading = false;
    showRecords();
}

void UpdateLogPageContent::showRecords() {
    while (QLayoutItem* item = m_listColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_headings.clear();
    m_dividers = 0;
    if (m_records.empty()) {
        m_states->setCurrentIndex(1);
        return;
    }
    for (size_t i = 0; i < m_records.size(); ++i) {
        const VersionRecord& record = m_records[i];
        const QString heading =
            t::recordHeading(record.appVersion, DateFormatter::formatYMD(record.createTime));
        m_headings.append(heading);
        m_listColumn->addWidget(settingsText(heading, 16, false, m_list, true));
        m_listColumn->addSpacing(12);
        auto* notes = new SafeTextBrowser(m_list);
        notes->setFrameShape(QFrame::NoFrame);
        notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        notes->viewport()->setAutoFillBackground(false);
        notes->setSafeHtml(record.content, notesStyle());
        notes->document()->setTextWidth(600);
        notes->setFixedHeight(int(notes->document()->size().height()) + 8);
        m_listColumn->addWidget(notes);
        if (i + 1 < m_records.size()) {
            auto* gap = new QWidget(m_list);
            gap->setFixedHeight(32);
            auto* gapLayout = new QVBoxLayout(gap);
            gapLayout->setContentsMargins(0, 15, 0, 16);
            gapLayout->addWidget(settingsDivider(gap));
            m_listColumn->addWidget(gap);
            ++m_dividers;
        }
    }
    m_listColumn->addStretch(1);
    m_states->setCurrentIndex(2);
}

QStringList UpdateLogPageContent::headings() const {
    return m_headings;
}

QString UpdateLogPageContent::emptyText() const {
    return m_states->currentIndex() == 1 ? m_empty->text() : QString();
}

void UpdateLogPageContent::checkUpdate() {
    if (m_checking)
        return;
    fireAndForget(runCheck(), QStringLiteral("检查更新"));
}

QCoro::Task<> UpdateLogPageContent::runCheck() {
    QPointer<UpdateLogPageContent> self = this;
    m_checking = true;
    m_check->setLoading(true);
    try {
        SysVersionApi api(ApiService::instance());
        const VersionCheckResult result = co_await api.checkUpdate(m_currentVersion);
        if (self) {
            if (result.isUpdate) {
                const QString content =
                    result.content && !result.content->isEmpty() ? *result.content : t::kNewVersionDefault;
                ConfirmDialogOptions options;
                Restarter restart = m_restarter;
                options.onConfirm = [restart]() -> QCoro::Task<> {
                    if (restart && !restart())
                        ToastManager::showError(t::kRestartFailed);
                    co_return;
                };
                // The confirm dialog shows its content as plain text.
                ConfirmDialog::open(this, t::kNewVersion, content, std::move(options));
            } else {
                ToastManager::showSuccess(t::kUpToDate);
            }
        }
    } catch (const std::exception& e) {
        diag(QStringLiteral("检查更新失败: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    m_checking = false;
    m_check->setLoading(false);
}

bool UpdateLogPageContent::restartClient() {
    // Close the loopback endpoint first: the new process asks it whether a client already runs,
    // and would otherwise hand over to this one and quit, leaving no client at all.
    if (auto* loopback = AppContext::current().find<HttpService>())
        loopback->close();
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {}))
        return false;
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    return true;
}

} // namespace orvo
