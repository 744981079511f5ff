#include "dev_backend.h"
#include "dev_routes.h"

namespace orvo::dev {

namespace {

struct DocPage {
    int number;
    const char* title;
    const char* text;
};

// The pages the client opens: the hosted-server guide, the console's command help, and two more.
const DocPage kDocs[] = {
    {10, "云服开服教程", "购买云服务器后，在云服列表中点击服务器进入管理页面，启动服务器即可开始游戏。"},
    {146, "控制台常用命令", "在控制台输入命令并回车发送，常用命令可以在快捷命令中一键填入。"},
    {15, "SFTP 连接说明", "使用 SFTP 客户端，以面板中显示的地址、用户名和密码连接服务器文件。"},
    {162, "整合包上传说明", "将整合包打包为 zip 文件后上传，审核通过后其他玩家即可使用。"},
};

QByteArray docPage(int number) {
    QString title = QStringLiteral("文档 %1").arg(number);
    QString text = QStringLiteral("这一页还没有内容。");
    for (const DocPage& page : kDocs)
        if (page.number == number) {
            title = QString::fromUtf8(page.title);
            text = QString::fromUtf8(page.text);
        }
    return QStringLiteral(
               "<!doctype html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>%1</title></head>"
               "<body style=\"font-family:sans-serif;max-width:640px;margin:40px auto;line-height:1.6\">"
               "<h1>%1</h1><p>%2</p><p>这是开发后端提供的演示文档。</p></body></html>")
        .arg(title, text)
        .toUtf8();
}

} // namespace

void registerDocsRoutes(DevBackend& backend) {
    backend.control("GET", "/dev/docs/post/:n", [](const DevRequest& r) {
        bool isNumber = false;
        const int number = r.params.value(QStringLiteral("n")).toInt(&isNumber);
        if (!isNumber || number < 0)
            return raw(404, "text/plain; charset=utf-8", "no such page");
        return raw(200, "text/html; charset=utf-8", docPage(number));
    });
}

} // namespace orvo::dev
