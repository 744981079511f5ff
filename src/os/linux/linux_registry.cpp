#include "os/linux/linux_registry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace orvo {

namespace {

constexpr long errorInvalidParameter = 87;
constexpr long errorWriteFault = 29;

bool sameKey(const std::wstring& key, const wchar_t* known) {
    return QString::fromStdWString(key).compare(QString::fromWCharArray(known), Qt::CaseInsensitive) == 0;
}

bool isRunKey(RegistryHive hive, const std::wstring& key) {
    return hive == RegistryHive::CurrentUser && sameKey(key, registryRunKey);
}

bool isProfilesKey(RegistryHive hive, const std::wstring& key) {
    return hive == RegistryHive::LocalMachine && sameKey(key, registryNetworkProfilesKey);
}

// ---- Exec lines of desktop entries ----
// An argument with a reserved character is double-quoted; inside the quotes '"', '`', '$' and
// '\' take a backslash. A literal '%' is written "%%". The whole value then gets the string
// escapes of desktop entries ("\\", "\n", "\t", "\r", and "\s" for a leading space).

bool needsQuotes(const QString& arg) {
    static constexpr char16_t reserved[] = u" \t\n\"'\\><~|&;$*?#()`";
    if (arg.isEmpty())
        return true;
    for (const QChar c : arg)
        for (char16_t r : reserved)
            if (r != 0 && c.unicode() == r)
                return true;
    return false;
}

QString execArgument(const QString& arg, bool forceQuotes) {
    QString out;
    const bool quoted = forceQuotes || needsQuotes(arg);
    if (quoted)
        out += QLatin1Char('"');
    for (const QChar c : arg) {
        if (c == u'%') {
            out += QStringLiteral("%%");
            continue;
        }
        if (quoted && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    if (quoted)
        out += QLatin1Char('"');
    return out;
}

QString escapeValue(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u' ' && i == 0)
            out += QStringLiteral("\\s");
        else
            out += c;
    }
    return out;
}

QString unescapeValue(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        if (next == u's')
            out += QLatin1Char(' ');
        else if (next == u'n')
            out += QLatin1Char('\n');
        else if (next == u't')
            out += QLatin1Char('\t');
        else if (next == u'r')
            out += QLatin1Char('\r');
        else if (next == u'\\')
            out += QLatin1Char('\\');
        else
            out += QLatin1Char('\\') + QString(next);
    }
    return out;
}

std::optional<QStringList> splitExec(const QString& exec) {
    QStringList args;
    QString current;
    bool inArg = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (c == u'%' && i + 1 < exec.size() && exec[i + 1] == u'%') {
            current += QLatin1Char('%');
            inArg = true;
            ++i;
        } else if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\' && i + 1 < exec.size()) {
                current += exec[++i];
            } else {
                current += c;
            }
        } else if (c == u'"') {
            quoted = true;
            inArg = true;
        } else if (c == u' ' || c == u'\t') {
            if (inArg)
                args << current;
            current.clear();
            inArg = false;
        } else {
            current += c;
            inArg = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inArg)
        args << current;
    return args;
}

// A Run value is a command line: the quoted program followed by its arguments.
std::optional<QStringList> splitRunCommand(const QString& command) {
    QString program;
    QString rest;
    if (command.startsWith(QLatin1Char('"'))) {
        // The program ends at the last quote: the switches after it carry none, and a Linux
        // path may itself hold a quote.
        const qsizetype close = command.lastIndexOf(QLatin1Char('"'));
        if (close <= 0)
            return std::nullopt;
        program = command.mid(1, close - 1);
        rest = command.mid(close + 1);
    } else {
        const qsizetype space = command.indexOf(QLatin1Char(' '));
        program = space < 0 ? command : command.left(space);
        rest = space < 0 ? QString() : command.mid(space);
    }
    if (program.isEmpty())
        return std::nullopt;
    QStringList args{program};
    args << rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return args;
}

QString runCommand(const QStringList& args) {
    QString out = QLatin1Char('"') + args.front() + QLatin1Char('"');
    for (qsizetype i = 1; i < args.size(); ++i)
        out += QLatin1Char(' ') + args[i];
    return out;
}

} // namespace

LinuxRegistry::LinuxRegistry(QString configHome) : m_configHome(std::move(configHome)) {}

QString LinuxRegistry::autostartFolder() const {
    QString base = m_configHome;
    if (base.isEmpty())
        base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(base).filePath(QStringLiteral("autostart"));
}

QString LinuxRegistry::autostartFile(const std::wstring& valueName) const {
    const QByteArray hex = QString::fromStdWString(valueName).toUtf8().toHex();
    return QDir(autostartFolder())
        .filePath(QStringLiteral("orvo-") + QString::fromLatin1(hex) + QStringLiteral(".desktop"));
}

std::optional<std::wstring> LinuxRegistry::readString(RegistryHive hive, const std::wstring& key,
                                                      const std::wstring& value, std::size_t maxBytes) {
    if (!isRunKey(hive, key))
        return std::nullopt;
    QFile file(autostartFile(value));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1String("Exec=")))
            continue;
        const std::optional<QStringList> args = splitExec(unescapeValue(line.mid(5)));
        if (!args || args->isEmpty())
            return std::nullopt;
        const QString command = runCommand(*args);
        // UTF-16 with its terminating zero, as the value would be stored.
        if ((static_cast<std::size_t>(command.size()) + 1) * 2 > maxBytes)
            return std::nullopt;
        return command.toStdWString();
    }
    return std::nullopt;
}

RegistryStatus LinuxRegistry::writeString(RegistryHive hive, const std::wstring& key,
                                          const std::wstring& value, const std::wstring& data) {
    if (!isRunKey(hive, key))
        return {errorNotSupported};
    const std::optional<QStringList> args = splitRunCommand(QString::fromStdWString(data));
    if (!args)
        return {errorInvalidParameter};
    QStringList exec;
    for (qsizetype i = 0; i < args->size(); ++i)
        exec << execArgument(args->at(i), i == 0);

    const QString folder = autostartFolder();
    if (!QDir().mkpath(folder))
        return {errorAccessDenied};
    QSaveFile file(autostartFile(value));
    if (!file.open(QIODevice::WriteOnly))
        return {errorAccessDenied};
    const QString name = QString::fromStdWString(value);
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + escapeValue(name) +
                          QStringLiteral("\nExec=") + escapeValue(exec.join(QLatin1Char(' '))) +
                          QStringLiteral("\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
    file.write(entry.toUtf8());
    if (!file.commit())
        return {errorWriteFault};
    return {};
}

RegistryStatus LinuxRegistry::deleteValue(RegistryHive hive, const std::wstring& key,
                                          const std::wstring& value) {
    if (!isRunKey(hive, key))
        return {errorFileNotFound};
    QFile file(autostartFile(value));
    if (!file.exists())
        return {errorFileNotFound};
    return file.remove() ? RegistryStatus{} : RegistryStatus{errorAccessDenied};
}

RegistrySubkeys LinuxRegistry::listSubkeys(RegistryHive hive, const std::wstring& key, std::size_t maxCount) {
    Q_UNUSED(maxCount);
    RegistrySubkeys out;
    if (!isProfilesKey(hive, key) && !isRunKey(hive, key))
        out.openError = errorFileNotFound;
    return out;
}

RegistryInteger LinuxRegistry::readInteger(RegistryHive hive, const std::wstring& key,
                                           const std::wstring& value) {
    Q_UNUSED(hive);
    Q_UNUSED(key);
    Q_UNUSED(value);
    return {errorFileNotFound, std::nullopt};
}

bool LinuxRegistry::canRead(RegistryHive hive, const std::wstring& key) {
    return isProfilesKey(hive, key) || isRunKey(hive, key);
}

RegistryStatus LinuxRegistry::deleteTree(RegistryHive hive, const std::wstring& key) {
    Q_UNUSED(hive);
    Q_UNUSED(key);
    return {errorFileNotFound};
}

} // namespace orvo
