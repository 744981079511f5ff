#include "widgets/channel/basic_settings_page.h"

#include "api/channel/channel_api.h"
#include "api/channel/channel_son_api.h"
#include "foundation/async.h"
#include "foundation/delta/delta_document.h"
#include "foundation/diag.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/channel/basic_settings_skeleton.h"
#include "widgets/channel/channel_preview_card.h"
#include "widgets/channel/channel_settings_texts.h"
#include "widgets/channel/color_preset_item.h"
#include "widgets/channel/picture_spot.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_switch.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/form/save_bar.h"
#include "widgets/form/theme_watch.h"
#include "widgets/picture_change_cover.h"
#include "widgets/responsive_grid_layout.h"
#include "widgets/rich_text/rich_text_editor.h"
#include "widgets/scroll_column.h"
#include "widgets/toast_manager.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace orvo {

namespace t = channel_settings_texts;

namespace {

constexpr int kMargin = 24;
constexpr int kSaveBarRoom = 80; // so the save bar never hides the last section
constexpr int kColumnGap = 24;
constexpr int kIconSize = 100;
constexpr int kCoverWidth = 240;
constexpr int kCoverHeight = kCoverWidth * 9 / 16;
constexpr int kPreviewHeight = 328;
constexpr int kPresetsPerRow = 15;
constexpr int kPresetGap = 4;
const QString kNoticeAll = QStringLiteral("all");
const QString kNoticeAt = QStringLiteral("at");

QColor halfText() {
    return ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.5);
}

ThemedLabel* text(const QString& value, std::function<QColor()> color, int size, QWidget* parent,
                  QFont::Weight weight = QFont::Normal) {
    auto* label = new ThemedLabel(value, std::move(color), size, parent, weight);
    label->setWordWrap(true);
    return label;
}

ThemedLabel* heading(const QString& value, int size, QWidget* parent) {
    return text(
        value, [] { return ThemeHelper::textColor(); }, size, parent, QFont::Bold);
}

// The server id's font: "Consolas" where it is installed, else the system's fixed-pitch font.
QFont idFont() {
    QFont font = QFontDatabase::hasFamily(QStringLiteral("Consolas"))
                     ? QFont(QStringLiteral("Consolas"))
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(14);
    return font;
}

// The box around the server id: the background colour inside a divider-coloured border.
class IdBox : public QWidget {
public:
    explicit IdBox(QWidget* parent) : QWidget(parent) { followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(ThemeHelper::backgroundColor());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

bool sameIntroduction(const std::optional<QString>& a, const std::optional<QString>& b) {
    if (a == b)
        return true;
    return DeltaDocument::fromTextOrEmpty(a.value_or(QString())) ==
           DeltaDocument::fromTextOrEmpty(b.value_or(QString()));
}

// The settings sent at once. Each request holds only what it sends, never the page, so it may
// outlive the page; a refusal shows the API client's message alone.
enum class Immediate { IsPublic, DefaultChannel, WelcomeChannel, DefaultNotice };

QCoro::Task<> sendImmediate(Immediate which, QString channelId, QString value, bool on) {
    ChannelApi channels(ApiService::instance());
    switch (which) {
    case Immediate::IsPublic:
        co_await channels.updateChannelIsPublic(channelId, on);
        break;
    case Immediate::DefaultChannel:
        co_await channels.updateDefaultChannel(channelId, value);
        break;
    case Immediate::WelcomeChannel:
        co_await channels.updateDefaultWelcomeChannel(channelId, value);
        break;
    case Immediate::DefaultNotice:
        co_await channels.updateDefaultNotice(channelId, value);
        break;
    }
}

} // namespace

BasicSettingsValues BasicSettingsValues::of(const ChannelInfo& info) {
    BasicSettingsValues v;
    v.name = info.name;
    v.icon = info.icon;
    v.iconPreview = info.iconPreview;
    v.background = info.background;
    v.backgroundPreview = info.backgroundPreview;
    v.introduce = info.introduce;
    v.presetId = info.backgroundColorId;
    v.colors = info.backgroundColor;
    v.fontColor = info.backgroundFontColor;
    return v;
}

bool basicSettingsChanged(const BasicSettingsValues& current, const BasicSettingsValues& baseline) {
    return current.name != baseline.name || current.icon != baseline.icon ||
           current.background != baseline.background || current.presetId != baseline.presetId ||
           !sameIntroduction(current.introduce, baseline.introduce);
}

BasicSettingsPage::BasicSettingsPage(QString channelId, QWidget* parent)
    : QWidget(parent), m_channelId(std::move(channelId)) {
    setObjectName(QStringLiteral("BasicSettingsPage"));
    m_picker = [](QWidget* context, ImagePickerDialog::ResultCallback onResult, QString title,
                  ImagePickerOptions options) {
        return ImagePickerDialog::show(context, std::move(onResult), std::move(title), options);
    };
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_skeleton = new BasicSettingsSkeleton(this);
    m_stack->addWidget(m_skeleton);
    m_stack->addWidget(buildContent());
    showImmediateSettings();
    refreshPreview();
    setLoading(true);
    fireAndForget(loadChannelInfo(QPointer<BasicSettingsPage>(this)), t::kServerBasics);
}

BasicSettingsPage::~BasicSettingsPage() = default;

bool BasicSettingsPage::showsSkeleton() const {
    return m_stack->currentWidget() == m_skeleton;
}

QWidget* BasicSettingsPage::buildContent() {
    // The layered area: the scrolling page, with the save bar floating over its bottom edge.
    m_layered = new QWidget(this);
    auto* layers = new QVBoxLayout(m_layered);
    layers->setContentsMargins(0, 0, 0, 0);
    const ScrollColumn scroll = makeScrollColumn(m_layered);
    layers->addWidget(scroll.area);
    QWidget* content = scroll.content;
    QVBoxLayout* page = scroll.column;
    page->setContentsMargins(kMargin, kMargin, kMargin, kMargin + kSaveBarRoom);

    auto* row = new QHBoxLayout;
    row->setSpacing(kColumnGap);
    row->addWidget(buildForm(content), 7);
    auto* previewColumn = new QWidget(content);
    auto* preview = new QVBoxLayout(previewColumn);
    preview->setContentsMargins(0, 0, 0, 0);
    preview->setSpacing(0);
    preview->addWidget(heading(t::kPreview, 18, previewColumn));
    preview->addSpacing(16);
    m_preview = new ChannelPreviewCard({}, std::nullopt, kPreviewHeight, {}, previewColumn);
    preview->addWidget(m_preview);
    preview->addStretch(1);
    row->addWidget(previewColumn, 3);
    page->addLayout(row);

    page->addSpacing(20);
    page->addWidget(buildIdSection(content));
    page->addSpacing(20);
    page->addWidget(buildDefaultsSection(content));
    page->addStretch(1);

    m_saveBar = new SaveBar(m_layered);
    m_saveBar->setHasChanges(false);
    connect(m_saveBar, &SaveBar::resetRequested, this, &BasicSettingsPage::resetForm);
    connect(m_saveBar, &SaveBar::saveRequested, this, &BasicSettingsPage::saveForm);
    return m_layered;
}

QWidget* BasicSettingsPage::buildForm(QWidget* parent) {
    auto* form = new QWidget(parent);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(heading(t::kServerBasics, 24, form));
    column->addSpacing(24);
    auto field = [&](const QString& label, QWidget* control, Qt::Alignment align = {}) {
        column->addWidget(heading(label, 16, form));
        column->addSpacing(8);
        column->addWidget(control, 0, align);
        column->addSpacing(20);
    };

    m_name = new AppTextField(form);
    m_name->setHintText(t::kServerNameHint);
    connect(m_name, &AppTextField::changed, this, [this](const QString& name) {
        m_current.name = name;
        handleModification();
    });
    field(t::kServerName, m_name);

    m_iconSpot = new PictureSpot(PictureSpot::Shape::Circle, QSize(kIconSize, kIconSize));
    m_iconCover = new PictureChangeCover(m_iconSpot, t::kChangeIcon, PictureChangeCover::Shape::Circle, form);
    connect(m_iconCover, &PictureChangeCover::clicked, this, &BasicSettingsPage::pickIcon);
    field(t::kServerIcon, m_iconCover, Qt::AlignLeft);

    m_backgroundSpot = new PictureSpot(PictureSpot::Shape::Rounded, QSize(kCoverWidth, kCoverHeight));
    m_backgroundCover =
        new PictureChangeCover(m_backgroundSpot, t::kChangeCover, PictureChangeCover::Shape::Rounded, form);
    connect(m_backgroundCover, &PictureChangeCover::clicked, this, &BasicSettingsPage::pickBackground);
    field(t::kServerCover, m_backgroundCover, Qt::AlignLeft);

    m_editor = new RichTextEditor(QString(), form);
    m_editor->setLabel(t::kIntroductionLabel);
    m_editor->setPlaceholder(t::kIntroductionPlaceholder);
    connect(m_editor, &RichTextEditor::changed, this, [this](const QString& value) {
        m_current.introduce = value;
        // Fed back, so that a later reset to the baseline is a new value for the editor.
        m_editor->setValue(value);
        handleModification();
    });
    field(t::kServerIntroduction, m_editor);

    auto* presets = new QWidget(form);
    auto* presetColumn = new QVBoxLayout(presets);
    presetColumn->setContentsMargins(0, 0, 0, 0);
    presetColumn->setSpacing(0);
    presetColumn->addWidget(text(t::kCardGradientHint, halfText, 14, presets));
    presetColumn->addSpacing(12);
    m_presetGrid = new QWidget(presets);
    auto* grid =
        new ResponsiveGridLayout(ResponsiveGridLayout::Mode::FixedColumns, kPresetsPerRow, m_presetGrid);
    grid->setHorizontalGap(kPresetGap);
    grid->setVerticalGap(kPresetGap);
    presetColumn->addWidget(m_presetGrid);
    column->addWidget(heading(t::kCardGradient, 16, form));
    column->addSpacing(8);
    column->addWidget(presets);
    column->addStretch(1);
    return form;
}

QWidget* BasicSettingsPage::buildIdSection(QWidget* parent) {
    auto* section = new QWidget(parent);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* top = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(heading(t::kChannelId, 16, section));
    titles->addWidget(text(t::kChannelIdSwitch, halfText, 14, section));
    top->addLayout(titles, 1);
    m_public = new AppSwitch(section);
    m_public->setObjectName(QStringLiteral("publicSwitch"));
    connect(m_public, &AppSwitch::changed, this, [this](bool on) {
        if (!m_info)
            return;
        m_info->isPublic = on;
        m_public->setChecked(on);
        fireAndForget(sendImmediate(Immediate::IsPublic, m_channelId, QString(), on), t::kChannelId);
    });
    top->addWidget(m_public, 0, Qt::AlignVCenter);
    column->addLayout(top);
    column->addSpacing(8);
    column->addWidget(text(t::kChannelIdNotice, halfText, 14, section));
    column->addSpacing(16);

    auto* box = new IdBox(section);
    auto* boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(12, 6, 6, 6);
    m_inviteId = new ThemedLabel(
        QString(), [] { return ThemeHelper::textColor(); }, 14, box);
    m_inviteId->setObjectName(QStringLiteral("inviteId"));
    m_inviteId->setFont(idFont());
    m_inviteId->setTextInteractionFlags(Qt::TextSelectableByMouse);
    boxRow->addWidget(m_inviteId, 1);
    m_copy = new FlatTextButton(t::kCopy, box);
    m_copy->setObjectName(QStringLiteral("copyButton"));
    m_copy->setColor(
        [this] { return m_copy->isEnabled() ? ThemeHelper::primaryColor() : ThemeHelper::disabledColor(); });
    m_copy->setOnPressed([this] { copyInviteId(); });
    boxRow->addWidget(m_copy);
    column->addWidget(box);
    return section;
}

QWidget* BasicSettingsPage::buildDefaultsSection(QWidget* parent) {
    auto* section = new QWidget(parent);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(heading(t::kChannelDefaults, 16, section));
    auto addRow = [&](const QString& title, const QString& hint, Immediate which,
                      QString ChannelInfo::*field) {
        auto* row = new QHBoxLayout;
        row->setSpacing(16);
        auto* labels = new QVBoxLayout;
        labels->setSpacing(4);
        labels->addWidget(text(title, halfText, 14, section));
        labels->addWidget(text(hint, halfText, 14, section));
        row->addLayout(labels, 3);
        auto* dropdown = new DropdownField(section);
        dropdown->setFixedHeight(DropdownField::kHeight);
        connect(dropdown, &DropdownField::changed, this,
                [this, dropdown, which, field](const QString& value) {
                    if (!m_info)
                        return;
                    if (field)
                        (*m_info).*field = value;
                    else
                        m_info->defaultNotice = value;
                    dropdown->setValue(value);
                    fireAndForget(sendImmediate(which, m_channelId, value, false), t::kChannelDefaults);
                });
        row->addWidget(dropdown, 2, Qt::AlignVCenter);
        column->addLayout(row);
        return dropdown;
    };
    m_defaultChannel = addRow(t::kDefaultTextChannel, t::kDefaultTextChannelHint, Immediate::DefaultChannel,
                              &ChannelInfo::defaultChannel);
    m_welcomeChannel = addRow(t::kWelcomeChannel, t::kWelcomeChannelHint, Immediate::WelcomeChannel,
                              &ChannelInfo::defaultWelcomeChannel);
    m_defaultNotice = addRow(t::kDefaultNotice, t::kDefaultNoticeHint, Immediate::DefaultNotice, nullptr);
    m_defaultNotice->setOptions({{t::kNoticeAll, kNoticeAll}, {t::kNoticeAt, kNoticeAt}});
    return section;
}

void BasicSettingsPage::setLoading(bool loading) {
    m_loading = loading;
    m_stack->setCurrentWidget(loading ? static_cast<QWidget*>(m_skeleton) : m_layered);
}

QCoro::Task<> BasicSettingsPage::loadChannelInfo(QPointer<BasicSettingsPage> self) {
    const QString channelId = self->m_channelId;
    ChannelApi channels(ApiService::instance());
    ChannelSonApi sons(ApiService::instance());
    // Both requests are on their way before either is awaited.
    QCoro::Task<ChannelInfo> infoRequest = channels.getChannelInfo(channelId);
    QCoro::Task<QList<ChannelSonListItem>> sonsRequest = sons.getChannelSonList(channelId);
    std::optional<ChannelInfo> info;
    QList<ChannelSonListItem> sonList;
    try {
        info = co_await std::move(infoRequest);
    } catch (const std::exception& e) {
        // The API client has shown its message; the page stays empty and unsaved.
        diag(QStringLiteral("服务器设置加载失败: ") + QString::fromUtf8(e.what()));
    }
    try {
        sonList = co_await std::move(sonsRequest);
    } catch (const std::exception& e) {
        diag(QStringLiteral("文字频道列表加载失败: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    self->m_sons = sonList;
    if (info) {
        self->m_info = std::move(info);
        self->m_baseline = BasicSettingsValues::of(*self->m_info);
        self->m_current = self->m_baseline;
        self->m_hasChanges = false;
        self->showValues();
        self->rebuildPresets();
    }
    self->showImmediateSettings();
    self->handleModification();
    self->setLoading(false);
}

void BasicSettingsPage::showValues() {
    m_name->setText(m_current.name);
    m_iconSpot->setSource(m_current.iconPreview.value_or(QString()));
    m_backgroundSpot->setSource(m_current.backgroundPreview.value_or(QString()));
    m_editor->setValue(m_current.introduce.value_or(QString()));
    for (qsizetype i = 0; i < m_presets.size() && m_info; ++i)
        m_presets[i]->setSelected(m_current.presetId == m_info->colorPresets[i].id);
}

void BasicSettingsPage::rebuildPresets() {
    qDeleteAll(m_presets);
    m_presets.clear();
    if (!m_info)
        return;
    for (qsizetype i = 0; i < m_info->colorPresets.size(); ++i) {
        const ColorPreset& preset = m_info->colorPresets[i];
        auto* item = new ColorPresetItem(
            preset.color, m_current.presetId == preset.id, [this, i] { choosePreset(int(i)); }, m_presetGrid);
        m_presetGrid->layout()->addWidget(item);
        m_presets.append(item);
    }
}

void BasicSettingsPage::showImmediateSettings() {
    const bool held = m_info.has_value();
    m_public->setChecked(held && m_info->isPublic);
    m_public->setEnabled(held);
    m_inviteId->setText(held ? m_info->inviteId.value_or(QString()) : QString());
    m_copy->setEnabled(held);
    DropdownOptions sons;
    for (const ChannelSonListItem& son : std::as_const(m_sons))
        sons.append({son.name, son.id});
    m_defaultChannel->setOptions(sons);
    m_welcomeChannel->setOptions(sons);
    m_defaultChannel->setValue(held ? std::optional<QString>(m_info->defaultChannel) : std::nullopt);
    m_welcomeChannel->setValue(held ? std::optional<QString>(m_info->defaultWelcomeChannel) : std::nullopt);
    m_defaultNotice->setValue(held ? std::optional<QString>(m_info->defaultNotice.value_or(kNoticeAll))
                                   : std::nullopt);
    for (DropdownField* field : {m_defaultChannel, m_welcomeChannel, m_defaultNotice})
        field->setEnabled(held);
}

void BasicSettingsPage::handleModification() {
    m_hasChanges = m_info && basicSettingsChanged(m_current, m_baseline);
    m_saveBar->setHasChanges(m_hasChanges);
    refreshPreview();
}

void BasicSettingsPage::refreshPreview() {
    ChannelPreviewCard::Content content;
    content.icon = m_current.iconPreview;
    content.name = m_current.name;
    content.background = m_current.backgroundPreview;
    if (m_info) {
        try {
            content.badges = m_info->badges();
        } catch (const std::exception& e) {
            diag(QStringLiteral("服务器徽章无法读取: ") + QString::fromUtf8(e.what()));
        }
        content.level = m_info->level;
    }
    content.introduction = m_current.introduce;
    content.backgroundColors = m_current.colors.value_or(QStringList());
    content.fontColor = m_current.fontColor.value_or(QString());
    m_preview->setContent(std::move(content));
}

void BasicSettingsPage::pickIcon() {
    pickPicture(true);
}

void BasicSettingsPage::pickBackground() {
    pickPicture(false);
}

void BasicSettingsPage::pickPicture(bool icon) {
    if (!m_info || !m_picker)
        return;
    ImagePickerOptions options;
    options.aspectRatio = icon ? 1.0 : 16.0 / 9.0;
    options.withCircleUi = icon;
    QPointer<BasicSettingsPage> self(this);
    ImagePickerDialog::ResultCallback onResult = [self, icon](const Json& result) {
        if (!self)
            return;
        const QString preview = lenientString(result, "previewPath");
        const QString path = lenientString(result, "savePath");
        if (icon) {
            self->m_current.iconPreview = preview;
            self->m_current.icon = path;
            self->m_iconSpot->setSource(preview);
        } else {
            self->m_current.backgroundPreview = preview;
            self->m_current.background = path;
            self->m_backgroundSpot->setSource(preview);
        }
        self->handleModification();
    };
    fireAndForget(m_picker(this, std::move(onResult), icon ? t::kPickIconTitle : t::kPickCoverTitle, options),
                  icon ? t::kPickIconTitle : t::kPickCoverTitle);
}

void BasicSettingsPage::choosePreset(int index) {
    if (!m_info || index < 0 || index >= m_info->colorPresets.size())
        return;
    const ColorPreset& preset = m_info->colorPresets[index];
    m_current.presetId = preset.id;
    m_current.colors = preset.color;
    m_current.fontColor = preset.fontColor;
    for (qsizetype i = 0; i < m_presets.size(); ++i)
        m_presets[i]->setSelected(i == index);
    handleModification();
}

void BasicSettingsPage::copyInviteId() {
    if (!m_info)
        return;
    QGuiApplication::clipboard()->setText(m_info->inviteId.value_or(QString()));
    ToastManager::showSuccess(t::kIdCopied);
}

void BasicSettingsPage::saveForm() {
    if (!m_info || m_saving)
        return;
    fireAndForget(runSave(QPointer<BasicSettingsPage>(this)), t::kServerBasics);
}

QCoro::Task<> BasicSettingsPage::runSave(QPointer<BasicSettingsPage> self) {
    // What is sent becomes the baseline: edits made while the request is on its way stay unsaved.
    const BasicSettingsValues sent = self->m_current;
    self->m_saving = true;
    self->m_saveBar->setSaving(true);
    bool saved = false;
    try {
        ChannelApi channels(ApiService::instance());
        co_await channels.updateChannelInfo(sent.background, sent.presetId, self->m_channelId, sent.icon,
                                            sent.introduce, sent.name);
        saved = true;
    } catch (const std::exception& e) {
        diag(QStringLiteral("服务器设置保存失败: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    self->m_saving = false;
    self->m_saveBar->setSaving(false);
    if (!saved) {
        ToastManager::showError(t::kServerSaveFailed);
        co_return;
    }
    self->m_baseline = sent;
    self->handleModification();
    ToastManager::showSuccess(t::kServerSaved);
}

void BasicSettingsPage::resetForm() {
    if (!m_info)
        return;
    m_current = m_baseline;
    showValues();
    handleModification();
}

} // namespace orvo
