// orvo-ui-gallery: the kit's theme, toasts and overlay layers on one page, for looking at them.
#include "app/app_context.h"
#include "gallery_window.h"
#include "rich_kit_demos.h"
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
    QCommandLineOption demoOption(
        QStringLiteral("demo"),
        QStringLiteral("Open a demo at start: editor, table, pager, groups, preview, choice, crop."),
        QStringLiteral("NAME"));
    parser.addOptions({themeOption, toastsOption, modalOption, demoOption});
    parser.process(app);

    AppConfig config = AppConfig::fromEnvironment();
    QTemporaryDir scratch;
    if (config.dataDir.isEmpty())
        config.dataDir = scratch.path();
    AppContext context(config);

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
    if (parser.isSet(demoOption)) {
        const QString demo = parser.value(demoOption);
        QTimer::singleShot(150, &window, [&window, demo] { gallery::runRichKitDemo(window, demo); });
    }
    return QApplication::exec();
}
