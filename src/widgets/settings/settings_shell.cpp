#include "widgets/settings/settings_shell.h"

#include "app/app_context.h"
#include "providers/channel_provider.h"
#include "services/user/user_service.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kMenuWidth = SettingsShell::kMenuWidth;
const QColor kDestructiveRed(0xD4, 0x3D, 0x37);

// One row of the menu.
class EntryButton : public QAbstractButton {
public:
    EntryButton(const QString& label, SettingsMenuEntry::Tone tone, std::function<bool()> selected,
                QWidget* parent)
        : QAbstractButton(parent), m_tone(tone), m_selected(std::move(selected)) {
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
        switch (m_tone) {
        case SettingsMenuEntry::Tone::Normal:
            p.setPen(ThemeHelper::textColor());
            break;
        case SettingsMenuEntry::Tone::Error:
            p.setPen(ThemeHelper::errorColor());
            break;
        case SettingsMenuEntry::Tone::Red:
            p.setPen(kDestructiveRed);
            break;
        }
        p.drawText(rect().adjusted(16, 12, -16, -12), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    SettingsMenuEntry::Tone m_tone;
    std::function<bool()> m_selected;
};

// A group's title: 12 px in the text colour at 50 %.
class GroupTitle : public QWidget {
public:
    GroupTitle(const QString& text, QWidget* parent) : QWidget(parent), m_text(text) {
        QFont f = font();
        f.setPixelSize(12);
        setFont(f);
        setObjectName(QStringLiteral("group:") + text);
        followTheme(this);
    }
    QSize sizeHint() const override { return {kMenuWidth, fontMetrics().height() + 20}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QColor c = ThemeHelper::textColor();
        c.setAlphaF(c.alphaF() * 0.5);
        p.setPen(c);
        p.drawText(rect().adjusted(16, 12, -16, -4), Qt::AlignBottom | Qt::AlignLeft, m_text);
    }

private:
    QString m_text;
};

// The 1 px line before a destructive entry, divider colour at 30 %, 8 px above and below.
class MenuDivider : public QWidget {
public:
    explicit MenuDivider(QWidget* parent) : QWidget(parent) {
        setFixedHeight(17);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QColor c = ThemeHelper::dividerColor();
        c.setAlphaF(c.alphaF() * 0.3);
        p.fillRect(QRect(16, 8, width() - 32, 1), c);
    }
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

} // namespace

SettingsShell::SettingsShell(const QString& title, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), m_onClose(std::move(onClose)) {
    followTheme(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(this);
    header->setFixedHeight(kHeaderHeight);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 0, 16, 0);
    auto* titleLabel = new QLabel(title, header);
    titleLabel->setObjectName(QStringLiteral("settingsTitle"));
    titleLabel->setTextFormat(Qt::PlainText);
    QFont tf = titleLabel->font();
    tf.setPixelSize(16);
    tf.setWeight(QFont::Medium);
    titleLabel->setFont(tf);
    auto colorTitle = [titleLabel] {
        QPalette pal = titleLabel->palette();
        pal.setColor(QPalette::WindowText, ThemeHelper::textColor());
        titleLabel->setPalette(pal);
    };
    colorTitle();
    followTheme(titleLabel, colorTitle);
    headerRow->addWidget(titleLabel);
    headerRow->addStretch(1);
    m_closeButton = new CloseGlyph(header);
    connect(m_closeButton, &QAbstractButton::clicked, this, &SettingsShell::close);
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
    m_menuPanel = new QWidget(menuScroll);
    m_menuColumn = new QVBoxLayout(m_menuPanel);
    m_menuColumn->setContentsMargins(0, 0, 1, 0); // the right border
    m_menuColumn->setSpacing(0);
    menuScroll->setWidget(m_menuPanel);
    body->addWidget(menuScroll);
    m_pageBox = new QVBoxLayout;
    m_pageBox->setContentsMargins(0, 0, 0, 0);
    body->addLayout(m_pageBox, 1);
    column->addLayout(body, 1);
}

void SettingsShell::setInitialSelection(const QString& title) {
    m_selected = title;
    showSelectedPage();
}

void SettingsShell::setMenu(SettingsMenu menu) {
    m_menu = std::move(menu);
    rebuildMenu();
    const SettingsMenuEntry* selected = findShown(m_selected);
    if (!selected || !selected->createPage)
        discardPage();
    else if (!m_page)
        showSelectedPage();
}

void SettingsShell::followChannelPowers(SettingsMenu menu, const QString& creatorId) {
    m_fullMenu = std::move(menu);
    m_creatorId = creatorId;
    if (auto* channels = AppContext::current().find<ChannelProvider>())
        connect(channels, &ChannelProvider::changed, this, &SettingsShell::regate);
    regate();
}

void SettingsShell::regate() {
    const auto* channels = AppContext::current().find<ChannelProvider>();
    auto* users = AppContext::current().find<UserService>();
    setMenu(gateSettingsMenu(m_fullMenu, channels ? channels->permission() : std::nullopt,
                             users ? users->getUserId() : std::nullopt, m_creatorId));
}

const SettingsMenuEntry* SettingsShell::findShown(const QString& title) const {
    for (const SettingsMenuGroup& group : m_menu)
        for (const SettingsMenuEntry& entry : group.entries)
            if (entry.title == title)
                return &entry;
    return nullptr;
}

void SettingsShell::rebuildMenu() {
    // Later, not at once: the rebuild may run inside a click handler of one of these rows.
    for (QWidget* old : m_menuPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    while (QLayoutItem* item = m_menuColumn->takeAt(0))
        delete item;
    m_entries.clear();
    for (const SettingsMenuGroup& group : std::as_const(m_menu)) {
        if (group.titleShown && !group.title.isEmpty())
            m_menuColumn->addWidget(new GroupTitle(group.title, m_menuPanel));
        for (const SettingsMenuEntry& entry : group.entries) {
            if (entry.dividerBefore)
                m_menuColumn->addWidget(new MenuDivider(m_menuPanel));
            const QString title = entry.title;
            auto* button = new EntryButton(
                title, entry.tone, [this, title] { return m_selected == title; }, m_menuPanel);
            connect(button, &QAbstractButton::clicked, this, [this, title] { select(title); });
            m_menuColumn->addWidget(button);
            m_entries.append(button);
        }
    }
    m_menuColumn->addStretch(1);
}

QWidget* SettingsShell::entryButton(const QString& title) const {
    for (QWidget* entry : m_entries)
        if (entry->objectName() == title)
            return entry;
    return nullptr;
}

void SettingsShell::select(const QString& title) {
    const SettingsMenuEntry* entry = findShown(title);
    if (!entry)
        return;
    if (entry->onActivate) {
        std::function<void()> activate = entry->onActivate; // may rebuild the menu
        activate();
        return;
    }
    if (title == m_selected && m_page)
        return;
    m_selected = title;
    showSelectedPage();
}

void SettingsShell::discardPage() {
    if (!m_page)
        return;
    m_page->hide();
    m_page->deleteLater();
    m_page = nullptr;
}

void SettingsShell::showSelectedPage() {
    discardPage();
    const SettingsMenuEntry* entry = findShown(m_selected);
    if (entry && entry->createPage) {
        m_page = entry->createPage();
        if (!m_page)
            m_page = new QWidget;
        m_page->setParent(this);
        m_pageBox->addWidget(m_page);
        m_page->show();
    }
    for (QWidget* button : std::as_const(m_entries))
        button->update();
}

bool SettingsShell::isClosed() const {
    const auto* layer = qobject_cast<const ModalLayer*>(parentWidget());
    return m_closed || (layer && layer->isClosing());
}

void SettingsShell::close() {
    m_closed = true;
    if (m_onClose)
        m_onClose();
    else
        OverlayHost::closeEnclosingModal(this);
}

void SettingsShell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::backgroundColor());
    p.drawRoundedRect(QRectF(rect()), 8, 8);
    p.fillRect(QRect(kMenuWidth, kHeaderHeight, 1, height() - kHeaderHeight - 8),
               ThemeHelper::dividerColor());
}

bool openSettingsShell(QWidget* context, SettingsShell* shell) {
    OverlayHost* host = context ? OverlayHost::of(context) : OverlayHost::current();
    if (!host) {
        delete shell;
        return false;
    }
    ModalOptions options;
    options.barrierColor = QColor(0, 0, 0, qRound(255 * 0.45));
    options.placeCard = [](const QRect& area, const QSize&) {
        const int width = std::min(1200, area.width());
        return QRect(area.left() + (area.width() - width) / 2, area.top() + 40, width, area.height() - 60);
    };
    host->openModal(shell, options);
    return true;
}

} // namespace orvo
