#include "widgets/chat/chat_edit.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/clock.h"
#include "foundation/delta/delta_document.h"
#include "foundation/delta/delta_editing.h"
#include "foundation/delta/delta_embed.h"
#include "foundation/diag.h"
#include "foundation/preferences.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/chat/chat_edit_toolbar.h"
#include "widgets/chat/chat_image_files.h"
#include "widgets/chat/chat_text_edit.h"
#include "widgets/chat/emoji_picker.h"
#include "widgets/chat/texts.h"
#include "widgets/dialogs/input_dialog.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/kit_drawing/line_icon_button.h"
#include "widgets/motion_curves.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/popup/popup_overlay.h"
#include "widgets/popup/popup_overlay_controller.h"
#include "widgets/rich_text/rich_text_theme.h"
#include "widgets/thin_scroll_bar.h"
#include "widgets/toast_manager.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <exception>

namespace orvo {

namespace {

constexpr int kPadding = 8;
constexpr qreal kTranslucentOpacity = 0.4;
constexpr qreal kTranslucentRadius = 8;
constexpr qreal kBoxTranslucentOpacity = 0.6;
constexpr int kButtonSide = 40;
constexpr int kButtonIcon = 20;
constexpr int kToolbarHeight = 32;
constexpr int kToolbarButtonIcon = 18;
constexpr int kCollapsedEditHeight = 40;
constexpr int kTextMargin = 8; // inside the text, on every side
constexpr int kInputMarginH = 8;
constexpr int kCollapsedRadius = 20;
constexpr int kExpandedRadius = 8;
// The emoji menu's top 8 px below the button (the direction itself reaches 10 px above the
// anchor's bottom).
const QPoint kEmojiMenuOffset(0, 18);
const CustomTooltipOptions kButtonTooltip{false, QPoint(0, 16)};

// The no-permission box: margins 12 left and right and 8 below, 16 px padding, the card colour
// at 30 %, 16 px corners and a divider border, holding the notice in 15 px secondary text.
class NoPermissionBox : public QWidget {
public:
    static constexpr int kMarginH = 12;
    static constexpr int kMarginBottom = 8;
    static constexpr int kInnerPadding = 16;

    explicit NoPermissionBox(QWidget* parent) : QWidget(parent) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(kMarginH + kInnerPadding, kInnerPadding, kMarginH + kInnerPadding,
                                   kMarginBottom + kInnerPadding);
        auto* label = new ThemedLabel(
            chat_texts::kNoPermission, [] { return ThemeHelper::secondaryTextColor(); }, 15, this);
        label->setWordWrap(true);
        layout->addWidget(label);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box =
            QRectF(rect()).adjusted(kMarginH + 0.5, 0.5, -kMarginH - 0.5, -kMarginBottom - 0.5);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::cardColor(), 0.3));
        p.drawRoundedRect(box, 16, 16);
    }
};

// The box around the text: the background colour (60 % when translucent), a divider border,
// 20 px corners when collapsed and 8 px when expanded. The text cursor shows over all of it
// and a press anywhere in it gives the text the focus.
class InputBox : public QWidget {
public:
    InputBox(ChatTextEdit* edit, QWidget* parent) : QWidget(parent), m_edit(edit) {
        m_layout = new QVBoxLayout(this);
        m_layout->setSpacing(0);
        edit->setParent(this);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        useThinScrollBars(edit);
        m_layout->addWidget(edit);
        setCursor(Qt::IBeamCursor);
        setExpanded(false);
        followTheme(this);
    }

    void setExpanded(bool expanded) {
        m_expanded = expanded;
        if (expanded) {
            m_layout->setContentsMargins(1, 1, 1, 1);
            m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            m_edit->setMinimumHeight(0);
            m_edit->setMaximumHeight(QWIDGETSIZE_MAX);
            m_layout->setAlignment(m_edit, {});
        } else {
            // 12 px from the box's edge to the text, the text's own margin included.
            m_layout->setContentsMargins(12 - kTextMargin, 0, 12 - kTextMargin, 0);
            // One line that scrolls inside, without a bar of its own.
            m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_edit->setFixedHeight(kCollapsedEditHeight);
            m_layout->setAlignment(m_edit, Qt::AlignVCenter);
        }
        update();
    }
    void setTranslucent(bool translucent) {
        m_translucent = translucent;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal radius = m_expanded ? kExpandedRadius : kCollapsedRadius;
        const QColor fill =
            m_translucent ? ThemeHelper::withOpacity(ThemeHelper::backgroundColor(), kBoxTranslucentOpacity)
                          : ThemeHelper::backgroundColor();
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(fill);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawRoundedRect(box, qMin(radius, box.height() / 2), qMin(radius, box.height() / 2));
    }
    void mousePressEvent(QMouseEvent* event) override {
        m_edit->setFocus(Qt::MouseFocusReason);
        event->accept();
    }

private:
    ChatTextEdit* m_edit;
    QVBoxLayout* m_layout = nullptr;
    bool m_expanded = false;
    bool m_translucent = false;
};

LineIconButton* iconButton(LineIcon icon, QWidget* parent) {
    return new LineIconButton(icon, kButtonSide, kButtonIcon, parent);
}

// The confirm action of the link dialog: the address as typed (trimmed by the dialog).
QCoro::Task<QString> echoText(QString text) {
    co_return text;
}

// The document position right after the last image embed, or -1 without one.
int afterLastImage(const QTextDocument& document) {
    int after = -1;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const auto embed = DeltaEmbed::fromCharFormat(fragment.charFormat());
            if (embed && embed->type == DeltaEmbed::Image)
                after = fragment.position() + fragment.length();
        }
    return after;
}

QCoro::Task<> focusAfterImage(QPointer<ChatEdit> edit, Clock& clock) {
    QCoro::Task<> wait = clock.sleep(std::chrono::milliseconds(ChatEdit::kPickedImageFocusMs));
    co_await std::move(wait);
    // Only while the editor is still shown.
    if (!edit || !edit->isVisible() || !edit->canSend())
        co_return;
    edit->placeCursorAfterLastImage();
}

QCoro::Task<> linkDialog(QPointer<ChatEdit> edit, QString current, int anchor, int position) {
    InputDialogOptions options;
    options.inputHint = chat_texts::kLinkHint;
    options.initialValue = current;
    const QIcon icon(LineIcons::pixmap(LineIcon::Link, 20, ThemeHelper::primaryColor(), 2.0));
    QCoro::Task<std::optional<QString>> dialog = InputDialog::show(
        edit, chat_texts::kLinkTitle, chat_texts::kLinkConfirm, icon, &echoText, {}, options);
    const std::optional<QString> link = co_await std::move(dialog);
    if (!edit || !link)
        co_return;
    ChatTextEdit* text = edit->textEdit();
    const int last = text->document()->characterCount() - 1;
    QTextCursor cursor(text->document());
    cursor.setPosition(qBound(0, anchor, last));
    cursor.setPosition(qBound(0, position, last), QTextCursor::KeepAnchor);
    if (!cursor.hasSelection()) {
        if (link->isEmpty())
            co_return;
        // Without a selection the address itself becomes the linked text.
        const int start = cursor.position();
        cursor.insertText(*link);
        cursor.setPosition(start, QTextCursor::KeepAnchor);
    }
    // No scheme check here: a link opens only through the link opener's web rule, on a click.
    DeltaEditing::setInline(cursor, DeltaInlineKey::Link, *link, text->deltaStyle());
    cursor.clearSelection();
    text->setTextCursor(cursor);
    text->setFocus(Qt::OtherFocusReason);
}

} // namespace

ChatEdit::ChatEdit(QWidget* parent) : QWidget(parent), m_preferences(AppContext::current().preferences()) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_box = new NoPermissionBox(this);
    m_box->hide();
    outer->addWidget(m_box);

    m_frame = new QWidget(this);
    auto* column = new QVBoxLayout(m_frame);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kPadding);
    // Both rows are layouts of the frame, so the controls that move between them keep their
    // parent (and their visibility) when the layout changes.
    m_toolbarLayout = new QHBoxLayout;
    m_toolbarLayout->setContentsMargins(0, 0, 0, 0);
    m_toolbarLayout->setSpacing(0);
    column->addLayout(m_toolbarLayout);
    m_bodyLayout = new QHBoxLayout;
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(0);
    column->addLayout(m_bodyLayout, 1);
    outer->addWidget(m_frame, 1);

    m_edit = new ChatTextEdit(this);
    m_edit->document()->setDocumentMargin(kTextMargin);
    m_edit->setPlaceholderText(chat_texts::kInputHint);
    m_edit->setEnterSends(true);
    m_edit->setPastedImageHandler(
        [](const QImage& image) { return ChatImageFiles::forCurrentContext().writePasted(image); });
    m_inputBox = new InputBox(m_edit, m_frame);

    m_toolbar = new ChatEditToolbar(m_edit, m_frame);

    m_emojiButton = iconButton(LineIcon::Smiley, m_frame);
    m_emojiMenu = new PopupOverlay(new CustomTooltip(m_emojiButton, chat_texts::kEmoji, kButtonTooltip),
                                   {PopupDirection::Top, kEmojiMenuOffset}, m_frame);
    m_emojiMenu->setPanelBuilder([this](std::function<void()>) -> QWidget* {
        auto* picker = new EmojiPicker(kEmojiPickerWidth);
        connect(picker, &EmojiPicker::emojiSelected, this, &ChatEdit::insertEmoji);
        return picker;
    });
    connect(m_emojiButton, &QAbstractButton::clicked, m_emojiMenu,
            [this] { m_emojiMenu->controller()->toggleOverlay(); });

    m_sendButton = iconButton(LineIcon::Send, m_frame);
    static_cast<LineIconButton*>(m_sendButton)->setColor([] { return ThemeHelper::primaryColor(); });
    m_sendTip = new CustomTooltip(m_sendButton, chat_texts::kSend, kButtonTooltip, m_frame);
    connect(m_sendButton, &QAbstractButton::clicked, this, &ChatEdit::sendMessage);

    m_expandButton = iconButton(LineIcon::ArrowUp, m_frame);
    m_expandTip = new CustomTooltip(m_expandButton, chat_texts::kExpand, kButtonTooltip, m_frame);
    connect(m_expandButton, &QAbstractButton::clicked, this, &ChatEdit::toggleExpand);
    m_collapseButton = new LineIconButton(LineIcon::ArrowDown, kToolbarHeight, kToolbarButtonIcon, m_frame);
    m_collapseTip = new CustomTooltip(m_collapseButton, chat_texts::kCollapse, kButtonTooltip, m_frame);
    connect(m_collapseButton, &QAbstractButton::clicked, this, &ChatEdit::toggleExpand);

    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(kExpandMs);
    m_animation->setEasingCurve(easeInOutCurve());
    connect(m_animation, &QVariantAnimation::valueChanged, this, &ChatEdit::updateHeight);

    connect(m_edit->document(), &QTextDocument::contentsChanged, this, &ChatEdit::saveDraft);
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!m_quiet)
            m_cursorPlaced = true;
    });
    connect(m_edit, &ChatTextEdit::sendKeyPressed, this, [this] {
        if (!m_expanded)
            sendMessage();
    });
    connect(m_toolbar, &ChatEditToolbar::imageRequested, this, &ChatEdit::pickImage);
    connect(m_toolbar, &ChatEditToolbar::linkRequested, this, &ChatEdit::askForLink);

    applyTheme();
    if (auto* theme = AppContext::current().find<ThemeProvider>())
        connect(theme, &ThemeProvider::changed, this, &ChatEdit::applyTheme);
    arrange();
    updateHeight();
}

ChatEdit::~ChatEdit() {
    // The draft stays stored; nothing reports from half a widget.
    disconnect(m_edit->document(), nullptr, this, nullptr);
    disconnect(m_edit, nullptr, this, nullptr);
}

QString ChatEdit::draftPreferenceKey() const {
    return QStringLiteral("draft_message_") + m_draftKey;
}

void ChatEdit::setDraftKey(QString draftKey) {
    m_draftKey = std::move(draftKey);
    // A host that gives the key only after the editor is shown still gets its draft.
    if (m_shown && !m_draftLoaded)
        loadDraft();
}

void ChatEdit::setExtraActions(QList<QWidget*> actions) {
    for (QWidget* old : std::as_const(m_actions))
        if (!actions.contains(old))
            delete old;
    m_actions = std::move(actions);
    for (QWidget* action : std::as_const(m_actions))
        action->setParent(m_frame);
    arrange();
}

void ChatEdit::setTranslucent(bool translucent) {
    m_translucent = translucent;
    static_cast<InputBox*>(m_inputBox)->setTranslucent(translucent);
    update();
}

void ChatEdit::setShowExpandButton(bool show) {
    m_showExpandButton = show;
    arrange();
}

void ChatEdit::setCanSend(bool canSend) {
    if (canSend == m_canSend)
        return;
    m_canSend = canSend;
    m_box->setVisible(!canSend);
    m_frame->setVisible(canSend);
    if (!canSend)
        m_emojiMenu->controller()->hideOverlay();
    updateHeight();
    update();
}

// Moves the shared controls into the row of the current layout.
void ChatEdit::arrange() {
    for (QHBoxLayout* layout : {m_toolbarLayout, m_bodyLayout})
        while (QLayoutItem* item = layout->takeAt(0))
            delete item; // the item, never its widget
    auto* emoji = static_cast<LineIconButton*>(m_emojiButton);
    auto* send = static_cast<LineIconButton*>(m_sendButton);
    if (m_expanded) {
        for (QWidget* action : std::as_const(m_actions))
            m_toolbarLayout->addWidget(action);
        emoji->setFixedSize(kToolbarHeight, kToolbarHeight);
        emoji->setIconPixelSize(kToolbarButtonIcon);
        send->setFixedSize(kToolbarHeight, kToolbarHeight);
        send->setIconPixelSize(kToolbarButtonIcon);
        m_toolbarLayout->addWidget(m_emojiMenu);
        m_toolbarLayout->addWidget(m_toolbar);
        m_toolbarLayout->addStretch(1);
        m_toolbarLayout->addWidget(m_collapseTip);
        m_toolbarLayout->addWidget(m_sendTip);
        m_bodyLayout->addWidget(m_inputBox, 1);
    } else {
        for (QWidget* action : std::as_const(m_actions))
            m_bodyLayout->addWidget(action, 0, Qt::AlignVCenter);
        emoji->setFixedSize(kButtonSide, kButtonSide);
        emoji->setIconPixelSize(kButtonIcon);
        send->setFixedSize(kButtonSide, kButtonSide);
        send->setIconPixelSize(kButtonIcon);
        m_bodyLayout->addWidget(m_emojiMenu, 0, Qt::AlignVCenter);
        m_bodyLayout->addSpacing(kInputMarginH);
        m_bodyLayout->addWidget(m_inputBox, 1);
        m_bodyLayout->addSpacing(kInputMarginH);
        m_bodyLayout->addWidget(m_expandTip, 0, Qt::AlignVCenter);
        m_bodyLayout->addWidget(m_sendTip, 0, Qt::AlignVCenter);
    }
    for (QWidget* action : std::as_const(m_actions))
        action->show();
    m_toolbar->setVisible(m_expanded);
    m_collapseTip->setVisible(m_expanded && m_showExpandButton);
    m_expandTip->setVisible(!m_expanded && m_showExpandButton);
    static_cast<InputBox*>(m_inputBox)->setExpanded(m_expanded);
    m_edit->setEnterSends(!m_expanded);
}

int ChatEdit::frameHeight() const {
    if (!m_expanded)
        return kHeight;
    const qreal t = m_animation->currentValue().toReal();
    const int windowHeight = m_window ? m_window->height() : (window() ? window()->height() : 0);
    return qRound(kExpandedStartHeight + (kExpandedWindowShare * windowHeight - kExpandedStartHeight) * t);
}

void ChatEdit::updateHeight() {
    if (!m_canSend)
        setFixedHeight(m_box->sizeHint().height());
    else
        setFixedHeight(frameHeight());
}

void ChatEdit::toggleExpand() {
    m_expanded = !m_expanded;
    arrange();
    if (m_expanded) {
        m_animation->stop();
        m_animation->setDirection(QAbstractAnimation::Forward);
        m_animation->start();
        m_edit->setFocus(Qt::OtherFocusReason);
    } else {
        // Collapsing jumps back at once.
        m_animation->stop();
        m_animation->setCurrentTime(0);
        m_edit->clearFocus();
    }
    updateHeight();
    update();
    emit expandedChanged(m_expanded);
}

void ChatEdit::sendMessage() {
    if (!m_canSend)
        return;
    const DeltaDocument document = DeltaDocument::fromTextDocument(*m_edit->document());
    if (document.isBlank())
        return;
    const Json ops = document.ops();
    emit sendRequested(ops);
    setDocumentQuietly(DeltaDocument());
    saveDraft(); // the empty document removes the key
    clearDraft();
    if (m_expanded)
        toggleExpand();
}

void ChatEdit::insertEmoji(const QString& emoji) {
    if (!m_canSend)
        return;
    m_edit->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = m_edit->textCursor();
    if (!m_cursorPlaced)
        cursor.setPosition(m_edit->document()->characterCount() - 1); // before the final line break
    cursor.insertText(emoji);                                         // over the selection, if any
    m_edit->setTextCursor(cursor);
    m_cursorPlaced = true;
    m_emojiMenu->controller()->hideOverlay();
}

void ChatEdit::pickImage() {
    const QString path =
        QFileDialog::getOpenFileName(window(), chat_texts::kChooseImage, QString(), chat_texts::kImageFilter);
    if (!path.isEmpty())
        insertPickedImage(path);
}

void ChatEdit::insertPickedImage(const QString& path) {
    const std::optional<QString> copy = imageFiles().copyPicked(path);
    if (!copy) {
        ToastManager::showError(chat_texts::kImageCopyFailed);
        return;
    }
    QTextCursor cursor = m_edit->textCursor();
    DeltaEditing::insertEmbed(cursor, DeltaEmbed{DeltaEmbed::Image, Json(*copy)});
    m_edit->setTextCursor(cursor);
    fireAndForget(focusAfterImage(this, AppContext::current().clock()), QStringLiteral("chat editor image"));
}

void ChatEdit::placeCursorAfterLastImage() {
    m_edit->setFocus(Qt::OtherFocusReason);
    const int after = afterLastImage(*m_edit->document());
    if (after >= 0)
        placeCursor(after);
}

void ChatEdit::askForLink() {
    const QTextCursor cursor = m_edit->textCursor();
    fireAndForget(linkDialog(this, DeltaEditing::inlineText(cursor, DeltaInlineKey::Link), cursor.anchor(),
                             cursor.position()),
                  QStringLiteral("chat editor link"));
}

ChatImageFiles ChatEdit::imageFiles() const {
    return ChatImageFiles::forCurrentContext();
}

// ---- drafts -------------------------------------------------------------------------------

void ChatEdit::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    watchWindow();
    updateHeight();
    if (std::exchange(m_shown, true))
        return;
    loadDraft();
}

void ChatEdit::loadDraft() {
    if (m_draftLoaded || m_draftKey.isEmpty())
        return;
    m_draftLoaded = true;
    try {
        const QString text = m_preferences.value(draftPreferenceKey()).toString();
        if (!text.isEmpty()) {
            setDocumentQuietly(DeltaDocument::fromText(text));
            placeCursor(0);
        }
    } catch (const std::exception& e) {
        diag(chat_texts::kLoadDraftFailed + QString::fromUtf8(e.what()));
        setDocumentQuietly(DeltaDocument());
    }
    // After the first frame, and only while this editor exists (the timer dies with it).
    QTimer::singleShot(0, this, &ChatEdit::afterFirstFrame);
}

void ChatEdit::afterFirstFrame() {
    placeCursor(m_edit->document()->characterCount() - 1);
    if (!m_canSend || !isVisible())
        return;
    m_edit->setFocus(Qt::OtherFocusReason);
    if (!m_expanded && m_edit->document()->characterCount() > kLongDraft)
        toggleExpand();
}

void ChatEdit::saveDraft() {
    // Only while the editor is shown: behind the no-permission box the stored text stays.
    if (m_quiet || !m_canSend || !m_draftLoaded || m_draftKey.isEmpty())
        return;
    try {
        const DeltaDocument document = DeltaDocument::fromTextDocument(*m_edit->document());
        const QString key = draftPreferenceKey(); // read at every save
        if (document.isBlank())
            m_preferences.remove(key);
        else
            m_preferences.setValue(key, document.toJsonText());
    } catch (const std::exception& e) {
        diag(chat_texts::kSaveDraftFailed + QString::fromUtf8(e.what()));
    }
}

void ChatEdit::clearDraft() {
    if (m_draftKey.isEmpty())
        return;
    try {
        m_preferences.remove(draftPreferenceKey());
    } catch (const std::exception& e) {
        diag(chat_texts::kClearDraftFailed + QString::fromUtf8(e.what()));
    }
}

void ChatEdit::setDocumentQuietly(const DeltaDocument& document) {
    m_quiet = true;
    document.writeTo(*m_edit->document(), m_edit->deltaStyle());
    m_edit->setTextCursor(QTextCursor(m_edit->document()));
    m_quiet = false;
    m_cursorPlaced = false;
}

void ChatEdit::placeCursor(int position) {
    QTextCursor cursor(m_edit->document());
    cursor.setPosition(qBound(0, position, m_edit->document()->characterCount() - 1));
    const bool quiet = std::exchange(m_quiet, true);
    m_edit->setTextCursor(cursor);
    m_quiet = quiet;
}

// ---- frame --------------------------------------------------------------------------------

void ChatEdit::watchWindow() {
    QWidget* top = window();
    if (top == m_window || top == this)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = top;
    m_window->installEventFilter(this);
}

bool ChatEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize && m_expanded)
        updateHeight();
    return QWidget::eventFilter(watched, event);
}

void ChatEdit::applyTheme() {
    const bool quiet = std::exchange(m_quiet, true);
    m_edit->setDeltaStyle(RichTextTheme::deltaStyle());
    RichTextTheme::applyPalette(*m_edit);
    m_quiet = quiet;
    update();
}

void ChatEdit::paintEvent(QPaintEvent*) {
    if (!m_canSend)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (m_translucent) {
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::cardColor(), kTranslucentOpacity));
        p.drawRoundedRect(QRectF(rect()), kTranslucentRadius, kTranslucentRadius);
    } else {
        p.fillRect(rect(), ThemeHelper::cardColor());
    }
}

} // namespace orvo
