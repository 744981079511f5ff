#include "popup_demo.h"

#include "demo_icons.h"
#include "gallery_window.h"
#include "heading.h"
#include "theme/theme_helper.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/custom_context_menu_area.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/popup/popup_overlay.h"
#include "widgets/popup/popup_overlay_controller.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace orvo::gallery {

namespace {

// A rounded chip with a text, the anchor of the demos.
class Chip : public QWidget {
public:
    explicit Chip(const QString& text) : m_text(text) {
        setFixedSize(QFontMetrics(font()).horizontalAdvance(text) + 32, 36);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(ThemeHelper::hoverColor());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 18, 18);
        p.setPen(ThemeHelper::textColor());
        p.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
};

// The content of a demo panel: a title, a line of text and, when given, a button that closes it.
QWidget* panelContent(const QString& title, const QString& text, std::function<void()> close = {}) {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    layout->addWidget(makeHeading(title, 15, content));
    auto* body = new QLabel(text, content);
    body->setWordWrap(true);
    layout->addWidget(body);
    if (close) {
        auto* button = new AppButton(QStringLiteral("关闭"), content);
        button->setButtonHeight(32);
        button->setOnPressed(std::move(close));
        layout->addWidget(button, 0, Qt::AlignRight);
    }
    return content;
}

void buildPopups(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("弹出层 PopupOverlay"));

    // A click toggles; below a small control with a large y, as callers do.
    PopupOverlayOptions below;
    below.direction = PopupDirection::Top;
    below.offset = QPoint(0, 6);
    below.panelWidth = 260;
    auto* click = new PopupOverlay(new Chip(QStringLiteral("点击打开")), below);
    click->setContent(panelContent(QStringLiteral("用户卡片"),
                                   QStringLiteral("点外面关闭，且不会点到下面的控件。面板跟随锚点移动。")));
    row->addWidget(click);

    PopupOverlayOptions hover;
    hover.hoverMode = true;
    hover.direction = PopupDirection::Top;
    hover.offset = QPoint(0, 16);
    auto* hovering = new PopupOverlay(new Chip(QStringLiteral("悬停打开")), hover);
    hovering->setContent(panelContent(QStringLiteral("悬停"), QStringLiteral("指针离开锚点即关闭。")));
    row->addWidget(hovering);

    // Built at every opening; its own button closes it through the close action.
    auto* built = new PopupOverlay(new Chip(QStringLiteral("构建器面板")), below);
    built->setPanelBuilder([](std::function<void()> close) {
        return panelContent(QStringLiteral("徽章"), QStringLiteral("每次打开都重新构建。"), std::move(close));
    });
    row->addWidget(built);

    // Opened from elsewhere through a controller the page keeps.
    auto* controller = new PopupOverlayController(row->parentWidget());
    PopupOverlayOptions above;
    above.direction = PopupDirection::Bottom;
    above.offset = QPoint(0, -80);
    auto* remote = new PopupOverlay(new Chip(QStringLiteral("由控制器打开")), above);
    remote->setController(controller);
    remote->setContent(panelContent(QStringLiteral("控制器"), QStringLiteral("在锚点上方。")));
    row->addWidget(remote);
    auto* toggle = new AppButton(QStringLiteral("切换 ↑"));
    toggle->setButtonHeight(36);
    toggle->setOnPressed([controller] { controller->toggleOverlay(); });
    row->addWidget(toggle);
    row->addStretch();
}

void buildTooltips(GalleryWindow& window) {
    QBoxLayout* row =
        window.addSection(QStringLiteral("提示 CustomTooltip · 右键菜单 CustomContextMenuArea"));
    row->addWidget(new CustomTooltip(new Chip(QStringLiteral("上方提示")), QStringLiteral("私信")));
    CustomTooltipOptions belowTip;
    belowTip.preferBelow = true;
    row->addWidget(new CustomTooltip(new Chip(QStringLiteral("下方提示")), QStringLiteral("拉黑"), belowTip));
    CustomTooltipOptions margin;
    margin.offset = QPoint(-200, 14);
    row->addWidget(new CustomTooltip(new Chip(QStringLiteral("右边距 200")),
                                     QStringLiteral("这条提示离窗口右边缘至少 200 像素"), margin));

    auto* area = new CustomContextMenuArea(new Chip(QStringLiteral("右键点我")), [](ContextMenuPanel& menu) {
        ContextMenuItem read;
        read.text = QStringLiteral("标为已读");
        read.icon = demoIcon(DemoGlyph::Check);
        read.onTriggered = [] { ToastManager::showSuccess(QStringLiteral("已标为已读")); };
        menu.addItem(std::move(read));
        ContextMenuItem mute;
        mute.text = QStringLiteral("消息免打扰");
        mute.icon = demoIcon(DemoGlyph::Bell);
        mute.onTriggered = [] { ToastManager::showInfo(QStringLiteral("已开启免打扰")); };
        menu.addItem(std::move(mute));
        menu.addSeparator();
        ContextMenuItem settings;
        settings.text = QStringLiteral("频道设置（无权限）");
        settings.icon = demoIcon(DemoGlyph::Gear);
        settings.enabled = false;
        menu.addItem(std::move(settings));
        ContextMenuItem leave;
        leave.text = QStringLiteral("退出频道");
        leave.icon = demoIcon(DemoGlyph::Trash);
        leave.color = ThemeHelper::errorColor();
        leave.onTriggered = [] { ToastManager::showWarning(QStringLiteral("演示：不会真的退出")); };
        menu.addItem(std::move(leave));
    });
    row->addSpacing(24);
    row->addWidget(area);
    row->addStretch();
}

} // namespace

void addPopupDemos(GalleryWindow& window) {
    buildPopups(window);
    buildTooltips(window);
}

} // namespace orvo::gallery
