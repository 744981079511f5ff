#include "widgets/badge/badge_selector.h"

#include "models/user/badge_selection.h"
#include "theme/theme_helper.h"
#include "widgets/badge/badge_hover_widget.h"
#include "widgets/badge/badge_picker.h"
#include "widgets/badge/badge_tile.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/anchored_popup.h"
#include "widgets/user/account_icons.h"
#include "widgets/user/remote_picture.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace orvo {

namespace {

constexpr int kSlot = 50;
constexpr int kPopupGap = 8;
constexpr qreal kSlotRadius = 8;

// The add button: a plus on a framed tile; pointed at, frame and plus take the primary colour,
// the tile glows and the plus grows to 105 %.
class AddBadgeButton : public BadgeHoverWidget {
public:
    explicit AddBadgeButton(QWidget* parent) : BadgeHoverWidget(std::chrono::milliseconds(150), parent) {
        setFixedSize(kSlot, kSlot);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal h = hoverProgress();
        const QColor primary = ThemeHelper::primaryColor();
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (h > 0) {
            for (int i = 3; i >= 1; --i) {
                QColor glow = primary;
                glow.setAlphaF(0.05 * h * (4 - i));
                p.setPen(QPen(glow, 2.0 * i));
                p.drawRoundedRect(box, kSlotRadius, kSlotRadius);
            }
        }
        const QColor frame = h > 0.5 ? primary : ThemeHelper::dividerColor();
        p.setPen(QPen(frame, 1.5));
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::cardColor(), 1.0));
        p.drawRoundedRect(box, kSlotRadius, kSlotRadius);
        const qreal icon = 24 * (1.0 + 0.05 * h);
        const QColor plus = h > 0.5 ? primary : ThemeHelper::secondaryTextColor();
        AccountIcons::paint(p, QRectF(box.center().x() - icon / 2, box.center().y() - icon / 2, icon, icon),
                            AccountIcon::Plus, plus);
    }
};

// A worn badge in the row: its picture; pointed at, a primary veil with a white edit icon.
class WornBadgePicture : public BadgeHoverWidget {
public:
    WornBadgePicture(const UserBadge& badge, QWidget* parent)
        : BadgeHoverWidget(std::chrono::milliseconds(150), parent), m_picture(new RemotePicture(this)) {
        setFixedSize(kSlot, kSlot);
        followTheme(this);
        connect(m_picture, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
        const int side = int(std::ceil(kSlot * devicePixelRatioF()));
        m_picture->load(badge.link, QSize(side, side));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF box(rect());
        QPainterPath clip;
        clip.addRoundedRect(box, kSlotRadius, kSlotRadius);
        p.setClipPath(clip);
        paintBadgePicture(p, *m_picture, box, false);
        if (isHovered()) {
            p.fillRect(box, ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.3));
            AccountIcons::paint(p, QRectF(box.center().x() - 10, box.center().y() - 10, 20, 20),
                                AccountIcon::Edit, Qt::white);
        }
    }

private:
    RemotePicture* m_picture;
};

} // namespace

BadgeSelector::BadgeSelector(std::vector<UserBadge> owned, QStringList worn, ChangeCallback onChanged,
                             QWidget* parent)
    : QWidget(parent), m_owned(std::move(owned)), m_worn(std::move(worn)), m_onChanged(std::move(onChanged)),
      m_popup(new AnchoredPopup(this, this)) {
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(8);
    connect(m_popup, &AnchoredPopup::outsideTapped, this, &BadgeSelector::closePicker);
    rebuildRow();
}

BadgeSelector::~BadgeSelector() {
    m_popup->close();
}

void BadgeSelector::setBadges(std::vector<UserBadge> owned, QStringList worn) {
    const bool ownedChanged = owned.size() != m_owned.size() ||
                              !std::equal(owned.begin(), owned.end(), m_owned.begin(), [](auto& a, auto& b) {
                                  return a.id == b.id && a.link == b.link && a.title == b.title;
                              });
    m_owned = std::move(owned);
    m_worn = std::move(worn);
    if (ownedChanged)
        closePicker(); // its tiles show the old list
    rebuildRow();
    refreshPicker();
}

void BadgeSelector::setWornBadgeIds(QStringList worn) {
    m_worn = std::move(worn);
    rebuildRow();
    refreshPicker();
}

bool BadgeSelector::areAllSelectedBadgesEquipped() const {
    return BadgeSelection::allTickedWorn(m_ticked, m_worn);
}

BadgePicker* BadgeSelector::picker() const {
    return m_picker;
}

bool BadgeSelector::isPickerOpen() const {
    return m_popup->isOpen();
}

void BadgeSelector::closePicker() {
    m_popup->close();
}

void BadgeSelector::rebuildRow() {
    for (BadgeHoverWidget* w : m_wornPictures)
        w->deleteLater();
    m_wornPictures.clear();
    if (m_addButton)
        m_addButton->deleteLater();
    m_addButton = nullptr;
    while (QLayoutItem* item = m_row->takeAt(0))
        delete item;

    if (m_worn.isEmpty()) {
        m_addButton = new AddBadgeButton(this);
        connect(m_addButton, &BadgeHoverWidget::clicked, this, [this] {
            if (isPickerOpen())
                closePicker();
            else
                openPicker(m_addButton, {});
        });
        m_row->addWidget(m_addButton);
    } else {
        // Worn ids that match no owned badge show nothing.
        for (const UserBadge& badge : BadgeSelection::wornInOwnedOrder(m_owned, m_worn)) {
            auto* picture = new WornBadgePicture(badge, this);
            connect(picture, &BadgeHoverWidget::clicked, this,
                    [this, picture, id = badge.id] { openPicker(picture, QStringList{id}); });
            m_row->addWidget(picture);
            m_wornPictures << picture;
        }
    }
    m_row->addStretch();
}

void BadgeSelector::openPicker(QWidget* opener, QStringList ticked) {
    m_ticked = std::move(ticked);
    m_openerRect = QRect(opener->mapTo(this, QPoint(0, 0)), opener->size());
    auto* picker = new BadgePicker(m_owned);
    m_picker = picker;
    connect(picker, &BadgePicker::tileClicked, this, &BadgeSelector::toggleTick);
    connect(picker, &BadgePicker::actionPressed, this, &BadgeSelector::pressAction);
    refreshPicker();
    const QRect opened = m_openerRect;
    m_popup->open(picker, [opened](const QRect& anchor, const QSize& box, const QRect& bounds) {
        // Centred under the control that opened it, 8 px below; kept inside the overlay.
        const QRect control = opened.translated(anchor.topLeft());
        QRect r(QPoint(control.center().x() - box.width() / 2, control.bottom() + 1 + kPopupGap), box);
        if (r.right() > bounds.right())
            r.moveRight(bounds.right());
        if (r.left() < bounds.left())
            r.moveLeft(bounds.left());
        if (r.bottom() > bounds.bottom())
            r.moveBottom(bounds.bottom());
        if (r.top() < bounds.top())
            r.moveTop(bounds.top());
        return r;
    });
}

void BadgeSelector::toggleTick(const QString& id) {
    m_ticked = BadgeSelection::toggleTicked(m_ticked, id);
    refreshPicker();
}

void BadgeSelector::pressAction() {
    if (m_ticked.isEmpty())
        return;
    const QStringList next = BadgeSelection::applyAction(m_worn, m_ticked);
    // The popup stays open and keeps its ticks; the caller hands the new list back.
    if (m_onChanged)
        m_onChanged(next);
}

void BadgeSelector::refreshPicker() {
    if (m_picker)
        m_picker->refresh(m_worn, m_ticked);
}

} // namespace orvo
