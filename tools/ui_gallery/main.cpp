// orvo-ui-gallery: the kit's theme, toasts and overlay layers on one page, for looking at them.
#include "app/app_context.h"
#include "dialog_demos.h"
#include "gallery_agreement_server.h"
#include "gallery_window.h"
#include "rich_kit_demos.h"
#include "services/api_service.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/websocket_service.h"
#include "simulated_download_platform.h"
#include "theme/theme_provider.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <QTimer>

using namespace orvo;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvo-ui-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Development gallery of the Orvo UI kit (not part of the product). Preferences live in a\n"
        "temporary folder unless ORVO_DATA_DIR is set."));
    parser.addHelpOption();
    QCommandLineOption themeOption(QStringLiteral("theme"),
                                   QStringLiteral("Start in theme N: 0 dark, 1 light, 2 cartoon, 3 system."),
                                   QStringLiteral("N"));
    QCommandLineOption toastsOption(QStringLiteral("toasts"),
                                    QStringLiteral("Show one toast of each kind at start."));
    QCommandLineOption modalOption(QStringLiteral("modal"), QStringLiteral("Open a modal layer at start."));
    QCommandLineOption dialogOption(
        QStringLiteral("dialog"),
        QStringLiteral("Open a dialog demo at start: confirm, processing, input, input-error,\n"
                       "html, agreement, agreement-error, agreement-empty, download,\n"
                       "download-no-total, download-fail, download-cancel-picker, payment,\n"
                       "payment-balance."),
        QStringLiteral("NAME"));
    QCommandLineOption demoOption(
        QStringLiteral("demo"),
        QStringLiteral("Open a demo at start: editor, table, pager, groups, preview, choice, crop."),
        QStringLiteral("NAME"));
    parser.addOptions({themeOption, toastsOption, modalOption, dialogOption, demoOption});
    parser.process(app);

    AppConfig config = AppConfig::fromEnvironment();
    QTemporaryDir scratch;
    if (config.dataDir.isEmpty())
        config.dataDir = scratch.path();
    // The agreement demos talk to a small server of the gallery's own on 127.0.0.1, never to a
    // real backend; downloads are simulated.
    gallery::GalleryAgreementServer agreements;
    config.apiUrl = agreements.apiUrl();
    AppContext context(config);
    context.provide<HttpClient>(std::make_unique<HttpClient>());
    context.provide<ApiService>(std::make_unique<ApiService>(context));
    context.provide<PlatformService>(std::make_unique<gallery::SimulatedDownloadPlatform>());
    // Never connected: the payment dialog only listens on it.
    context.provide<WebSocketService>(std::make_unique<WebSocketService>(context));

    // Start-up order of the client: theme first (so the first frame is themed and the overlay can
    // cross-fade later changes), then the window content, then the overlay over it, then toasts.
    auto& theme = context.provide<ThemeProvider>(std::make_unique<ThemeProvider>(context.preferences()));
    if (parser.isSet(themeOption))
        theme.setThemeByIndex(parser.value(themeOption).toInt());

    gallery::GalleryWindow window;
    window.resize(1240, 820);
    auto* overlay = new OverlayHost(&window);
    overlay->registerIn(context);
    ToastManager::init(*overlay);
    window.show();

    if (parser.isSet(toastsOption)) {
        QTimer::singleShot(100, &window, [] {
            ToastManager::showSuccess(QStringLiteral("保存成功"));
            ToastManager::showError(QStringLiteral("操作失败: 网络连接已断开"));
            ToastManager::showWarning(QStringLiteral("余额不足，请先充值"));
            ToastManager::showInfo(QStringLiteral("已复制到剪贴板"));
        });
    }
    if (parser.isSet(modalOption))
        QTimer::singleShot(100, &window, [&window] { window.openDemoModal(true); });
    if (parser.isSet(dialogOption)) {
        const QString name = parser.value(dialogOption);
        QTimer::singleShot(100, &window, [&window, name] { gallery::openDialogDemo(window, name); });
    }
    if (parser.isSet(demoOption)) {
        const QString demo = parser.value(demoOption);
        QTimer::singleShot(150, &window, [&window, demo] { gallery::runRichKitDemo(window, demo); });
    }
    return QApplication::exec();
}
