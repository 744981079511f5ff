#include "rich_kit_demos.h"

#include "api/file/file_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "gallery_window.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/image_picker_dialog.h"
#include "widgets/drag_list/custom_drag_and_drop_list_expansion.h"
#include "widgets/drag_list/drag_and_drop_lists.h"
#include "widgets/image_picker/image_file_picker.h"
#include "widgets/image_preview/image_preview.h"
#include "widgets/kit_drawing/line_icon.h"
#include "widgets/rich_text/rich_text_editor.h"
#include "widgets/rich_text/rich_text_viewer.h"
#include "widgets/table/common_table.h"
#include "widgets/table/data_table_widget.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

namespace orvo::gallery {

namespace {

const QString kSampleIntro = QStringLiteral(
    R"j([{"insert":"你好，我是 "},{"insert":"Orvo","attributes":{"bold":true}},{"insert":" 的老玩家，喜欢 "},)j"
    R"j({"insert":"联机","attributes":{"underline":true}},{"insert":"和"},{"insert":"建服","attributes":{"italic":true}},)j"
    R"j({"insert":"。\n常用命令 "},{"insert":"/join 4421","attributes":{"code":true}},{"insert":"\n"},)j"
    R"j({"insert":"一起开黑，不见不散"},{"insert":"\n","attributes":{"blockquote":true}}])j");

// A picture to look at: a gradient with a grid and a circle, saved once under the data folder.
QString samplePicture() {
    const QString path =
        QDir(AppContext::current().config().dataDir).filePath(QStringLiteral("gallery_sample.png"));
    if (QFile::exists(path))
        return path;
    QImage image(1600, 1000, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 1600, 1000);
    g.setColorAt(0, QColor(0x1e, 0x3c, 0x72));
    g.setColorAt(1, QColor(0xff, 0x91, 0x4d));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    for (int x = 0; x < 1600; x += 100)
        p.drawLine(x, 0, x, 1000);
    for (int y = 0; y < 1000; y += 100)
        p.drawLine(0, y, 1600, y);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(800, 500), 220, 220);
    p.setPen(QColor(0x1e, 0x3c, 0x72));
    QFont f;
    f.setPixelSize(120);
    f.setBold(true);
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Orvo"));
    p.end();
    image.save(path);
    return path;
}

// The gallery has no file dialog of its own: every pick answers with the sample picture.
class SamplePicker final : public ImageFilePicker {
public:
    QCoro::Task<QString> pickFile(QPointer<QWidget>, FilePickRequest) override { co_return samplePicture(); }
};

QList<TableRow> rebateRows(int from, int count) {
    QList<TableRow> rows;
    const char* const kinds[] = {"充值", "云服务器", "兑换码"};
    for (int i = from; i < from + count; ++i) {
        TableCell user = TableCell::plain(QStringLiteral("玩家%1").arg(i + 1), 3);
        user.secondaryText = QStringLiteral("player%1#%2").arg(i + 1).arg(1000 + i * 7);
        user.imageSource = QStringLiteral("assets/none.png"); // shows the round placeholder
        rows << TableRow{user, TableCell::plain(QStringLiteral("¥%1.00").arg(3 + i % 7), 1),
                         TableCell::plain(QStringLiteral("%1%").arg(5 + i % 3 * 5), 1),
                         TableCell::plain(QString::fromUtf8(kinds[i % 3]), 1),
                         TableCell::plain(QStringLiteral("2026-01-%1 12:%2:00")
                                              .arg(15 - i % 14, 2, 10, QChar(u'0'))
                                              .arg(i % 60, 2, 10, QChar(u'0')),
                                          2)};
    }
    return rows;
}

QList<TableRow> packageRows(int page) {
    QList<TableRow> rows;
    struct Verdict {
        const char* label;
        QColor color;
    };
    const Verdict verdicts[] = {{"已通过", QColor(0x43, 0xa0, 0x47)},
                                {"未通过", QColor(0xe5, 0x39, 0x35)},
                                {"未测试", QColor(0xfb, 0x8c, 0x00)}};
    for (int i = 0; i < 6; ++i) {
        const int n = (page - 1) * 6 + i + 1;
        TableCell intro = TableCell::plain(
            QStringLiteral("整合了常用模组与优化插件的第 %1 号服务端，开箱即用，适合新手快速开服").arg(n));
        intro.pixelSize = 12;
        intro.maxLines = 2;
        intro.maxWidth = 200;
        TableCell verdict = TableCell::plain(QString::fromUtf8(verdicts[n % 3].label));
        verdict.chipColor = verdicts[n % 3].color;
        TableCell remove;
        remove.icon = QIcon(LineIcons::pixmap(LineIcon::Close, 20, Qt::black, 2));
        remove.iconColor = ThemeHelper::errorColor();
        remove.tooltip = QStringLiteral("删除整合包");
        remove.onClick = [n] { ToastManager::showInfo(QStringLiteral("删除整合包 %1").arg(n)); };
        rows << TableRow{TableCell::plain(QStringLiteral("生存整合包 %1").arg(n)),
                         intro,
                         TableCell::plain(QStringLiteral("1.20.%1").arg(n % 5)),
                         TableCell::plain(n % 2 ? QStringLiteral("Paper") : QStringLiteral("Fabric")),
                         verdict,
                         TableCell::plain(QString::number(n * 13 % 97)),
                         TableCell::plain(QString::number(n % 5)),
                         TableCell::plain(QStringLiteral("2026-01-15 12:00:00")),
                         remove};
    }
    return rows;
}

QWidget* labelled(QWidget* widget, const QString& caption) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* label = new QLabel(caption);
    column->addWidget(label);
    column->addWidget(widget);
    return box;
}

void buildEditor(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("富文本编辑器 RichTextEditor"));
    auto* editor = new RichTextEditor(kSampleIntro);
    editor->setObjectName(QStringLiteral("demo-editor"));
    editor->setLabel(QStringLiteral("你可以进行自我介绍一下"));
    editor->setPlaceholder(QStringLiteral("在这里输入你的个人介绍..."));
    editor->setFixedWidth(460);
    auto* viewer = new RichTextViewer;
    viewer->setMaximumViewHeight(60);
    viewer->setDocumentText(kSampleIntro);
    viewer->setFixedWidth(300);
    auto* size = new QLabel;
    // As the settings page does: every reported text goes back as the new value.
    QObject::connect(editor, &RichTextEditor::changed, editor, [editor, viewer, size](const QString& value) {
        editor->setValue(value);
        viewer->setDocumentText(value);
        size->setText(QStringLiteral("%1 字节的 delta JSON").arg(value.toUtf8().size()));
    });
    auto* empty = new RichTextEditor(QStringLiteral("plain text is not a document"));
    empty->setPlaceholder(QStringLiteral("在这里输入服务器介绍..."));
    empty->setFixedWidth(300);
    row->addWidget(editor, 0, Qt::AlignTop);
    auto* side = new QVBoxLayout;
    side->addWidget(labelled(viewer, QStringLiteral("只读视图（最高 60）")));
    side->addWidget(size);
    side->addWidget(labelled(empty, QStringLiteral("非文档的值：空编辑器")));
    side->addStretch();
    row->addLayout(side);
    row->addStretch();
}

void buildCommonTable(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("表格 CommonTable"));
    auto* table = new CommonTable;
    table->setObjectName(QStringLiteral("demo-table"));
    table->setFixedWidth(760);
    table->setHeaders(
        {TableCell::heading(QStringLiteral("用户昵称"), 3), TableCell::heading(QStringLiteral("返利金额"), 1),
         TableCell::heading(QStringLiteral("返利比例"), 1), TableCell::heading(QStringLiteral("业务类型"), 1),
         TableCell::heading(QStringLiteral("返利时间"), 2)});
    table->setListHeight(310);
    table->setEmptyText(QStringLiteral("暂无数据"));
    auto rows = std::make_shared<int>(12);
    table->setRows(rebateRows(0, *rows));
    QPointer<CommonTable> guard(table);
    QObject::connect(table, &CommonTable::loadMore, table, [guard, rows] {
        if (!guard || guard->isLoadingMore() || *rows >= 42)
            return;
        guard->setLoadingMore(true);
        QTimer::singleShot(900, guard, [guard, rows] {
            *rows += 10;
            guard->setRows(rebateRows(0, *rows));
            guard->setLoadingMore(false);
        });
    });
    auto* empty = new CommonTable;
    empty->setFixedWidth(300);
    empty->setHeaders({TableCell::heading(QStringLiteral("用户昵称"), 3),
                       TableCell::heading(QStringLiteral("累计返利"), 2)});
    empty->setEmptyText(QStringLiteral("暂无数据"));
    row->addWidget(table, 0, Qt::AlignTop);
    row->addWidget(empty, 0, Qt::AlignTop);
    row->addStretch();
}

void buildDataTable(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("分页表格 DataTableWidget"));
    auto* table = new DataTableWidget;
    table->setObjectName(QStringLiteral("demo-pager"));
    table->setMinimumSize(1100, 470);
    table->setColumns({QStringLiteral("整合包名称"), QStringLiteral("整合包介绍"), QStringLiteral("游戏版本"),
                       QStringLiteral("服务器核心"), QStringLiteral("通过测试"), QStringLiteral("点赞数"),
                       QStringLiteral("踩数"), QStringLiteral("上传时间"), QStringLiteral("操作")});
    auto* empty = new QLabel(QStringLiteral("暂无整合包\n快去上传你的第一个整合包吧！"));
    empty->setAlignment(Qt::AlignCenter);
    table->setEmptyWidget(empty);
    table->setRows(packageRows(1));
    table->setPages(1, 5);
    QPointer<DataTableWidget> guard(table);
    QObject::connect(table, &DataTableWidget::pageChanged, table, [guard](int page) {
        guard->setPages(page, 5);
        guard->setLoading(true);
        QTimer::singleShot(500, guard, [guard, page] {
            guard->setRows(packageRows(page));
            guard->setLoading(false);
        });
    });
    row->addWidget(table);
}

void buildPreviewAndPicker(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("图片预览与选择 ImagePreview / ImagePickerDialog"));
    auto* preview = new QPushButton(QStringLiteral("打开图片预览"));
    QObject::connect(preview, &QPushButton::clicked, &window, [&window] {
        ImagePreview::showImage(&window, ImageSource::pickedFile(samplePicture()));
    });
    row->addWidget(preview);
    struct Use {
        const char* label;
        const char* title;
        ImagePickerOptions options;
    };
    const Use uses[] = {{"选择头像", "选择一张图片", {1.0, false, true}},
                        {"选择横幅", "选择横幅图片", {16.0 / 9, false, false}},
                        {"服务器图标（仅静态）", "选择服务器图标", {1.0, true, true}}};
    for (const Use& use : uses) {
        auto* button = new QPushButton(QString::fromUtf8(use.label));
        const QString title = QString::fromUtf8(use.title);
        const ImagePickerOptions options = use.options;
        QObject::connect(button, &QPushButton::clicked, &window, [&window, title, options] {
            fireAndForget(ImagePickerDialog::show(
                              &window,
                              [](const Json& result) {
                                  ToastManager::showSuccess(QStringLiteral("已选择: ") +
                                                            QString::fromStdString(result.dump()));
                              },
                              title, options),
                          QStringLiteral("gallery picker"));
        });
        row->addWidget(button);
    }
    row->addWidget(new QLabel(QStringLiteral("（画廊没有后端：上传会以“未登录”失败，裁剪与处理状态可看）")));
    row->addStretch();
}

QWidget* channelRow(const QString& name) {
    auto* label = new QLabel(QStringLiteral("# ") + name);
    label->setContentsMargins(28, 6, 8, 6);
    return label;
}

void buildGroups(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("分组拖放 DragAndDropLists"));
    auto* lists = new DragAndDropLists;
    lists->setObjectName(QStringLiteral("demo-groups"));
    lists->setFixedSize(300, 420);
    lists->setSectionSpacing(4);
    auto* log = new QLabel(QStringLiteral("拖动频道或分组；悬停在收起的分组上 400 ms 会展开它"));
    log->setWordWrap(true);
    log->setFixedWidth(360);
    struct Group {
        const char* name;
        QStringList channels;
        bool open;
    };
    const Group groups[] = {{"闲聊", {"大厅", "新人报到", "表情包"}, true},
                            {"游戏", {"我的世界", "饥荒联机", "泰拉瑞亚"}, false},
                            {"语音", {}, true},
                            {"公告", {"更新日志"}, false}};
    std::vector<std::shared_ptr<DragListSection>> sections;
    for (const Group& g : groups) {
        CustomDragAndDropListExpansion::Options o;
        const QString name = QString::fromUtf8(g.name);
        o.header = [name] { return new QLabel(QStringLiteral("▾ ") + name); };
        for (const QString& c : g.channels)
            o.items << DragListItem{c, [c] { return channelRow(c); }, true};
        o.emptyContent = [] {
            auto* l = new QLabel(QStringLiteral("该分组暂无频道"));
            l->setContentsMargins(28, 6, 8, 6);
            return l;
        };
        o.startExpanded = g.open;
        o.sectionColor = ThemeHelper::backgroundColor();
        o.sectionKey = name;
        o.sectionDraggable = true;
        o.showAdd = true;
        o.onAdd = [log, name] { log->setText(QStringLiteral("在“%1”里创建频道").arg(name)); };
        o.onContextMenu = [log, name](const DragListPointerDown& d) {
            log->setText(QStringLiteral("“%1”的右键菜单，位置 %2, %3")
                             .arg(name)
                             .arg(d.windowPos.x())
                             .arg(d.windowPos.y()));
        };
        o.onExpandedChanged = [log, name](bool open) {
            log->setText(
                QStringLiteral("“%1” %2").arg(name, open ? QStringLiteral("展开") : QStringLiteral("收起")));
        };
        sections.push_back(std::make_shared<CustomDragAndDropListExpansion>(std::move(o)));
    }
    lists->setSections(std::move(sections));
    QObject::connect(lists, &DragAndDropLists::itemReordered, log, [log](int oi, int os, int ni, int ns) {
        log->setText(QStringLiteral("频道 %1/%2 → %3/%4").arg(os).arg(oi).arg(ns).arg(ni));
    });
    QObject::connect(lists, &DragAndDropLists::sectionReordered, log, [log](int from, int to) {
        log->setText(QStringLiteral("分组 %1 → %2").arg(from).arg(to));
    });
    row->addWidget(lists);
    row->addWidget(log, 0, Qt::AlignTop);
    row->addStretch();
}

void scrollTo(GalleryWindow& window, const QString& objectName) {
    auto* scroll = window.findChild<QScrollArea*>();
    auto* target = window.findChild<QWidget*>(objectName);
    if (!scroll || !target)
        return;
    QTimer::singleShot(50, &window, [scroll, target] {
        scroll->verticalScrollBar()->setValue(target->mapTo(scroll->widget(), QPoint(0, 0)).y() - 80);
    });
}

} // namespace

void addRichKitSections(GalleryWindow& window) {
    AppContext& context = AppContext::current();
    if (!context.has<ImageFilePicker>())
        context.provide<ImageFilePicker>(std::make_unique<SamplePicker>());
    if (!context.has<FileApi>())
        context.provide<FileApi>(std::make_unique<FileApi>(context));
    buildEditor(window);
    buildCommonTable(window);
    buildDataTable(window);
    buildPreviewAndPicker(window);
    buildGroups(window);
}

bool runRichKitDemo(GalleryWindow& window, const QString& name) {
    if (name == u"editor")
        scrollTo(window, QStringLiteral("demo-editor"));
    else if (name == u"table")
        scrollTo(window, QStringLiteral("demo-table"));
    else if (name == u"pager")
        scrollTo(window, QStringLiteral("demo-pager"));
    else if (name == u"groups")
        scrollTo(window, QStringLiteral("demo-groups"));
    else if (name == u"preview")
        ImagePreview::showImage(&window, ImageSource::pickedFile(samplePicture()));
    else if (name == u"choice" || name == u"crop")
        fireAndForget(ImagePickerDialog::show(&window, {}, QStringLiteral("选择横幅图片"),
                                              {16.0 / 9, name == u"crop", false}),
                      QStringLiteral("gallery picker"));
    else
        return false;
    return true;
}

} // namespace orvo::gallery
