// The console buffer of a hosted server, its selection and its view; read from the buffer's
// cells, not from pixels.
#include "models/cloud_server/cloud_server.h"
#include "models/cloud_server/terminal_buffer.h"
#include "models/cloud_server/terminal_controller.h"
#include "support/fake_clipboard.h"
#include "support/test_context.h"
#include "widgets/cloud_server/terminal_service.h"
#include "widgets/cloud_server/terminal_view.h"
#include "widgets/cloud_server/texts.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;

namespace {

QString text(const TerminalBuffer& buffer, int index) {
    return buffer.line(index).text();
}

QString screenText(const TerminalBuffer& buffer, int row) {
    return text(buffer, buffer.scrollbackCount() + row);
}

CloudServer server() {
    return CloudServer::fromJson(Json{{"id", "s1"}});
}

} // namespace

TEST(TerminalBuffer, ScrollbackKeepsTheLastThousandLines) {
    CloudServer s = server();
    for (int i = 0; i < 1500; ++i)
        s.addConsoleMessage(QStringLiteral("line %1").arg(i));
    const TerminalBuffer& b = *s.terminal();
    EXPECT_EQ(b.rows(), 24);
    EXPECT_EQ(b.columns(), 80);
    EXPECT_EQ(b.scrollbackCount(), TerminalBuffer::kScrollbackLimit);
    // 1500 lines and the empty line the cursor waits on: 23 on screen, 1000 before them.
    EXPECT_EQ(text(b, 0), "line 477");
    EXPECT_EQ(screenText(b, 22), "line 1499");
    EXPECT_EQ(b.firstLineNumber(), 477);
    EXPECT_FALSE(b.cursorVisible());
}

TEST(TerminalBuffer, ClearingEmptiesEverythingAndTheNextLineStartsTopLeft) {
    CloudServer s = server();
    for (int i = 0; i < 40; ++i)
        s.addConsoleMessage(QStringLiteral("old %1").arg(i));
    TerminalService::clearTerminal(*s.terminal());
    const TerminalBuffer& b = *s.terminal();
    EXPECT_EQ(b.scrollbackCount(), 0);
    for (int row = 0; row < b.rows(); ++row)
        EXPECT_EQ(screenText(b, row), "") << row;
    s.addConsoleMessage("new");
    EXPECT_EQ(screenText(b, 0), "new");
    EXPECT_EQ(b.line(0).runs.at(0).text, "new");
}

TEST(TerminalBuffer, ColoursResetAndWideCells) {
    CloudServer s = server();
    s.addConsoleMessage("\x1b[1;33mwarn\x1b[0m plain \x1b[38;5;196mcube\x1b[38;2;1;2;3mtrue\x1b[0m");
    s.addConsoleMessage("next");
    s.addConsoleMessage("中文ab");
    const TerminalBuffer& b = *s.terminal();
    const TerminalLine first = b.line(0);
    ASSERT_GE(first.runs.size(), 4);
    EXPECT_EQ(first.runs[0].text, "warn");
    EXPECT_TRUE(first.runs[0].attributes.bold);
    EXPECT_EQ(first.runs[0].attributes.foreground, (TerminalColor{TerminalColor::Kind::Ansi, 3, 0}));
    EXPECT_EQ(first.runs[1].text, " plain ");
    EXPECT_EQ(first.runs[1].attributes, TerminalAttributes{});
    EXPECT_EQ(first.runs[2].attributes.foreground,
              (TerminalColor{TerminalColor::Kind::Rgb, 0, qRgb(255, 0, 0)}));
    EXPECT_EQ(first.runs[3].attributes.foreground,
              (TerminalColor{TerminalColor::Kind::Rgb, 0, qRgb(1, 2, 3)}));
    // The reset at the end of a line leaves the next one uncoloured.
    EXPECT_EQ(b.line(1).runs.size(), 1);
    EXPECT_EQ(b.line(1).runs[0].attributes, TerminalAttributes{});

    const TerminalLine wide = b.line(2);
    ASSERT_EQ(wide.runs.size(), 2);
    EXPECT_EQ(wide.runs[0].text, "中文");
    EXPECT_EQ(wide.runs[0].cellWidth, 2);
    EXPECT_EQ(wide.runs[0].columns(), 4);
    EXPECT_EQ(wide.runs[1].text, "ab");
    EXPECT_EQ(wide.columns(), 6);
    EXPECT_EQ(wide.text(2, 5), "文a");
}

TEST(TerminalBuffer, GrowingTakesLinesBackFromTheScrollback) {
    CloudServer s = server();
    for (int i = 0; i < 40; ++i)
        s.addConsoleMessage(QStringLiteral("\x1b[31m%1\x1b[0m 中").arg(i));
    TerminalBuffer& b = *s.terminal();
    const int before = b.scrollbackCount();
    const TerminalLine last = b.line(before - 1);
    b.resize(34, 80);
    EXPECT_EQ(b.scrollbackCount(), before - 10);
    // The line that came back keeps its colour and its wide cell.
    const TerminalLine back = b.line(b.scrollbackCount() + 9);
    EXPECT_EQ(back.text(), last.text());
    EXPECT_EQ(back.runs.at(0).attributes.foreground.kind, TerminalColor::Kind::Ansi);
    EXPECT_EQ(back.runs.last().cellWidth, 2);
    EXPECT_EQ(screenText(b, 32), "39 中");
}

TEST(TerminalBuffer, HostileOutputStaysInsideTheBuffer) {
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"clipboard write", "\x1b]52;c;aGVsbG8=\x07"},
        {"title and icon", "\x1b]0;owned\x07\x1b]2;owned\x1b\\"},
        {"hyperlink", "\x1b]8;;https://example.invalid\x1b\\link\x1b]8;;\x1b\\"},
        {"status and device queries", "\x1b[5n\x1b[6n\x1b[c\x1b[>c\x1b[?6n"},
        {"bell", "\a\a\a"},
        {"alternate screen", "\x1b[?1049h\x1b[?47h"},
        {"size changes", "\x1b[8;50;200t\x1b[?3h\x1b[4;1000;1000t"},
        {"invalid UTF-8", "\xff\xfe\xc3\x28\xe2\x82"},
        {"one 1 MiB line", QByteArray(1 << 20, 'x')},
    };
    TestContext ctx;
    auto& clipboard =
        static_cast<FakeClipboard&>(ctx->provide<ClipboardText>(std::make_unique<FakeClipboard>()));
    clipboard.content = "mine";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloudServer s = server();
        s.addConsoleMessage("before");
        s.terminal()->write(c.bytes);
        s.addConsoleMessage("after");
        const TerminalBuffer& b = *s.terminal();
        EXPECT_EQ(b.rows(), 24);
        EXPECT_EQ(b.columns(), 80);
        EXPECT_LE(b.scrollbackCount(), TerminalBuffer::kScrollbackLimit);
        EXPECT_EQ(clipboard.content, "mine");
        EXPECT_TRUE(ctx.toasts().all().empty());
        // Still the main screen: what was written before the sequence is there.
        EXPECT_EQ(text(b, 0).left(6), c.bytes.size() > 1000 ? "xxxxxx" : "before");
        EXPECT_TRUE(screenText(b, b.cursorRow() - 1).endsWith("after"));
    }
}

// The repeat sequence repeats the last character printed; before any it repeats a blank, and the
// output goes on (the emulator alone would loop for good).
TEST(TerminalBuffer, ARepeatBeforeAnyCharacterRepeatsABlank) {
    CloudServer s = server();
    s.initTerminal();
    s.terminal()->write("\x1b[b\x1b[5b");
    s.addConsoleMessage("after");
    s.addConsoleMessage("x\x1b[3b");
    const TerminalBuffer& b = *s.terminal();
    EXPECT_EQ(screenText(b, 0), "      after");
    EXPECT_EQ(screenText(b, 1), "xxxx");
}

// A control sequence of more parameters than the emulator holds acts on the first sixteen; the
// rest, even split over writes, never reach it (it would write past its own table).
TEST(TerminalBuffer, ASequenceOfTooManyParametersActsOnTheFirstSixteen) {
    CloudServer s = server();
    s.addConsoleMessage("\x1b[" + QString(";").repeated(40) + "31mred" + "\x1b[0m");
    s.initTerminal();
    s.terminal()->write("\x1b[1" + QByteArray(";1").repeated(20));
    s.terminal()->write(QByteArray(";1").repeated(20) + "mbold\r\n");
    s.addConsoleMessage("\x1b[38;2;1;2;3;48;2;4;5;6;1;4;9;3;0;31mplain");
    const TerminalBuffer& b = *s.terminal();
    EXPECT_EQ(screenText(b, 0), "red");
    EXPECT_EQ(b.line(b.scrollbackCount()).runs.at(0).attributes.foreground.kind, TerminalColor::Kind::Default)
        << "the 41st parameter was dropped";
    EXPECT_EQ(screenText(b, 1), "bold");
    EXPECT_TRUE(b.line(b.scrollbackCount() + 1).runs.at(0).attributes.bold);
    const TerminalAttributes sixteen = b.line(b.scrollbackCount() + 2).runs.at(0).attributes;
    EXPECT_EQ(screenText(b, 2), "plain");
    EXPECT_EQ(sixteen.foreground, (TerminalColor{TerminalColor::Kind::Ansi, 1, 0})) << "all sixteen act";
    EXPECT_FALSE(sixteen.bold);
}

TEST(TerminalBuffer, SelectionAcrossScrollbackAndScreen) {
    CloudServer s = server();
    for (int i = 0; i < 30; ++i)
        s.addConsoleMessage(QStringLiteral("row %1 中文").arg(i, 2, 10, QLatin1Char('0')));
    const TerminalBuffer& b = *s.terminal();
    TerminalController& c = *s.terminalController();
    ASSERT_EQ(b.scrollbackCount(), 7);
    const qint64 first = b.firstLineNumber();
    // From the fifth column of the last scrollback line to the ninth of the second screen row.
    c.startSelection({first + 6, 4});
    c.extendSelection({first + 8, 9});
    EXPECT_EQ(c.selectedText(b), "06 中文\nrow 07 中文\nrow 08 中");
    c.clearSelection();
    EXPECT_FALSE(c.hasSelection());
    EXPECT_EQ(c.selectedText(b), "");
    // Backwards works the same.
    c.startSelection({first + 1, 3});
    c.extendSelection({first + 0, 4});
    EXPECT_EQ(c.selectedText(b), "00 中文\nrow");
}

class TerminalViewTest : public ::testing::Test {
protected:
    TerminalViewTest() {
        clipboard =
            &static_cast<FakeClipboard&>(ctx->provide<ClipboardText>(std::make_unique<FakeClipboard>()));
        s.initTerminal();
        host.resize(1000, 800);
        host.show();
    }

    TerminalView* makeView(QSize size) {
        auto* view = new TerminalView(s.terminal(), s.terminalController(), &host);
        view->resize(size);
        view->show();
        return view;
    }

    TestContext ctx;
    FakeClipboard* clipboard = nullptr;
    CloudServer s = server();
    QWidget host;
};

TEST_F(TerminalViewTest, SizesTheEmulatorAndFollowsOutputUnlessScrolledUp) {
    // A view without a size yet leaves the screen, and the lines on it, as they are.
    s.addConsoleMessage("a line wider than a tiny view");
    makeView(QSize(4, 4));
    EXPECT_EQ(s.terminal()->columns(), TerminalBuffer::kDefaultColumns);
    EXPECT_EQ(screenText(*s.terminal(), 0), "a line wider than a tiny view");
    TerminalService::clearTerminal(*s.terminal());

    TerminalView* view = makeView(QSize(800, 400));
    const QSize cell = view->cellSize();
    TerminalBuffer& b = *s.terminal();
    EXPECT_EQ(b.rows(), (400 - 2 * TerminalView::kVerticalMargin) / cell.height());
    EXPECT_GT(b.columns(), 700 / cell.width() - 2);
    for (int i = 0; i < 100; ++i)
        s.addConsoleMessage(QStringLiteral("l%1").arg(i));
    EXPECT_EQ(view->topLine(), b.scrollbackCount());
    auto* bar = view->findChild<QScrollBar*>();
    ASSERT_TRUE(bar);
    bar->setValue(10);
    EXPECT_FALSE(view->followsOutput());
    const QString shown = text(b, view->topLine());
    s.addConsoleMessage("more");
    EXPECT_EQ(text(b, view->topLine()), shown);
    bar->setValue(bar->maximum());
    s.addConsoleMessage("again");
    EXPECT_EQ(view->topLine(), b.scrollbackCount());

    // Two views of one buffer show the same lines; the last one sized it.
    TerminalView* second = makeView(QSize(800, 400));
    EXPECT_EQ(second->topLine(), view->topLine());
    // Growing the view takes lines back from the scrollback.
    const int before = b.scrollbackCount();
    second->resize(800, 400 + 5 * cell.height());
    EXPECT_EQ(b.scrollbackCount(), before - 5);
    EXPECT_EQ(second->topLine(), b.scrollbackCount());
    EXPECT_EQ(view->topLine(), second->topLine());
}

TEST_F(TerminalViewTest, RightClickCopiesTheSelectionOnce) {
    TerminalView* view = makeView(QSize(800, 400));
    s.addConsoleMessage("hello world");
    const QSize cell = view->cellSize();
    const int y = TerminalView::kVerticalMargin + cell.height() / 2;
    QTest::mouseClick(view, Qt::RightButton, {}, QPoint(5, y));
    EXPECT_TRUE(ctx.toasts().all().empty());
    EXPECT_EQ(clipboard->content, "");

    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(0, y));
    QMouseEvent move(QEvent::MouseMove, QPointF(5 * view->cellSize().width() + 1, y),
                     view->mapToGlobal(QPointF(0, y)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(5 * cell.width() + 1, y));
    QTest::mouseClick(view, Qt::RightButton, {}, QPoint(5, y));
    EXPECT_EQ(clipboard->content, "hello");
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{cloud_server_widget_texts::kCopied});
    EXPECT_FALSE(s.terminalController()->hasSelection());
}

TEST_F(TerminalViewTest, OutlivesItsBuffer) {
    CloudServer other = server();
    other.initTerminal();
    auto* view = new TerminalView(other.terminal(), other.terminalController(), &host);
    view->resize(400, 300);
    view->show();
    other = server(); // a refresh replaces the record and its buffer
    view->resize(500, 300);
    view->repaint();
    QTest::mouseClick(view, Qt::RightButton);
    EXPECT_TRUE(ctx.toasts().all().empty());
}
