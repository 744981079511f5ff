#include "dialog_demos.h"

#include "foundation/async.h"
#include "gallery_window.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/file_download_dialog.h"
#include "widgets/dialogs/html_content_dialog.h"
#include "widgets/dialogs/input_dialog.h"
#include "widgets/dialogs/payment_dialog.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

namespace orvo::gallery {

namespace {

const char* const kSampleHtml =
    "<h2>更新说明</h2><p>这一版改进了<b>联机稳定性</b>，并修复了若干问题。</p>"
    "<ul><li>房间列表加载更快；</li><li>下载对话框显示速度；</li><li>修复深色主题下的文字颜色。</li></ul>"
    "<p>了解更多请访问 <a href=\"https://example.com/changelog\">更新日志</a>。</p>";

QCoro::Task<> pause(std::chrono::milliseconds ms) {
    co_await sleepFor(ms);
}

void confirmDemo(QWidget* w, bool slow, bool failing, bool showCancel, bool dismissible) {
    ConfirmDialogOptions options;
    options.icon = DialogIcon::questionIcon();
    options.showCancel = showCancel;
    options.barrierDismissible = dismissible;
    options.onCancel = [] { ToastManager::showInfo(QStringLiteral("已取消")); };
    if (failing) {
        options.onConfirm = []() -> QCoro::Task<> {
            co_await pause(std::chrono::milliseconds(1200));
            ToastManager::showError(QStringLiteral("删除失败: 服务器繁忙"));
            throw std::runtime_error("服务器繁忙");
        };
    } else {
        options.onConfirm = [slow]() -> QCoro::Task<> {
            if (slow)
                co_await pause(std::chrono::milliseconds(2000));
            ToastManager::showSuccess(QStringLiteral("已删除"));
        };
    }
    showConfirmDialog(w, QStringLiteral("删除存档"),
                      QStringLiteral("确定要删除存档“我的世界 1”吗？删除后无法恢复，云端备份也会一起移除。"),
                      options);
}

QCoro::Task<> inputDemo(QPointer<QWidget> w, bool failing) {
    InputDialogOptions options;
    options.initialValue = QStringLiteral("report.final.txt");
    options.isFilename = true;
    options.currentLocationText = QStringLiteral("/data/world/logs");
    options.hint = QStringLiteral("文件名不能包含 / 或 \\");
    options.inputHint = QStringLiteral("请输入新文件名");
    options.prefixIcon = DialogIcon::downloadIcon();
    InputValidator validator = [](const QString& text) -> std::optional<QString> {
        if (text.isEmpty())
            return QStringLiteral("请输入文件名");
        if (text.contains(u'/') || text.contains(u'\\'))
            return QStringLiteral("文件名不能包含 / 或 \\");
        return std::nullopt;
    };
    InputConfirmAction action = [failing](QString text) -> QCoro::Task<QString> {
        co_await pause(std::chrono::milliseconds(1000));
        if (failing)
            throw std::runtime_error("同名文件已存在");
        co_return text;
    };
    const std::optional<QString> result =
        co_await InputDialog::show(w, QStringLiteral("重命名"), QStringLiteral("保存"),
                                   DialogIcon::downloadIcon(), action, validator, options);
    if (!w)
        co_return;
    ToastManager::showInfo(result ? QStringLiteral("新名称: ") + *result : QStringLiteral("已取消"));
}

QPushButton* addButton(QBoxLayout* row, const QString& label, QWidget* owner, std::function<void()> action) {
    auto* button = new QPushButton(label);
    QObject::connect(button, &QPushButton::clicked, owner, std::move(action));
    row->addWidget(button);
    return button;
}

// The payment dialog over a code answered at once; `balance` switches it to the balance view.
void paymentDemo(QWidget* w, bool balance) {
    PaymentDialogOptions options;
    options.amount = QStringLiteral("39.9");
    options.qrProvider = [](QString payType) -> QCoro::Task<std::optional<PaymentQRCode>> {
        PaymentQRCode code;
        code.qrCode = QStringLiteral("http://127.0.0.1:9/dev/pay/order/DEMO-") + payType;
        code.orderNo = QStringLiteral("DEMO-") + payType;
        co_return code;
    };
    options.balancePay = [](QString, QString) -> QCoro::Task<> { co_return; };
    fireAndForget(PaymentDialog::open(w, std::move(options)), QStringLiteral("gallery payment"));
    if (!balance)
        return;
    QTimer::singleShot(50, w, [w] {
        if (auto* dialog = w->findChild<PaymentDialog*>())
            dialog->selectPayType(PaymentDialog::kBalance);
    });
}

} // namespace

bool openDialogDemo(GalleryWindow& window, const QString& name) {
    QWidget* w = &window;
    const QPointer<QWidget> guard(w);
    if (name == u"confirm")
        confirmDemo(w, false, false, true, true);
    else if (name == u"processing") {
        confirmDemo(w, true, false, true, true);
        if (auto* dialog = w->findChild<ConfirmDialog*>())
            dialog->confirm();
    } else if (name == u"input")
        fireAndForget(inputDemo(guard, false), QStringLiteral("gallery input"));
    else if (name == u"input-error")
        fireAndForget(inputDemo(guard, true), QStringLiteral("gallery input"));
    else if (name == u"html")
        fireAndForget(
            HtmlContentDialog::showContent(w, QStringLiteral("版本 1.2.0"), QString::fromUtf8(kSampleHtml)),
            QStringLiteral("gallery html"));
    else if (name == u"agreement")
        fireAndForget(HtmlContentDialog::show(w, QStringLiteral("cloudserver_agreement")),
                      QStringLiteral("gallery agreement"));
    else if (name == u"agreement-error")
        fireAndForget(HtmlContentDialog::show(w, QStringLiteral("broken")),
                      QStringLiteral("gallery agreement"));
    else if (name == u"agreement-empty")
        fireAndForget(HtmlContentDialog::show(w, QStringLiteral("empty")),
                      QStringLiteral("gallery agreement"));
    else if (name.startsWith(u"download")) {
        const QString suffix = name.mid(8); // "", "-no-total", "-fail", "-cancel-picker"
        fireAndForget(FileDownloadDialog::show(w, QStringLiteral("我的世界存档_2026-01-15") + suffix + ".zip",
                                               QStringLiteral("http://127.0.0.1:9/backup.zip")),
                      QStringLiteral("gallery download"));
    } else if (name == u"payment")
        paymentDemo(w, false);
    else if (name == u"payment-balance")
        paymentDemo(w, true);
    else
        return false;
    return true;
}

void addDialogDemos(GalleryWindow& window) {
    QWidget* w = &window;
    QBoxLayout* confirm = window.addSection(QStringLiteral("确认与输入 Confirm & input"));
    addButton(confirm, QStringLiteral("确认"), w, [w] { confirmDemo(w, false, false, true, true); });
    addButton(confirm, QStringLiteral("慢操作 (2 秒)"), w, [w] { confirmDemo(w, true, false, true, true); });
    addButton(confirm, QStringLiteral("失败的操作"), w, [w] { confirmDemo(w, false, true, true, true); });
    addButton(confirm, QStringLiteral("只有确定, 不可点外关闭"), w,
              [w] { confirmDemo(w, false, false, false, false); });
    confirm->addSpacing(16);
    addButton(confirm, QStringLiteral("重命名"), w,
              [&window] { openDialogDemo(window, QStringLiteral("input")); });
    addButton(confirm, QStringLiteral("重命名 (失败)"), w,
              [&window] { openDialogDemo(window, QStringLiteral("input-error")); });
    confirm->addStretch();

    QBoxLayout* content = window.addSection(QStringLiteral("内容与下载 HTML & download"));
    const std::pair<const char*, const char*> demos[] = {
        {"HTML 内容", "html"},
        {"协议 (加载)", "agreement"},
        {"协议 (失败)", "agreement-error"},
        {"协议 (空)", "agreement-empty"},
        {"下载", "download"},
        {"下载 (无总大小)", "download-no-total"},
        {"下载 (失败)", "download-fail"},
        {"下载 (取消选择)", "download-cancel-picker"},
        {"支付 (二维码)", "payment"},
        {"支付 (沃豆)", "payment-balance"},
    };
    for (const auto& [label, name] : demos) {
        const QString demo = QString::fromUtf8(name);
        addButton(content, QString::fromUtf8(label), w, [&window, demo] { openDialogDemo(window, demo); });
    }
    content->addStretch();
}

} // namespace orvo::gallery
