#include "widgets/chat/emoji_picker.h"

#include "foundation/diag.h"
#include "theme/theme_helper.h"
#include "widgets/chat/emoji_grid_view.h"
#include "widgets/chat/emoji_tab_bar.h"
#include "widgets/chat/texts.h"
#include "widgets/form/theme_watch.h"
#include "widgets/kit_drawing/spinner.h"

#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

namespace orvo {

namespace {

constexpr int kPaddingH = 12;
constexpr int kPaddingV = 6;
constexpr int kSpinnerSize = 24;

} // namespace

EmojiPicker::EmojiPicker(int width, QString assetPath, QWidget* parent)
    : QWidget(parent), m_assetPath(std::move(assetPath)) {
    setFixedWidth(width);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPaddingH, kPaddingV, kPaddingH, kPaddingV);
    column->setSpacing(0);

    m_tabs = new EmojiTabBar(chat_texts::kEmojiCategories, this);
    column->addWidget(m_tabs);

    m_area = new QStackedWidget(this);
    m_area->setFixedHeight(kAreaHeight);
    auto* waiting = new QWidget(m_area);
    auto* waitingLayout = new QVBoxLayout(waiting);
    m_spinner = new Spinner(kSpinnerSize, 2, waiting);
    waitingLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_area->addWidget(waiting);

    m_pageStack = new QStackedWidget(m_area);
    for (int i = 0; i < chat_texts::kEmojiCategories.size(); ++i) {
        auto* page = new EmojiGridView(m_pageStack);
        connect(page, &EmojiGridView::emojiSelected, this, &EmojiPicker::emojiSelected);
        m_pageStack->addWidget(page);
        m_pages.append(page);
    }
    m_area->addWidget(m_pageStack);
    column->addWidget(m_area);
    connect(m_tabs, &EmojiTabBar::currentChanged, m_pageStack, &QStackedWidget::setCurrentIndex);
    followTheme(this);
}

void EmojiPicker::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (std::exchange(m_loadStarted, true))
        return;
    // After this turn, so the spinner is drawn first; the timer goes with the picker.
    QTimer::singleShot(0, this, &EmojiPicker::load);
}

void EmojiPicker::load() {
    try {
        m_data = loadEmojiData(m_assetPath);
    } catch (const std::exception& e) {
        diag(chat_texts::kLoadEmojiFailed + QString::fromUtf8(e.what()));
        return;
    }
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setEntries(m_data.value(chat_texts::kEmojiCategories[i]));
    m_loading = false;
    m_area->setCurrentWidget(m_pageStack);
}

void EmojiPicker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ThemeHelper::cardColor());
}

} // namespace orvo
