#include "pages/games/room_info_panel.h"

#include "pages/games/room_detail_texts.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/game_colors.h"
#include "widgets/game/room_icons.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/thin_scroll_bar.h"
#include "widgets/user/user_avatar.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace orvo {

namespace t = room_detail_texts;

namespace {

// A label that runs an action on a click.
class TapLabel : public ThemedLabel {
public:
    TapLabel(ColorSource color, std::function<void()> onTap)
        : ThemedLabel(QString(), std::move(color), 14), m_onTap(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

// The panel's see-through card background with the divider on its left edge.
class PanelBackground : public QWidget {
public:
    PanelBackground() { followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ThemeHelper::withOpacity(ThemeHelper::cardColor(), 0.72));
        p.fillRect(QRect(0, 0, 1, height()), ThemeHelper::dividerColor());
    }
};

QWidget* infoRow(const QString& label, QLabel* value, QWidget* shown = nullptr) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new ThemedLabel(label + t::kLabelSeparator, &ThemeHelper::secondaryTextColor, 14));
    value->setTextFormat(Qt::PlainText);
    layout->addWidget(shown ? shown : value);
    layout->addStretch(1);
    return row;
}

AppButton* panelButton(const QString& text, const QString& icon, std::function<void()> action) {
    auto* button = new AppButton(text);
    button->setIcon(roomIcon(icon));
    button->setButtonHeight(36);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setOnPressed(std::move(action));
    return button;
}

QString textOf(const std::optional<QString>& value) {
    return value.value_or(QString());
}

} // namespace

RoomInfoPanel::RoomInfoPanel(Actions actions, QWidget* parent)
    : QWidget(parent), m_actions(std::move(actions)), m_stack(new QStackedLayout), m_progress(new QWidget),
      m_content(new QWidget), m_gameName(new ThemedLabel(QString(), &ThemeHelper::textColor, 14)),
      m_roomNo(new TapLabel(&ThemeHelper::primaryColor,
                            [this] {
                                if (m_actions.copyRoomNo)
                                    m_actions.copyRoomNo();
                            })),
      m_nodeName(new ThemedLabel(QString(), &ThemeHelper::textColor, 14)),
      m_icon(new UserAvatar(QString(), 80)),
      m_cardName(new ThemedLabel(QString(), &ThemeHelper::textColor, 16, nullptr, QFont::Bold)),
      m_summary(new ThemedLabel(QString(), &ThemeHelper::secondaryTextColor, 12)),
      m_introduction(new ThemedLabel(QString(), &ThemeHelper::textColor, 13)),
      m_tutorial(panelButton(t::kTutorial, QStringLiteral("play"),
                             [this] {
                                 if (m_actions.openTutorial)
                                     m_actions.openTutorial();
                             })),
      m_edit(panelButton(t::kEditRoom, QStringLiteral("edit"),
                         [this] {
                             if (m_actions.editRoom)
                                 m_actions.editRoom();
                         })),
      m_path(panelButton(t::kGamePath, QStringLiteral("folder"),
                         [this] {
                             if (m_actions.setGamePath)
                                 m_actions.setGamePath();
                         })),
      m_start(panelButton(t::kStartGame, QStringLiteral("play"), [this] {
          if (m_actions.startGame)
              m_actions.startGame();
      })) {
    setFixedWidth(kWidth);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* background = new PanelBackground;
    outer->addWidget(background);
    background->setLayout(m_stack);

    auto* progressColumn = new QVBoxLayout(m_progress);
    progressColumn->addStretch(1);
    progressColumn->addWidget(new Spinner(32, 3), 0, Qt::AlignHCenter);
    progressColumn->addStretch(1);
    m_stack->addWidget(m_progress);

    auto* scrolled = new QWidget;
    auto* column = new QVBoxLayout(scrolled);
    column->setContentsMargins(20, 20, 20, 12);
    column->setSpacing(12);
    column->addWidget(new ThemedLabel(t::kInfoTitle, &ThemeHelper::textColor, 18, nullptr, QFont::Bold));
    column->addWidget(infoRow(t::kGameName, m_gameName));
    column->addWidget(infoRow(t::kRoomNo, m_roomNo, new CustomTooltip(m_roomNo, t::kClickToCopy)));
    column->addWidget(new CustomTooltip(infoRow(t::kNodeName, m_nodeName), t::kNodeTooltip));

    auto* card = new QWidget;
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(0, 8, 0, 0);
    cardColumn->setSpacing(10);
    auto* cardTop = new QHBoxLayout;
    cardTop->setSpacing(12);
    cardTop->addWidget(m_icon, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    m_cardName->setTextFormat(Qt::PlainText);
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    titles->addWidget(m_cardName);
    titles->addWidget(m_summary);
    titles->addStretch(1);
    cardTop->addLayout(titles, 1);
    cardColumn->addLayout(cardTop);
    m_introduction->setTextFormat(Qt::PlainText);
    m_introduction->setWordWrap(true);
    cardColumn->addWidget(m_introduction);
    cardColumn->addWidget(m_tutorial);
    column->addWidget(card);
    column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidget(scrolled);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    scrolled->setAutoFillBackground(false);
    useThinScrollBars(scroll);

    auto* contentColumn = new QVBoxLayout(m_content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(0);
    contentColumn->addWidget(scroll, 1);
    auto* bottom = new QVBoxLayout;
    bottom->setContentsMargins(20, 8, 20, 20);
    bottom->setSpacing(10);
    auto* pair = new QHBoxLayout;
    pair->setSpacing(10);
    for (AppButton* b : {m_edit, m_path}) {
        b->setFontSize(13);
        b->setPadding(QMargins(6, 0, 6, 0));
        pair->addWidget(b, 1);
    }
    bottom->addLayout(pair);
    m_start->setButtonHeight(50);
    m_start->setBackgroundColor(game_colors::kGood);
    m_start->setFontSize(16);
    bottom->addWidget(new CustomTooltip(m_start, t::kStartTooltip));
    contentColumn->addLayout(bottom);
    m_stack->addWidget(m_content);
    setRoom(std::nullopt);
    setOwner(false);
}

void RoomInfoPanel::setRoom(const std::optional<GameRoomInfo>& room) {
    m_stack->setCurrentWidget(room ? m_content : m_progress);
    if (!room)
        return;
    m_gameName->setText(textOf(room->gameName));
    m_roomNo->setText(textOf(room->roomNo));
    m_nodeName->setText(textOf(room->nodeName));
    m_icon->setImageUrl(textOf(room->gameIcon));
    m_cardName->setText(textOf(room->gameName));
    m_summary->setText(textOf(room->gameSummary));
    m_introduction->setText(textOf(room->gameIntroduction));
}

void RoomInfoPanel::setOwner(bool owner) {
    m_edit->setVisible(owner);
}

bool RoomInfoPanel::showsProgress() const {
    return m_stack->currentWidget() == m_progress;
}

} // namespace orvo
