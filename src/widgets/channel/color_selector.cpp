#include "widgets/channel/color_selector.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/channel/role_texts.h"
#include "widgets/divider_line.h"
#include "widgets/form/app_button.h"
#include "widgets/form/hsv_color_picker.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/popup/popup_overlay.h"
#include "widgets/popup/popup_overlay_controller.h"

#include <QConicalGradient>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <functional>

namespace orvo {

namespace {

constexpr int kBig = 60;
constexpr int kSmall = 30;
constexpr int kGap = 8;
constexpr int kPillWidth = 120;
constexpr int kPillHeight = 50;
constexpr int kAddIcon = 20;
constexpr int kPickerBox = 300;
constexpr int kPickerInset = 16;
constexpr qreal kBoxRadius = 8;
const QPoint kPopupOffset(190, 8);
const QPoint kStartPopupOffset(250, 8);
const QString kAddIconPath = QStringLiteral(":/icons/shell/add.svg");

QBrush rainbow(const QRectF& box) {
    QConicalGradient sweep(box.center(), 0);
    const QColor stops[] = {Qt::red, Qt::yellow, Qt::green, Qt::blue, QColor(0x80, 0x00, 0x80), Qt::red};
    for (int i = 0; i < 6; ++i)
        sweep.setColorAt(i / 5.0, stops[i]);
    return QBrush(sweep);
}

QBrush linear(const QPointF& from, const QPointF& to, const QColor& start, const QColor& end) {
    QLinearGradient g(from, to);
    g.setColorAt(0, start);
    g.setColorAt(1, end);
    return QBrush(g);
}

// A border of `width` drawn inside `box` around a shape of corner `radius` (half the height for a
// circle or a pill).
void paintOutlined(QPainter& p, const QRectF& box, const QBrush& fill, qreal width, const QColor& border) {
    const QRectF inner = box.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    const qreal radius = inner.height() / 2;
    p.setPen(QPen(border, width));
    p.setBrush(fill);
    p.drawRoundedRect(inner, radius, radius);
}

void paintOutline(QPainter& p, const QRectF& box, const QBrush& fill, bool selected) {
    if (selected)
        paintOutlined(p, box, fill, 2, ThemeHelper::primaryColor());
    else
        paintOutlined(p, box, fill, 1, ThemeHelper::dividerColor());
}

// A painted shape; with an action it is clicked, otherwise its clicks go to its parent (the popup
// it anchors).
class Swatch : public QWidget {
public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;
    Swatch(QSize size, Paint paint, std::function<void()> click = {})
        : m_paint(std::move(paint)), m_click(std::move(click)) {
        setFixedSize(size);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        m_paint(p, QRectF(rect()));
    }
    void mousePressEvent(QMouseEvent* e) override { e->setAccepted(bool(m_click)); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!m_click) {
            e->ignore();
            return;
        }
        if (rect().contains(e->position().toPoint()))
            m_click();
    }

private:
    Paint m_paint;
    std::function<void()> m_click;
};

// The white add mark of the custom swatches.
class AddMark {
public:
    void paint(QPainter& p, const QRectF& box) {
        const QRectF icon(box.center() - QPointF(kAddIcon / 2.0, kAddIcon / 2.0), QSizeF(kAddIcon, kAddIcon));
        m_icon.paint(p, icon, Qt::white);
    }

private:
    TintedIcon m_icon{QIcon(kAddIconPath)};
};

// The popup's box: the card colour, rounded, around the picker.
class PickerBox : public QWidget {
public:
    explicit PickerBox(HsvColorPicker* picker) {
        setFixedWidth(kPickerBox);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(kPickerInset, kPickerInset, kPickerInset, kPickerInset);
        layout->addWidget(picker);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::cardColor());
        p.drawRoundedRect(QRectF(rect()), kBoxRadius, kBoxRadius);
    }
};

QWidget* withTooltip(QWidget* child, const QString& message) {
    return new CustomTooltip(child, message, CustomTooltipOptions{true, QPoint(0, 8)});
}

QWidget* presetRows(const QList<QWidget*>& swatches) {
    auto* area = new QWidget;
    auto* rows = new QVBoxLayout(area);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(kGap);
    const qsizetype firstRow = (swatches.size() + 1) / 2;
    for (int r = 0; r < 2; ++r) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        for (qsizetype i = r == 0 ? 0 : firstRow; i < (r == 0 ? firstRow : swatches.size()); ++i) {
            row->addWidget(swatches[i]);
            row->addSpacing(kGap);
        }
        row->addStretch();
        rows->addLayout(row);
    }
    return area;
}

} // namespace

ColorSelector::ColorSelector(const QString& colorText, const QString& kind, QWidget* parent)
    : QWidget(parent), m_rules(colorText, kind, ThemeHelper::textColor()) {
    m_startController = new PopupOverlayController(this);
    m_endController = new PopupOverlayController(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* kinds = new QHBoxLayout;
    kinds->setContentsMargins(16, 16, 16, 16);
    kinds->setSpacing(kGap);
    const auto kindButton = [this](const QString& text, const QString& kind) {
        auto* button = new AppButton(text);
        button->setFontSize(14);
        button->setBorderRadius(4);
        button->setPadding(QMargins(16, 6, 16, 6));
        button->setOnPressed([this, kind] { report(m_rules.chooseKind(kind)); });
        return button;
    };
    m_singleButton = kindButton(role_texts::kSingle, ColorSelectorRules::kSingle);
    m_gradientButton = kindButton(role_texts::kGradient, ColorSelectorRules::kGradient);
    kinds->addWidget(m_singleButton);
    kinds->addWidget(m_gradientButton);
    kinds->addStretch();
    column->addLayout(kinds);
    column->addWidget(new DividerLine);

    m_singlePage = new QWidget;
    m_gradientPage = new QWidget;
    buildSingle(m_singlePage);
    buildGradient(m_gradientPage);
    column->addWidget(m_singlePage);
    column->addWidget(m_gradientPage);

    m_shield = new QWidget(this);
    m_shield->setCursor(Qt::ForbiddenCursor);
    m_shield->hide();

    followTheme(this, [this] { refresh(); });
    refresh();
}

ColorSelector::~ColorSelector() = default;

void ColorSelector::buildSingle(QWidget* page) {
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(0);

    m_defaultSwatch = new Swatch(
        QSize(kBig, kBig),
        [this](QPainter& p, const QRectF& box) {
            paintOutline(p, box, ThemeHelper::textColor(), m_rules.isDefaultSelected());
        },
        [this] { report(m_rules.chooseDefault()); });
    row->addWidget(withTooltip(m_defaultSwatch, role_texts::kDefaultColor));
    row->addSpacing(12);

    auto mark = std::make_shared<AddMark>();
    auto* custom = new Swatch(QSize(kBig, kBig), [this, mark](QPainter& p, const QRectF& box) {
        if (m_rules.customSwatchShowsRainbow()) {
            paintOutline(p, box, rainbow(box), false);
        } else {
            const std::optional<QColor> fill = m_rules.customSwatchFill();
            paintOutline(p, box, fill ? QBrush(*fill) : QBrush(Qt::NoBrush), true);
        }
        mark->paint(p, box);
    });
    m_customPopup = new PopupOverlay(withTooltip(custom, role_texts::kCustomColor),
                                     PopupOverlayOptions{PopupDirection::Bottom, kPopupOffset});
    m_customPopup->setPanelBuilder([this](std::function<void()>) {
        return buildPicker(m_rules.pickerColor, &ColorSelector::pickColor);
    });
    row->addWidget(m_customPopup);
    row->addSpacing(24);

    const QList<QColor>& presets = ColorSelectorRules::presetColors();
    for (int i = 0; i < presets.size(); ++i) {
        const QColor color = presets[i];
        m_presetColors << new Swatch(
            QSize(kSmall, kSmall),
            [this, i, color](QPainter& p, const QRectF& box) {
                paintOutline(p, box, color, m_rules.selectedPresetColor() == i);
            },
            [this, i] { report(m_rules.choosePresetColor(i)); });
    }
    row->addWidget(presetRows(m_presetColors), 1);
}

void ColorSelector::buildGradient(QWidget* page) {
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(0);

    auto* pill = new Swatch(QSize(kPillWidth, kPillHeight), [this](QPainter& p, const QRectF& box) {
        if (m_rules.isCurrentGradientSelected())
            paintOutline(p, box, linear(box.topLeft(), box.topRight(), m_rules.startColor, m_rules.endColor),
                         true);
        else
            paintOutline(p, box, rainbow(box), false);
    });
    auto* halves = new QHBoxLayout(pill);
    halves->setContentsMargins(0, 0, 0, 0);
    halves->setSpacing(0);
    const auto half = [](const QString& tooltip) {
        auto mark = std::make_shared<AddMark>();
        auto* swatch = new Swatch(QSize(kPillWidth / 2, kPillHeight),
                                  [mark](QPainter& p, const QRectF& box) { mark->paint(p, box); });
        return withTooltip(swatch, tooltip);
    };
    m_startPopup = new PopupOverlay(half(role_texts::kGradientStart),
                                    PopupOverlayOptions{PopupDirection::Bottom, kStartPopupOffset});
    m_startPopup->setPanelBuilder(
        [this](std::function<void()>) { return buildPicker(m_rules.startColor, &ColorSelector::pickStart); });
    m_endPopup = new PopupOverlay(half(role_texts::kGradientEnd),
                                  PopupOverlayOptions{PopupDirection::Bottom, kPopupOffset});
    m_endPopup->setController(m_endController);
    m_endPopup->setPanelBuilder(
        [this](std::function<void()>) { return buildPicker(m_rules.endColor, &ColorSelector::pickEnd); });
    halves->addWidget(m_startPopup);
    halves->addWidget(m_endPopup);
    row->addWidget(pill);
    row->addSpacing(24);

    const QList<ColorSelectorRules::GradientPreset>& presets = ColorSelectorRules::presetGradients();
    for (int i = 0; i < presets.size(); ++i) {
        const ColorSelectorRules::GradientPreset preset = presets[i];
        m_presetGradients << new Swatch(
            QSize(kSmall, kSmall),
            [this, i, preset](QPainter& p, const QRectF& box) {
                paintOutline(p, box, linear(box.topLeft(), box.bottomRight(), preset.start, preset.end),
                             m_rules.selectedPresetGradient() == i);
            },
            [this, i] { report(m_rules.choosePresetGradient(i)); });
    }
    row->addWidget(presetRows(m_presetGradients), 1);
}

QWidget* ColorSelector::buildPicker(const QColor& color, void (ColorSelector::*pick)(const QColor&)) {
    auto* picker = new HsvColorPicker(color);
    connect(picker, &HsvColorPicker::colorChanged, this, [this, pick](const QColor& c) { (this->*pick)(c); });
    return new PickerBox(picker);
}

void ColorSelector::pickColor(const QColor& color) {
    report(m_rules.pickColor(color));
}

void ColorSelector::pickStart(const QColor& color) {
    report(m_rules.pickGradientStart(color));
}

void ColorSelector::pickEnd(const QColor& color) {
    report(m_rules.pickGradientEnd(color));
}

void ColorSelector::report(const ColorSelectorRules::Choice& choice) {
    refresh();
    emit colorChosen(choice.colorText, choice.kind);
}

void ColorSelector::setInput(const QString& colorText, const QString& kind) {
    if (m_rules.setInput(colorText, kind, ThemeHelper::textColor()))
        refresh();
}

void ColorSelector::setInert(bool inert) {
    if (inert == m_inert)
        return;
    m_inert = inert;
    if (inert) {
        m_customPopup->controller()->hideOverlay();
        m_startController->hideOverlay();
        m_endController->hideOverlay();
        m_dim = new QGraphicsOpacityEffect(this);
        m_dim->setOpacity(0.5);
        setGraphicsEffect(m_dim);
        m_shield->setGeometry(rect());
        m_shield->raise();
        m_shield->show();
    } else {
        setGraphicsEffect(nullptr); // deletes the effect
        m_dim = nullptr;
        m_shield->hide();
    }
}

AppButton* ColorSelector::kindButton(const QString& kind) const {
    return kind == ColorSelectorRules::kGradient ? m_gradientButton : m_singleButton;
}

QList<QWidget*> ColorSelector::presetSwatches() const {
    return m_rules.showsGradient() ? m_presetGradients : m_presetColors;
}

void ColorSelector::refresh() {
    const auto mark = [](AppButton* button, bool shown) {
        if (shown) {
            button->setBackgroundColor(std::nullopt);
            button->setTextColor(QColor(Qt::white));
            button->setBorderColor(ThemeHelper::primaryColor());
        } else {
            button->setBackgroundColor(QColor(Qt::transparent));
            button->setTextColor(ThemeHelper::textColor());
            button->setBorderColor(ThemeHelper::dividerColor());
        }
    };
    mark(m_singleButton, m_rules.selectedType == ColorSelectorRules::kSingle);
    mark(m_gradientButton, m_rules.selectedType == ColorSelectorRules::kGradient);
    const bool gradient = m_rules.showsGradient();
    // The custom popup and the start popup share one controller; it serves the one on screen.
    if (gradient) {
        m_customPopup->setController(nullptr);
        m_startPopup->setController(m_startController);
    } else {
        m_startPopup->setController(nullptr);
        m_customPopup->setController(m_startController);
    }
    m_singlePage->setVisible(!gradient);
    m_gradientPage->setVisible(gradient);
    update();
    for (QWidget* child : findChildren<QWidget*>())
        child->update();
}

void ColorSelector::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kBoxRadius, kBoxRadius);
}

void ColorSelector::resizeEvent(QResizeEvent*) {
    m_shield->setGeometry(rect());
}

} // namespace orvo
