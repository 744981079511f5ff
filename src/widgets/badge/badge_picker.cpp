#include "widgets/badge/badge_picker.h"

#include "models/user/badge_selection.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/badge/badge_tile.h"
#include "widgets/badge/texts.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kWrapWidth = 300;
constexpr int kTile = 80;
constexpr int kGap = 10;
constexpr int kColumns = (kWrapWidth + kGap) / (kTile + kGap);

QLabel* plainLabel(const QString& text, int pixelSize, bool bold, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

} // namespace

BadgePicker::BadgePicker(const std::vector<UserBadge>& owned, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* title = plainLabel(QString::fromUtf8(badge_texts::kPickerTitle), 15, true, this);
    header->addWidget(title);
    header->addStretch();
    m_action = new AppButton(QString::fromUtf8(badge_texts::kUnequip), this);
    m_action->setPadding(QMargins(12, 6, 12, 6));
    m_action->setFontSize(13);
    m_action->setOnPressed([this] { emit actionPressed(); });
    header->addWidget(m_action);
    layout->addLayout(header);

    if (owned.empty()) {
        m_empty = plainLabel(QString::fromUtf8(badge_texts::kNoBadges), 13, false, this);
        m_empty->setAlignment(Qt::AlignCenter);
        m_empty->setMinimumHeight(60);
        layout->addWidget(m_empty);
    } else {
        auto* grid = new QGridLayout;
        grid->setSpacing(kGap);
        int index = 0;
        for (const UserBadge& badge : owned) {
            auto* tile = new BadgeTile(badge.id, badge.title, badge.link, this);
            connect(tile, &BadgeTile::clicked, this, [this, id = badge.id] { emit tileClicked(id); });
            grid->addWidget(tile, index / kColumns, index % kColumns);
            m_tiles << tile;
            ++index;
        }
        layout->addLayout(grid);
    }
    setMinimumWidth(kWrapWidth + 32);

    auto recolour = [this, title] {
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, ThemeHelper::textColor());
        title->setPalette(pal);
        if (m_empty) {
            QPalette muted = pal;
            muted.setColor(QPalette::WindowText, ThemeHelper::secondaryTextColor());
            m_empty->setPalette(muted);
        }
    };
    recolour();
    followTheme(this, [this, recolour] {
        recolour();
        refresh(m_worn, m_ticked);
    });
    refresh({}, {});
}

BadgeTile* BadgePicker::tile(const QString& id) const {
    for (BadgeTile* t : m_tiles)
        if (t->badgeId() == id)
            return t;
    return nullptr;
}

void BadgePicker::refresh(const QStringList& worn, const QStringList& ticked) {
    m_worn = worn;
    m_ticked = ticked;
    for (BadgeTile* t : m_tiles)
        t->setState(ticked.contains(t->badgeId()), worn.contains(t->badgeId()));
    const bool takeOff = BadgeSelection::allTickedWorn(ticked, worn);
    m_action->setText(QString::fromUtf8(takeOff ? badge_texts::kUnequip : badge_texts::kEquip));
    m_action->setEnabled(!ticked.isEmpty());
    if (ticked.isEmpty())
        m_action->setBackgroundColor(ThemeHelper::disabledColor());
    else
        m_action->setBackgroundColor(takeOff ? ThemeHelper::errorColor() : ThemeHelper::primaryColor());
}

} // namespace orvo
