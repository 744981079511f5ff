#include "widgets/channel/select_channel_template_page.h"

#include "theme/theme_helper.h"
#include "widgets/channel/channel_template_skeleton.h"
#include "widgets/channel/join_channel_dialog_texts.h"
#include "widgets/channel/join_channel_step.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/flow_layout.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/scroll_column.h"
#include "widgets/user/remote_picture.h"

#include <QAbstractButton>
#include <QEasingCurve>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace t = join_channel_texts;
namespace step = join_channel_step;

namespace {

// One template to choose: its picture and name in a rounded box, outlined in the primary colour
// while selected.
class TemplateButton : public QAbstractButton {
public:
    TemplateButton(const ChannelTemplate& tpl, bool selected, QWidget* parent)
        : QAbstractButton(parent), m_selected(selected), m_picture(new RemotePicture(this)) {
        setText(tpl.name);
        setObjectName(QStringLiteral("templateButton"));
        setProperty("templateId", tpl.id);
        setCheckable(false);
        setFixedSize(200, 52);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        connect(m_picture, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
        if (!tpl.icon.isEmpty())
            m_picture->load(tpl.icon, (QSizeF(32, 32) * devicePixelRatioF()).toSize());
        followTheme(this);
    }
    bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = ThemeHelper::primaryColor();
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (m_selected) {
            p.setPen(QPen(primary, 1));
            p.setBrush(ThemeHelper::withOpacity(primary, 0.1));
        } else if (underMouse()) {
            p.setPen(QPen(ThemeHelper::withOpacity(primary, 0.5), 1));
            p.setBrush(ThemeHelper::backgroundColor());
        } else {
            p.setPen(QPen(ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.1), 1));
            p.setBrush(Qt::NoBrush);
        }
        p.drawRoundedRect(box, 8, 8);
        const QRectF icon(10, (height() - 32) / 2.0, 32, 32);
        if (m_picture->isReady()) {
            QPainterPath clip;
            clip.addRoundedRect(icon, 6, 6);
            p.save();
            p.setClipPath(clip);
            RemotePicture::paintCover(p, m_picture->image(), icon);
            p.restore();
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.08));
            p.drawRoundedRect(icon, 6, 6);
        }
        const QRectF textBox(icon.right() + 10, 0, width() - icon.right() - 20, height());
        p.setPen(m_selected ? primary : ThemeHelper::textColor());
        p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(text(), Qt::ElideRight, int(textBox.width())));
    }

private:
    bool m_selected;
    RemotePicture* m_picture;
};

// One sub-channel of a template's structure: its icon and name, tinted while the pointer is over it.
class BasicTemplateItem : public QWidget {
public:
    BasicTemplateItem(const ChannelTemplateSon& son, QWidget* parent)
        : QWidget(parent), m_voice(son.type != QLatin1String("text")), m_name(son.name),
          m_icon(shellIcon(m_voice ? QStringLiteral("microphone") : QStringLiteral("hash_sign"))) {
        setObjectName(m_voice ? QStringLiteral("voiceItem") : QStringLiteral("textItem"));
        setFixedHeight(32);
        setAttribute(Qt::WA_Hover);
        followTheme(this);
    }
    bool isVoice() const { return m_voice; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (underMouse()) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::backgroundColor());
            p.drawRoundedRect(rect(), 4, 4);
        }
        const QRect icon(8, (height() - 20) / 2, 20, 20);
        p.drawPixmap(icon,
                     m_icon.pixmap(icon.size(), ThemeHelper::secondaryTextColor(), devicePixelRatioF()));
        p.setPen(ThemeHelper::textColor());
        p.drawText(QRect(36, 0, width() - 40, height()), Qt::AlignLeft | Qt::AlignVCenter, m_name);
    }

private:
    bool m_voice;
    QString m_name;
    TintedIcon m_icon;
};

// The structure panel's box, filled with the page background.
class FilledBox : public QWidget {
public:
    explicit FilledBox(QWidget* parent) : QWidget(parent) { followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::backgroundColor());
        p.drawRoundedRect(rect(), 8, 8);
    }
};

// A role tag: white text on the role's colour.
class RoleChip : public QWidget {
public:
    RoleChip(QString text, QColor color, QWidget* parent)
        : QWidget(parent), m_text(std::move(text)), m_color(color) {
        QFont f = font();
        f.setPixelSize(12);
        setFont(f);
        setFixedSize(fontMetrics().horizontalAdvance(m_text) + 16, 22);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawRoundedRect(rect(), 4, 4);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    QColor m_color;
};

ThemedLabel* heading(const QString& text, QWidget* parent) {
    return step::label(
        text, [] { return ThemeHelper::textColor(); }, 15, parent, QFont::Bold);
}

} // namespace

SelectChannelTemplatePage::SelectChannelTemplatePage(std::function<void()> onBack,
                                                     std::function<void()> onSelect,
                                                     QList<ChannelTemplate> templates,
                                                     std::optional<QString> selectedTemplateId,
                                                     std::function<void(const QString&)> onTemplateSelect,
                                                     bool isLoading, QWidget* parent)
    : QWidget(parent), m_onBack(std::move(onBack)), m_onSelect(std::move(onSelect)),
      m_onTemplateSelect(std::move(onTemplateSelect)) {
    setObjectName(QStringLiteral("SelectChannelTemplatePage"));
    setFixedSize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(0);
    layout->addWidget(step::header(t::kTemplateTitle, this, &m_closeButton));
    connect(m_closeButton, &QAbstractButton::clicked, this, &SelectChannelTemplatePage::closeRequested);
    layout->addSpacing(16);

    m_skeleton = new ChannelTemplateSkeleton(this);
    layout->addWidget(m_skeleton, 1);
    m_body = new QWidget(this);
    auto* columns = new QHBoxLayout(m_body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    m_left = makeScrollColumn(m_body).area;
    m_left->setObjectName(QStringLiteral("templateList"));
    columns->addWidget(m_left, 1);
    QWidget* split = step::divider(m_body);
    split->setMinimumHeight(0);
    split->setMaximumHeight(QWIDGETSIZE_MAX);
    split->setFixedWidth(1);
    columns->addWidget(split);
    m_right = makeScrollColumn(m_body).area;
    m_right->setObjectName(QStringLiteral("templateStructure"));
    columns->addWidget(m_right, 1);
    layout->addWidget(m_body, 1);

    layout->addSpacing(12);
    const step::Footer footer =
        step::addFooter(layout, this, t::kSelect, QStringLiteral("selectButton"), [this] { m_onBack(); });
    m_back = footer.back;
    m_select = footer.primary;
    connect(m_select, &QAbstractButton::clicked, this, [this] {
        if (m_selected)
            QTimer::singleShot(0, this, [this] { m_onSelect(); });
    });

    m_scrollBack = new QPropertyAnimation(m_right->verticalScrollBar(), "value", this);
    m_scrollBack->setDuration(300);
    m_scrollBack->setEasingCurve(QEasingCurve::OutCubic);
    m_lastSeen = selectedTemplateId;
    setState(std::move(templates), std::move(selectedTemplateId), isLoading);
}

SelectChannelTemplatePage::~SelectChannelTemplatePage() = default;

void SelectChannelTemplatePage::setState(QList<ChannelTemplate> templates,
                                         std::optional<QString> selectedTemplateId, bool isLoading) {
    m_templates = std::move(templates);
    m_selected = std::move(selectedTemplateId);
    m_loading = isLoading;
    rebuildBody();
    if (m_selected != m_lastSeen) {
        m_lastSeen = m_selected;
        // Once the new structure is laid out, bring its first group into view.
        QTimer::singleShot(0, this, [this] {
            if (!m_right->isVisible())
                return;
            m_scrollBack->stop();
            m_scrollBack->setStartValue(m_right->verticalScrollBar()->value());
            m_scrollBack->setEndValue(0);
            m_scrollBack->start();
        });
    }
}

const ChannelTemplate* SelectChannelTemplatePage::displayedTemplate() const {
    if (m_templates.isEmpty())
        return nullptr;
    for (const ChannelTemplate& tpl : m_templates)
        if (m_selected && tpl.id == *m_selected)
            return &tpl;
    return &m_templates.first();
}

QList<QAbstractButton*> SelectChannelTemplatePage::templateButtons() const {
    QList<QAbstractButton*> out;
    if (QWidget* content = m_left->widget())
        for (QAbstractButton* b : content->findChildren<QAbstractButton*>(QStringLiteral("templateButton")))
            out.append(b);
    return out;
}

void SelectChannelTemplatePage::rebuildBody() {
    m_skeleton->setVisible(m_loading);
    m_body->setVisible(!m_loading);
    m_select->setEnabled(m_selected.has_value() && !m_loading);

    // Left: the explanation and the template buttons, the first one alone above the heading.
    auto* left = new QWidget;
    left->setAutoFillBackground(false);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 24, 0);
    leftColumn->setSpacing(0);
    leftColumn->addWidget(step::label(
        t::kTemplateIntro, [] { return ThemeHelper::secondaryTextColor(); }, 14, left));
    const auto addButton = [this, left](const ChannelTemplate& tpl) {
        auto* button = new TemplateButton(tpl, m_selected && *m_selected == tpl.id, left);
        connect(button, &QAbstractButton::clicked, this, [this, id = tpl.id] { m_onTemplateSelect(id); });
        return button;
    };
    if (!m_templates.isEmpty()) {
        leftColumn->addSpacing(16);
        leftColumn->addWidget(addButton(m_templates.first()));
        leftColumn->addSpacing(16);
        leftColumn->addWidget(heading(t::kChooseTemplate, left));
        leftColumn->addSpacing(12);
        auto* flowHost = new QWidget(left);
        auto* flow = new FlowLayout(flowHost, 12, 8);
        for (qsizetype i = 1; i < m_templates.size(); ++i)
            flow->addWidget(addButton(m_templates[i]));
        leftColumn->addWidget(flowHost);
    }
    leftColumn->addStretch(1);
    delete m_left->takeWidget();
    m_left->setWidget(left);

    // Right: the displayed template's structure and the roles every template has.
    auto* right = new QWidget;
    right->setAutoFillBackground(false);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(24, 0, 8, 0);
    rightColumn->setSpacing(0);
    rightColumn->addWidget(heading(t::kBasicTemplate, right));
    m_structure = nullptr;
    if (const ChannelTemplate* shown = displayedTemplate()) {
        rightColumn->addSpacing(12);
        m_structure = new FilledBox(right);
        m_structure->setObjectName(QStringLiteral("structurePanel"));
        auto* panel = new QVBoxLayout(m_structure);
        panel->setContentsMargins(12, 12, 12, 12);
        panel->setSpacing(0);
        for (qsizetype g = 0; g < shown->channelTemplateGroups.size(); ++g) {
            const ChannelTemplateGroup& group = shown->channelTemplateGroups[g];
            if (g > 0)
                panel->addSpacing(16);
            panel->addWidget(step::label(
                group.name, [] { return ThemeHelper::textColor(); }, 14, m_structure, QFont::Medium));
            panel->addSpacing(4);
            for (const ChannelTemplateSon& son : group.channelTemplateSons)
                panel->addWidget(new BasicTemplateItem(son, m_structure));
        }
        rightColumn->addWidget(m_structure);
    }
    rightColumn->addSpacing(24);
    rightColumn->addWidget(heading(t::kTemplateRoles, right));
    const struct {
        const QString& tag;
        QRgb color;
        const QString& text;
    } roles[] = {{t::kAdminRole, 0xFF8B2635, t::kAdminRoleText},
                 {t::kTextAdminRole, 0xFF2D2B55, t::kTextAdminRoleText},
                 {t::kVoiceAdminRole, 0xFF1B4D3E, t::kVoiceAdminRoleText}};
    for (const auto& role : roles) {
        rightColumn->addSpacing(12);
        auto* chip = new RoleChip(role.tag, QColor::fromRgba(role.color), right);
        chip->setObjectName(QStringLiteral("roleTag"));
        rightColumn->addWidget(chip);
        rightColumn->addSpacing(4);
        rightColumn->addWidget(step::label(
            role.text, [] { return ThemeHelper::secondaryTextColor(); }, 12, right));
    }
    rightColumn->addStretch(1);
    // Keep the column's scroll position: the new content replaces the old at the same offset.
    const int offset = m_right->verticalScrollBar()->value();
    delete m_right->takeWidget();
    m_right->setWidget(right);
    m_right->verticalScrollBar()->setValue(offset);
}

} // namespace orvo
