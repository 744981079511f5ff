#include "widgets/chat/chat_edit_toolbar.h"

#include "widgets/chat/chat_color_panel.h"
#include "widgets/chat/chat_text_edit.h"
#include "widgets/chat/texts.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/popup/popup_overlay.h"
#include "widgets/popup/popup_overlay_controller.h"
#include "widgets/rich_text/format_toggle_button.h"
#include "widgets/rich_text/text_format.h"

#include <QHBoxLayout>

namespace orvo {

namespace {

constexpr int kGroupGap = 4;
// The theme's tooltip placement of toolbar buttons: below, 20 px away.
const CustomTooltipOptions kTooltip{true, QPoint(0, 20)};
// The swatch panel's top 4 px below its button (the direction itself reaches 10 px above the
// anchor's bottom).
const QPoint kPanelOffset(0, 14);

struct ToggleInfo {
    LineIcon icon;
    const QString* tooltip;
    TextFormat format;
};

const ToggleInfo kToggles[ChatEditToolbar::kToggleCount] = {
    {LineIcon::Bold, &chat_texts::kBold, TextFormat::inlineKey(DeltaInlineKey::Bold)},
    {LineIcon::Italic, &chat_texts::kItalic, TextFormat::inlineKey(DeltaInlineKey::Italic)},
    {LineIcon::Underline, &chat_texts::kUnderline, TextFormat::inlineKey(DeltaInlineKey::Underline)},
    {LineIcon::Strike, &chat_texts::kStrike, TextFormat::inlineKey(DeltaInlineKey::Strike)},
    {LineIcon::Code, &chat_texts::kInlineCode, TextFormat::inlineKey(DeltaInlineKey::Code)},
    {LineIcon::Quote, &chat_texts::kQuote, TextFormat::quote()},
};

QAbstractButton* actionButton(LineIcon icon, QWidget* parent) {
    auto* b = new FormatToggleButton(icon, parent);
    b->setCheckable(false);
    return b;
}

} // namespace

ChatEditToolbar::ChatEditToolbar(ChatTextEdit* edit, QWidget* parent) : QWidget(parent), m_edit(edit) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto addToggle = [&](Toggle which) {
        const ToggleInfo& info = kToggles[int(which)];
        auto* b = new FormatToggleButton(info.icon, this);
        // A click flips the button before `clicked`; the document decides its state instead.
        connect(b, &QAbstractButton::clicked, this, [this, which] { toggle(which); });
        m_toggles[int(which)] = b;
        row->addWidget(new CustomTooltip(b, *info.tooltip, kTooltip, this));
    };
    addToggle(Toggle::Bold);
    addToggle(Toggle::Italic);
    addToggle(Toggle::Underline);
    addToggle(Toggle::Strike);
    row->addSpacing(kGroupGap);
    m_image = actionButton(LineIcon::Image, this);
    connect(m_image, &QAbstractButton::clicked, this, &ChatEditToolbar::imageRequested);
    row->addWidget(new CustomTooltip(m_image, chat_texts::kImage, kTooltip, this));
    m_textColor = colorButton(DeltaInlineKey::Color);
    row->addWidget(m_textColor);
    m_background = colorButton(DeltaInlineKey::Background);
    row->addWidget(m_background);
    row->addSpacing(kGroupGap);
    addToggle(Toggle::Code);
    addToggle(Toggle::Quote);
    m_link = actionButton(LineIcon::Link, this);
    connect(m_link, &QAbstractButton::clicked, this, &ChatEditToolbar::linkRequested);
    row->addWidget(new CustomTooltip(m_link, chat_texts::kLink, kTooltip, this));

    connect(edit, &QTextEdit::cursorPositionChanged, this, &ChatEditToolbar::refresh);
    connect(edit, &QTextEdit::selectionChanged, this, &ChatEditToolbar::refresh);
    connect(edit, &QTextEdit::currentCharFormatChanged, this, &ChatEditToolbar::refresh);
    refresh();
}

PopupOverlay* ChatEditToolbar::colorButton(DeltaInlineKey key) {
    const bool text = key == DeltaInlineKey::Color;
    QAbstractButton* button = actionButton(text ? LineIcon::TextColor : LineIcon::BackgroundColor, this);
    auto* menu = new PopupOverlay(
        new CustomTooltip(button, text ? chat_texts::kTextColor : chat_texts::kBackgroundColor, kTooltip),
        {PopupDirection::Top, kPanelOffset}, this);
    menu->setPanelBuilder([this, key](std::function<void()> close) -> QWidget* {
        auto* panel = new ChatColorPanel;
        connect(panel, &ChatColorPanel::colorChosen, this, [this, key, close](const QString& color) {
            applyColor(key, color);
            close();
        });
        return panel;
    });
    connect(button, &QAbstractButton::clicked, menu, [menu] { menu->controller()->toggleOverlay(); });
    return menu;
}

PopupOverlay* ChatEditToolbar::colorMenu(DeltaInlineKey key) const {
    return key == DeltaInlineKey::Color ? m_textColor : m_background;
}

bool ChatEditToolbar::isActive(Toggle toggle) const {
    return kToggles[int(toggle)].format.isOn(m_edit->textCursor());
}

void ChatEditToolbar::toggle(Toggle toggle) {
    if (m_edit->isReadOnly())
        return;
    kToggles[int(toggle)].format.toggle(*m_edit);
    refresh();
    emit formatChanged();
}

void ChatEditToolbar::applyColor(DeltaInlineKey key, const QString& color) {
    if (m_edit->isReadOnly())
        return;
    QTextCursor cursor = m_edit->textCursor();
    DeltaEditing::setInline(cursor, key, color, m_edit->deltaStyle());
    m_edit->setTextCursor(cursor);
    m_edit->setFocus(Qt::OtherFocusReason);
    emit formatChanged();
}

void ChatEditToolbar::refresh() {
    for (int i = 0; i < kToggleCount; ++i)
        m_toggles[i]->setChecked(isActive(Toggle(i)));
}

} // namespace orvo
