// The scenario fuzzer's dictionary holds the steps, keys and scriptable host
// operations the host program lists in its help, and no other.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "tests/support/host_program.h"

namespace {

// What one source lists, sorted by kind. Both parsers below fill this same shape, so the help and
// the dictionary can be compared list by list. Keys keep their trailing "=", as in "perm=".
struct Listed {
    QStringList steps;
    QStringList documentKeys;
    QStringList viewKeys;
    // The host operations set host can script, as OBJECT.OPERATION.
    QStringList answers;
};

// A step's name is the leading lower-case words of its usage line.
Listed fromHelp(const QString& help)
{
    // The section is tracked in two variables: inSteps for the steps, and keys for the list that
    // the current key section fills. Both are set again at each heading, and under other headings
    // lines are ignored. Empty lines leave the section as it is.
    Listed listed;
    QStringList* keys = nullptr;
    bool inSteps = false;
    static const QRegularExpression keyLine(QStringLiteral("^  ([a-z0-9]+=)"));
    // Indentation tells the lines apart: exactly eight spaces for a host operation, two for a step
    // or key. The angle brackets are optional, so "<doc>.IsModified" is taken whole.
    static const QRegularExpression answerLine(QStringLiteral("^        (<?\\w+>?\\.\\w+) "));
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        if (!line.isEmpty() && !line.startsWith(QLatin1Char(' '))) {
            // A heading: its section runs to the next one.
            inSteps = line == QLatin1String("steps:");
            keys = line.startsWith(QLatin1String("keys of doc open")) ? &listed.documentKeys
                : line.startsWith(QLatin1String("keys of view set"))  ? &listed.viewKeys
                                                                      : nullptr;
        } else if (inSteps && answerLine.match(line).hasMatch()) {
            const QString pair = answerLine.match(line).captured(1);
            // An operation may be listed more than once in the help but is kept once.
            if (!listed.answers.contains(pair))
                listed.answers << pair;
        } else if (line.startsWith(QLatin1String("  ")) && !line.startsWith(QLatin1String("   "))) {
            if (inSteps) {
                QStringList name;
                // Stops at the first word that is not purely lower-case letters: a usage line "doc
                // open FILE" gives the name "doc open".
                for (const QString& word : line.mid(2).split(QLatin1Char(' '))) {
                    if (!QRegularExpression(QStringLiteral("^[a-z]+$")).match(word).hasMatch())
                        break;
                    name << word;
                }
                listed.steps << name.join(QLatin1Char(' '));
            } else if (keys) {
                const auto m = keyLine.match(line);
                if (m.hasMatch())
                    *keys << m.captured(1);
            }
        }
    }
    return listed;
}

Listed fromDictionary(const QString& text)
{
    Listed listed;
    // A line step_doc_open="doc open" gives the kind step and the value doc open; the rest of the
    // entry's name is not used. Comments, blank lines, other prefixes and values with a quote or
    // backslash do not match and are skipped.
    static const QRegularExpression entry(
        QStringLiteral("^(step|dockey|viewkey|answer)_[a-z0-9_]+=\"([^\"\\\\]*)\"$"));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const auto m = entry.match(line);
        if (!m.hasMatch())
            continue;
        const QString kind = m.captured(1);
        if (kind == QLatin1String("answer")) {
            listed.answers << m.captured(2);
            continue;
        }
        (kind == QLatin1String("step")            ? listed.steps
                : kind == QLatin1String("dockey") ? listed.documentKeys
                                                  : listed.viewKeys)
            << m.captured(2);
    }
    return listed;
}

TEST(ScenarioDictionary, HoldsEveryStepAndKeyTheHelpLists)
{
    int code = 0;
    const Listed help = fromHelp(runHostProgram({ QStringLiteral("--help") }, {}, &code));
    ASSERT_EQ(code, 0);
    // The path starts from this source file and goes up two directories, so the source tree must
    // still be where it was when the test was built.
    QFile file(QFileInfo(QStringLiteral(__FILE__)).absolutePath()
        + QStringLiteral("/../../fuzz/scenario.dict"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const Listed dictionary = fromDictionary(QString::fromUtf8(file.readAll()));

    // Guards the help parser. If the help's layout changed and a section were no longer
    // recognised, these stop the test at the cause instead of reporting good dictionary entries as
    // extra.
    ASSERT_GT(help.steps.size(), 40);
    ASSERT_TRUE(help.steps.contains(QStringLiteral("doc open")));
    ASSERT_TRUE(help.documentKeys.contains(QStringLiteral("perm=")));
    ASSERT_TRUE(help.viewKeys.contains(QStringLiteral("zoom=")));
    ASSERT_TRUE(help.answers.contains(QStringLiteral("<doc>.IsModified")));
    // What to add to or drop from the dictionary, as its lines.
    QStringList missing, extra;
    // Checks both directions by membership, so order and repeats do not matter. A missing item is
    // written as a complete line: "doc open" becomes step_doc_open="doc open". Lower-casing works
    // on a copy, so "<doc>.IsModified" becomes answer__doc_ismodified with its value unchanged.
    auto compare = [&](const QString& kind, const QStringList& want, const QStringList& have) {
        for (const QString& v : want) {
            if (!have.contains(v))
                missing << QStringLiteral("%1_%2=\"%3\"")
                               .arg(kind,
                                   v.toLower().replace(
                                       QRegularExpression(QStringLiteral("[^a-z0-9]+")),
                                       QStringLiteral("_")),
                                   v);
        }
        for (const QString& v : have) {
            if (!want.contains(v))
                extra << kind + QLatin1Char(' ') + v;
        }
    };
    // The kinds must be the prefixes fromDictionary accepts, or a line pasted from the failure
    // message would not be read back.
    compare(QStringLiteral("step"), help.steps, dictionary.steps);
    compare(QStringLiteral("dockey"), help.documentKeys, dictionary.documentKeys);
    compare(QStringLiteral("viewkey"), help.viewKeys, dictionary.viewKeys);
    compare(QStringLiteral("answer"), help.answers, dictionary.answers);
    EXPECT_TRUE(missing.isEmpty()) << "add to fuzz/scenario.dict:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(extra.isEmpty()) << "not in the help: "
                                 << extra.join(QStringLiteral(", ")).toStdString();
}

} // namespace
