// Steps for the file picker and real files to pick: set picker, scratch.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "testhost/ui.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

const QString kScratchPrefix = QStringLiteral("<scratch>/");
constexpr qint64 kScratchWrittenSize = 1 << 20;
constexpr qint64 kScratchMaxSize = qint64(1) << 32;

// The run's scratch folder, made on first use and removed with the run.
std::unique_ptr<QTemporaryDir>& scratchFolder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

QString scratchPath(Runner& r, const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..")
        || name == QLatin1String("."))
        throw StepError { QStringLiteral("NAME must be a plain file name, not '%1'").arg(name) };
    auto& folder = scratchFolder();
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        r.cleanups.push_back([] { scratchFolder().reset(); });
        if (folder->isValid())
            r.rewrites.append({ folder->path(), QStringLiteral("<scratch>") });
    }
    if (!folder->isValid())
        throw StepError { QStringLiteral("no scratch folder") };
    return QDir(folder->path()).filePath(name);
}

} // namespace

QString resolveScratch(Runner& r, const QString& text)
{
    return text.startsWith(kScratchPrefix) ? scratchPath(r, text.mid(kScratchPrefix.size())) : text;
}

namespace {

// One answer of the pickers: cancel (a null text), empty (an empty one), or
// paths joined by "|", each <scratch>/NAME resolved.
QString pickerAnswer(Runner& r, const QString& word)
{
    if (word == QLatin1String("cancel"))
        return QString();
    if (word == QLatin1String("empty"))
        return QStringLiteral("");
    if (word == QLatin1String("\"\""))
        throw StepError { QStringLiteral("write empty for an empty answer") };
    QStringList paths = word.split(QLatin1Char('|'));
    for (QString& path : paths)
        path = resolveScratch(r, path);
    return paths.join(QLatin1Char('|'));
}

StepRegistrar setPicker(QStringLiteral("set picker"),
    QStringLiteral("set picker PATH[|PATH...]|empty|cancel [ANSWER...] [index=N]"),
    QStringLiteral("what the host's file pickers and file dialogs answer from now on: PATH "
                   "(<scratch>/NAME for a file made with scratch), several paths joined by "
                   "\"|\" (the multi-file pickers and the file dialogs hand them back so), "
                   "empty (the user confirmed without a file: an empty text, and a file "
                   "dialog answers OK with no names) or cancel; with several answers, the "
                   "file dialogs answer them in turn and then the last; index: the "
                   "\"FilterIndex\" of a dialog's result"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 9);
        QString index;
        QStringList answers = args;
        if (answers.last().startsWith(QLatin1String("index="))) {
            const qint64 n = Runner::number(answers.takeLast().mid(6));
            if (n < 0 || n > INT32_MAX)
                throw StepError { QStringLiteral("index out of range") };
            index = QString::number(n);
        }
        if (answers.isEmpty())
            throw StepError { QStringLiteral("expected PATH or cancel") };
        for (QString& answer : answers) {
            if (answer.startsWith(QLatin1String("index=")))
                throw StepError { QStringLiteral("index= goes last") };
            answer = pickerAnswer(r, answer);
        }
        const QString path = answers.takeLast();
        r.host().uiService()->fileDialogQueue = answers;
        r.host().app()->pickerPath = path;
        r.host().app()->pickerFilterIndex = index.isEmpty() ? QStringLiteral("1") : index;
        testhost::TestUiService* ui = r.host().uiService();
        ui->fileDialogAnswer = path.isNull() ? 0 : 1;
        ui->fileDialogNames = path;
        ui->fileDialogResult.remove(QStringLiteral("FilterIndex"));
        if (!index.isEmpty())
            ui->fileDialogResult.insert(QStringLiteral("FilterIndex"), index);
        const QStringList shown
            = index.isEmpty() ? args : QStringList(args.mid(0, args.size() - 1));
        r.print(path.isNull() && shown.size() == 1
                ? QStringLiteral("picker cancels")
                : QStringLiteral("picker answers %1").arg(shown.join(QStringLiteral(" then "))));
    });

StepRegistrar scratch(QStringLiteral("scratch"),
    QStringLiteral("scratch NAME SIZE | NAME link=TARGET"),
    QStringLiteral("a file of SIZE bytes (up to 4 GiB; sparse above 1 MiB) in the run's scratch "
                   "folder, or a symbolic link to TARGET (a scratch name)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 2, 2);
        const QString path = scratchPath(r, args[0]);
        QFile::remove(path);
        if (args[1].startsWith(QLatin1String("link="))) {
            const QString target = scratchPath(r, args[1].mid(5));
            if (!QFile::link(target, path))
                throw StepError { QStringLiteral("cannot make the link") };
            r.print(QStringLiteral("scratch %1 links to %2").arg(args[0], args[1].mid(5)));
            return;
        }
        const qint64 size = Runner::number(args[1]);
        if (size < 0 || size > kScratchMaxSize)
            throw StepError { QStringLiteral("SIZE must be 0 to %1").arg(kScratchMaxSize) };
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            throw StepError { QStringLiteral("cannot write the file") };
        // Beyond a mebibyte the file is sparse: the size limits of insertions
        // lie at 20 MiB and 2 GiB.
        if (size <= kScratchWrittenSize)
            file.write(QByteArray(int(size), 'x'));
        else if (!file.resize(size))
            throw StepError { QStringLiteral("cannot size the file") };
        r.print(QStringLiteral("scratch %1 %2 bytes").arg(args[0]).arg(size));
    });

} // namespace
} // namespace mhost
