#include "gallery_window.h"

#include "account_demos.h"
#include "app/app_context.h"
#include "demo_card.h"
#include "dialog_demos.h"
#include "form_demo.h"
#include "foundation/async.h"
#include "heading.h"
#include "popup_demo.h"
#include "rich_kit_demos.h"
#include "swatch_grid.h"
#include "terminal_demo.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "wallet_demos.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo::gallery {

namespace {

// A rounded card in the theme's card colour holding a title and a row of demo widgets.
class Section : public QWidget {
public:
    Section(const QString& title, QWidget* parent) : QWidget(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(20, 16, 20, 20);
        layout->setSpacing(12);
        layout->addWidget(makeHeading(title, 16, this));
        m_row = new QHBoxLayout;
        m_row->setSpacing(10);
        layout->addLayout(m_row);
    }
    QHBoxLayout* row() const { return m_row; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(ThemeHelper::cardColor());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }

private:
    QHBoxLayout* m_row = nullptr;
};

const char* const kThemeNames[] = {"深色主题", "浅色主题", "卡通主题", "跟随系统"};

QCoro::Task<> runDemoModal(QPointer<GalleryWindow> window, bool dismissible) {
    OverlayHost* host = OverlayHost::of(window);
    if (!host)
        co_return;
    ModalOptions options;
    options.barrierDismissible = dismissible;
    options.dismissResult = QStringLiteral("dismissed");
    auto* card = new DemoCard(
        dismissible ? QStringLiteral("一个对话框") : QStringLiteral("不可点外关闭"),
        dismissible ? QStringLiteral("点击遮罩或按 Esc 关闭，或者选择下面的按钮。结果会以提示显示。")
                    : QStringLiteral("点击遮罩和 Esc 都不会关闭这一层，只能用按钮。"));
    const QVariant result = co_await host->showModal(card, options);
    if (!window)
        co_return;
    ToastManager::showInfo(QStringLiteral("对话框结果: ") + result.toString());
}

} // namespace

GalleryWindow::GalleryWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Orvo UI gallery"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    m_sections = new QVBoxLayout(content);
    m_sections->setContentsMargins(28, 24, 28, 28);
    m_sections->setSpacing(16);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    buildThemeSection();
    buildToastSection();
    buildModalSection();
    addDialogDemos(*this);
    addFormDemos(*this);
    addPopupDemos(*this);
    addAccountDemos(*this);
    buildSwatches();
    addRichKitSections(*this);
    addWalletSection(*this);
    addTerminalSection(*this);
    m_sections->addStretch();

    if (auto* theme = AppContext::current().find<ThemeProvider>())
        connect(theme, &ThemeProvider::changed, this, qOverload<>(&QWidget::update));
}

QBoxLayout* GalleryWindow::addSection(const QString& title) {
    auto* section = new Section(title, this);
    m_sections->addWidget(section);
    return section->row();
}

void GalleryWindow::buildThemeSection() {
    QBoxLayout* row = addSection(QStringLiteral("主题 Theme"));
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(kThemeNames[i]));
        connect(button, &QPushButton::clicked, this, [i] { ThemeProvider::instance().setThemeByIndex(i); });
        row->addWidget(button);
    }
    auto* current = new QLabel;
    auto show = [current] {
        const ThemeProvider& theme = ThemeProvider::instance();
        current->setText(QStringLiteral("当前: %1 (theme_type = %2)")
                             .arg(QString::fromUtf8(kThemeNames[theme.themeIndex()]))
                             .arg(theme.themeIndex()));
    };
    show();
    connect(&ThemeProvider::instance(), &ThemeProvider::changed, current, show);
    row->addSpacing(16);
    row->addWidget(current);
    row->addStretch();
}

void GalleryWindow::buildToastSection() {
    QBoxLayout* row = addSection(QStringLiteral("提示 Toasts"));
    auto add = [row, this](const QString& label, std::function<void()> action) {
        auto* button = new QPushButton(label);
        connect(button, &QPushButton::clicked, this, std::move(action));
        row->addWidget(button);
    };
    add(QStringLiteral("成功"), [] { ToastManager::showSuccess(QStringLiteral("保存成功")); });
    add(QStringLiteral("错误"), [] { ToastManager::showError(QStringLiteral("操作失败: 网络连接已断开")); });
    add(QStringLiteral("警告"), [] { ToastManager::showWarning(QStringLiteral("余额不足，请先充值")); });
    add(QStringLiteral("信息"), [] { ToastManager::showInfo(QStringLiteral("已复制到剪贴板")); });
    add(QStringLiteral("长文本"), [] {
        ToastManager::showError(QStringLiteral("加载失败: 服务器返回了一段很长很长的错误说明，它会折成两行，"
                                               "超出的部分以省略号结束，而不会把提示框撑得比四百像素还宽"));
    });
    add(QStringLiteral("连续三条"), [] {
        ToastManager::showInfo(QStringLiteral("第一条"));
        ToastManager::showSuccess(QStringLiteral("第二条"));
        ToastManager::showWarning(QStringLiteral("第三条"));
    });
    row->addStretch();
}

void GalleryWindow::buildModalSection() {
    QBoxLayout* row = addSection(QStringLiteral("对话框层 Modal layers"));
    auto* open = new QPushButton(QStringLiteral("打开对话框"));
    auto* locked = new QPushButton(QStringLiteral("不可点外关闭"));
    connect(open, &QPushButton::clicked, this, [this] { openDemoModal(true); });
    connect(locked, &QPushButton::clicked, this, [this] { openDemoModal(false); });
    row->addWidget(open);
    row->addWidget(locked);
    row->addStretch();
}

void GalleryWindow::buildSwatches() {
    QBoxLayout* row = addSection(QStringLiteral("ThemeHelper 颜色"));
    auto* grid = new SwatchGrid;
    grid->setMinimumSize(grid->sizeHint()); // the page scrolls rather than squeezing the chips
    row->addWidget(grid);
    row->addStretch();
}

void GalleryWindow::openDemoModal(bool dismissible) {
    fireAndForget(runDemoModal(QPointer<GalleryWindow>(this), dismissible), QStringLiteral("gallery modal"));
}

void GalleryWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ThemeHelper::backgroundColor());
}

} // namespace orvo::gallery
