#include "form_demo.h"

#include "demo_icons.h"
#include "foundation/async.h"
#include "gallery_window.h"
#include "theme/theme_helper.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/form/number_input.h"
#include "widgets/form/save_bar.h"
#include "widgets/form/verify_code_input.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

using namespace std::chrono_literals;

namespace orvo::gallery {

namespace {

const DropdownOptions kGames = {
    {QStringLiteral("请选择游戏"), QString()},
    {QStringLiteral("我的世界"), QStringLiteral("mc")},
    {QStringLiteral("泰拉瑞亚"), QStringLiteral("terraria")},
    {QStringLiteral("饥荒联机版"), QStringLiteral("dst")},
    {QStringLiteral("幻兽帕鲁"), QStringLiteral("palworld")},
    {QStringLiteral("方舟：生存进化"), QStringLiteral("ark")},
};

void buildButtons(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("按钮 AppButton"));
    auto* plain = new AppButton(QStringLiteral("检查更新"));
    plain->setOnPressed([] { ToastManager::showInfo(QStringLiteral("按下了 检查更新")); });
    row->addWidget(plain);

    auto* busy = new AppButton(QStringLiteral("确认修改"));
    busy->setButtonSize(200, 48);
    QPointer<AppButton> busyRef(busy);
    busy->setOnPressed([busyRef] {
        busyRef->setLoading(true);
        QTimer::singleShot(1500, busyRef, [busyRef] { busyRef->setLoading(false); });
    });
    row->addWidget(busy);

    auto* joined = new AppButton(QStringLiteral("已加入"));
    joined->setOnPressed([] {});
    joined->setEnabled(false);
    row->addWidget(joined);

    auto* outlined = new AppButton(QStringLiteral("取消"));
    outlined->setButtonSize(80, 40);
    outlined->setBackgroundColor(QColor(Qt::transparent));
    outlined->setBorderColor(QColor(0x9E, 0x9E, 0x9E));
    outlined->setTextColor(QColor(0x9E, 0x9E, 0x9E));
    outlined->setOnPressed([] {});
    row->addWidget(outlined);

    auto* danger = new AppButton(QStringLiteral("立即注销"));
    danger->setButtonSize(120, 40);
    danger->setBackgroundColor(ThemeHelper::errorColor());
    danger->setIcon(demoIcon(DemoGlyph::Trash));
    danger->setOnPressed([] { ToastManager::showWarning(QStringLiteral("演示：不会真的注销")); });
    row->addWidget(danger);

    auto* spinner = new AppButton(QStringLiteral("保存"));
    spinner->setLoadingText(QString());
    spinner->setLoading(true);
    spinner->setButtonSize(80, 36);
    row->addWidget(spinner);

    auto* more = AppButton::loadMore(QStringLiteral("加载更多 (第 2 页)"), false, nullptr);
    QPointer<AppButton> moreRef(more);
    more->setOnPressed([moreRef] {
        moreRef->setLoading(true);
        QTimer::singleShot(1200, moreRef, [moreRef] {
            moreRef->setLoading(false);
            moreRef->setText(QStringLiteral("加载更多 (第 3 页)"));
        });
    });
    row->addWidget(more);
    row->addStretch();
}

void buildFields(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("输入框与下拉 AppTextField · DropdownField"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);

    auto* nickname = new AppTextField;
    nickname->setHintText(QStringLiteral("请输入昵称"));
    auto* echo = new QLabel(QStringLiteral("onChanged: —"));
    QObject::connect(nickname, &AppTextField::changed, echo,
                     [echo](const QString& text) { echo->setText(QStringLiteral("onChanged: ") + text); });
    grid->addWidget(nickname, 0, 0);
    grid->addWidget(echo, 1, 0);

    auto* locked = new AppTextField;
    locked->setText(QStringLiteral("13800000000（不可修改）"));
    locked->setEnabled(false);
    grid->addWidget(locked, 0, 1);

    auto* intro = new AppTextField;
    intro->setMaxLines(3);
    intro->setHintText(QStringLiteral("个人简介，可以换行"));
    grid->addWidget(intro, 0, 2, 2, 1);

    // The host owns the value: the field shows a new choice only when it is passed back.
    auto* game = new DropdownField;
    game->setOptions(kGames);
    game->setValue(QString());
    QObject::connect(game, &DropdownField::changed, game, [game](const QString& value) {
        game->setValue(value);
        ToastManager::showInfo(QStringLiteral("选择了: ") +
                               (value.isEmpty() ? QStringLiteral("(提示项)") : value));
    });
    grid->addWidget(game, 2, 0);

    auto* fixed = new DropdownField;
    fixed->setOptions(kGames);
    fixed->setValue(QStringLiteral("mc"));
    fixed->setEnabled(false);
    grid->addWidget(fixed, 2, 1);

    DropdownOptions many;
    for (int i = 1; i <= 30; ++i)
        many.append({QStringLiteral("第 %1 区").arg(i), QString::number(i)});
    auto* region = new DropdownField;
    region->setOptions(many);
    region->setValue(QStringLiteral("12"));
    QObject::connect(region, &DropdownField::changed, region,
                     [region](const QString& v) { region->setValue(v); });
    grid->addWidget(region, 2, 2);
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    row->addLayout(grid, 1);
}

QCoro::Task<bool> pretendToSend(QPointer<VerifyCodeInput> input) {
    co_await sleepFor(600ms);
    if (!input)
        co_return false;
    ToastManager::showSuccess(QStringLiteral("验证码已发送"));
    co_return true;
}

void buildNumbers(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("数量与验证码 NumberInput · VerifyCodeInput"));
    auto* months = new NumberInput(3);
    months->setUnit(QStringLiteral("个月"));
    auto* shown = new QLabel(QStringLiteral("value = 3"));
    QObject::connect(months, &NumberInput::changed, months, [months, shown](qint64 v) {
        months->setValue(v);
        shown->setText(QStringLiteral("value = %1").arg(v));
    });
    auto* left = new QVBoxLayout;
    left->addWidget(months);
    left->addWidget(shown);
    row->addLayout(left);
    row->addSpacing(24);

    auto* code = new VerifyCodeInput;
    code->setPrefixIcon(demoIcon(DemoGlyph::Lock));
    code->setOnSendCode([code] { return pretendToSend(QPointer<VerifyCodeInput>(code)); });
    QObject::connect(code, &VerifyCodeInput::submitted, code,
                     [](const QString& text) { ToastManager::showInfo(QStringLiteral("提交: ") + text); });
    row->addWidget(code, 1);

    auto* refused = new VerifyCodeInput;
    refused->setButtonText(QStringLiteral("获取验证码"));
    refused->setButtonWidth(110);
    refused->setPrefixIcon(demoIcon(DemoGlyph::Shield));
    refused->setOnSendCode([]() -> QCoro::Task<bool> {
        ToastManager::showError(QStringLiteral("发送失败: 请先绑定手机号"));
        co_return false;
    });
    row->addWidget(refused, 1);
}

// A settings page in miniature: current and baseline values; any difference shows the bar.
class MiniSettingsPage : public QWidget {
public:
    MiniSettingsPage() {
        setFixedHeight(190);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 12, 16, 12);
        layout->addWidget(
            new QLabel(QStringLiteral("修改昵称后，底部出现保存栏；重置恢复原值，保存后成为新的原值。")));
        m_field = new AppTextField;
        m_field->setText(m_baseline);
        layout->addWidget(m_field);
        layout->addStretch();
        m_bar = new SaveBar(this);
        connect(m_field, &AppTextField::changed, this, [this](const QString&) { refresh(); });
        connect(m_bar, &SaveBar::resetRequested, this, [this] {
            m_field->setText(m_baseline);
            refresh();
        });
        connect(m_bar, &SaveBar::saveRequested, this, [this] {
            m_bar->setSaving(true);
            QTimer::singleShot(900, this, [this] {
                m_baseline = m_field->text();
                m_bar->setSaving(false);
                refresh();
                ToastManager::showSuccess(QStringLiteral("保存成功"));
            });
        });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(ThemeHelper::backgroundColor());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }

private:
    void refresh() { m_bar->setHasChanges(m_field->text() != m_baseline); }

    QString m_baseline = QStringLiteral("欧沃玩家");
    AppTextField* m_field = nullptr;
    SaveBar* m_bar = nullptr;
};

void buildSaveBar(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("保存栏 SaveBar"));
    row->addWidget(new MiniSettingsPage, 1);
}

} // namespace

void addFormDemos(GalleryWindow& window) {
    buildButtons(window);
    buildFields(window);
    buildNumbers(window);
    buildSaveBar(window);
}

} // namespace orvo::gallery
