#include "pages/cloud_server/server_manage/server_manage_side_menu.h"

#include "app/app_context.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/popup/custom_tooltip.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

namespace orvo {

namespace {

constexpr int kInset = 16;
constexpr int kIconSize = 20;
constexpr int kIconGap = 12;
constexpr int kBarWidth = 3;
constexpr qreal kDisabledOpacity = 0.3;

void followTheme(QWidget* widget) {
    if (!AppContext::hasCurrent())
        return;
    if (auto* theme = AppContext::current().find<ThemeProvider>())
        QObject::connect(theme, &ThemeProvider::changed, widget, [widget] { widget->update(); });
}

// The back row: an arrow and the name; a click anywhere on it goes back.
class BackRow : public QWidget {
public:
    explicit BackRow(QWidget* parent)
        : QWidget(parent), m_arrow(serverManageIcon(QStringLiteral("arrow_back"))) {
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(48);
        followTheme(this);
    }

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_arrow.paint(p, QRectF(kInset, (height() - 16) / 2.0, 16, 16), ThemeHelper::iconColor());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick)
            onClick();
    }

private:
    TintedIcon m_arrow;
};

} // namespace

// The entries, painted one under the other.
class ServerManageSideMenu::Entries : public QWidget {
public:
    explicit Entries(ServerManageSideMenu* menu) : QWidget(menu), m_menu(menu) {
        setMouseTracking(true);
        followTheme(this);
    }

    void setEntries(const QList<ServerMenuEntry>& entries, int active) {
        if (entries != m_entries) {
            m_entries = entries;
            m_icons.clear();
            for (const ServerMenuEntry& e : m_entries)
                m_icons.emplace_back(serverManageIcon(e.icon));
            setFixedHeight(int(m_entries.size()) * kEntryHeight);
        }
        m_active = active;
        update();
    }

    QRect entryRect(int index) const { return QRect(0, index * kEntryHeight, width(), kEntryHeight); }

    QList<ServerMenuEntry> m_entries;
    int m_active = -1;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = ThemeHelper::primaryColor();
        for (int i = 0; i < int(m_entries.size()); ++i) {
            const QRect box = entryRect(i);
            if (!box.intersects(event->rect()))
                continue;
            const ServerMenuEntry& e = m_entries[i];
            const bool active = i == m_active;
            if (active) {
                p.fillRect(box, ThemeHelper::withOpacity(primary, 0.10));
                p.fillRect(QRect(box.left(), box.top(), kBarWidth, box.height()), primary);
            } else if (e.enabled && i == m_hovered) {
                p.fillRect(box, ThemeHelper::withOpacity(primary, i == m_pressed ? 0.15 : 0.05));
            }
            QColor iconColor = ThemeHelper::iconColor();
            QColor textColor = ThemeHelper::textColor();
            if (active) {
                iconColor = textColor = primary;
            } else if (!e.enabled) {
                iconColor = textColor = ThemeHelper::withOpacity(ThemeHelper::textColor(), kDisabledOpacity);
            }
            if (active && !e.enabled) {
                iconColor = textColor = ThemeHelper::withOpacity(primary, kDisabledOpacity);
            }
            m_icons[size_t(i)].paint(
                p, QRectF(kInset, box.top() + (kEntryHeight - kIconSize) / 2.0, kIconSize, kIconSize),
                iconColor);
            QFont f = font();
            f.setPixelSize(14);
            f.setBold(active);
            p.setFont(f);
            p.setPen(textColor);
            const int textLeft = kInset + kIconSize + kIconGap;
            p.drawText(QRect(textLeft, box.top(), box.width() - textLeft - kInset, box.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, e.label);
        }
    }

    void mouseMoveEvent(QMouseEvent* e) override { setHovered(indexAt(e->position().toPoint())); }
    void leaveEvent(QEvent*) override { setHovered(-1); }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton)
            return;
        m_pressed = indexAt(e->position().toPoint());
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const int pressed = std::exchange(m_pressed, -1);
        update();
        if (e->button() != Qt::LeftButton || pressed < 0 || pressed != indexAt(e->position().toPoint()))
            return;
        if (m_entries[pressed].enabled)
            emit m_menu->entryClicked(m_entries[pressed].path);
    }

private:
    int indexAt(QPoint pos) const {
        if (!rect().contains(pos))
            return -1;
        const int index = pos.y() / kEntryHeight;
        return index < int(m_entries.size()) ? index : -1;
    }
    void setHovered(int index) {
        if (index == m_hovered)
            return;
        m_hovered = index;
        const bool clickable = index >= 0 && m_entries[index].enabled;
        setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }

    ServerManageSideMenu* m_menu;
    std::vector<TintedIcon> m_icons;
    int m_hovered = -1;
    int m_pressed = -1;
};

ServerManageSideMenu::ServerManageSideMenu(QWidget* parent) : QWidget(parent) {
    setFixedWidth(kWidth);
    setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* back = new BackRow(this);
    back->onClick = [this] { emit backRequested(); };
    auto* row = new QHBoxLayout(back);
    row->setContentsMargins(kInset + 16 + 8, 0, kInset, 0);
    m_name = new QLabel(back);
    m_name->setTextFormat(Qt::PlainText);
    QFont nameFont = m_name->font();
    nameFont.setPixelSize(12);
    nameFont.setBold(true);
    m_name->setFont(nameFont);
    m_name->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_name);
    m_nameTooltip = new CustomTooltip(back, QString(), {}, this);
    m_backRow = back;
    layout->addWidget(m_nameTooltip);

    auto* divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setObjectName(QStringLiteral("serverMenuDivider"));
    layout->addWidget(divider);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto* holder = new QWidget;
    holder->setAutoFillBackground(false);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_entries = new Entries(this);
    holderLayout->addWidget(m_entries);
    holderLayout->addStretch();
    scroll->setWidget(holder);
    layout->addWidget(scroll, 1);

    const auto recolour = [this, divider] {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, ThemeHelper::cardColor());
        setPalette(pal);
        setAutoFillBackground(true);
        QPalette dividerPalette = divider->palette();
        dividerPalette.setColor(QPalette::Window, ThemeHelper::dividerColor());
        divider->setPalette(dividerPalette);
        divider->setAutoFillBackground(true);
        QPalette namePalette = m_name->palette();
        namePalette.setColor(QPalette::WindowText, ThemeHelper::textColor());
        m_name->setPalette(namePalette);
    };
    recolour();
    if (AppContext::hasCurrent()) {
        if (auto* theme = AppContext::current().find<ThemeProvider>())
            connect(theme, &ThemeProvider::changed, this, recolour);
    }
}

void ServerManageSideMenu::setMenu(const QString& name, const QList<ServerMenuEntry>& entries, int active) {
    if (m_nameTooltip->message() != name) {
        m_name->setText(m_name->fontMetrics().elidedText(name, Qt::ElideRight, kWidth - 2 * kInset - 24));
        m_nameTooltip->setMessage(name);
    }
    m_entries->setEntries(entries, active);
}

QString ServerManageSideMenu::serverName() const {
    return m_nameTooltip->message();
}

const QList<ServerMenuEntry>& ServerManageSideMenu::entries() const {
    return m_entries->m_entries;
}

int ServerManageSideMenu::activeIndex() const {
    return m_entries->m_active;
}

QRect ServerManageSideMenu::entryRect(int index) const {
    const QRect box = m_entries->entryRect(index);
    return QRect(m_entries->mapTo(this, box.topLeft()), box.size());
}

} // namespace orvo
