// Steps for the text formatting commands: the format of the selected text
// the editor reads (editor set) and the e-book view's reading font (a key of
// view set).
#include "testhost/editing.h"
#include "testhost/view.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Looks the editor up afresh on each call, so a step follows the document that is active now.
// dynamic_cast gives null both for a missing editor and for one that is not a TestEditor, so both
// end in the same error and callers never see null.
testhost::TestEditor* editor(Runner& r)
{
    auto* e = dynamic_cast<testhost::TestEditor*>(activeTestDocument(r)->editor);
    if (!e)
        throw StepError { QStringLiteral("the document has no editor") };
    return e;
}

// The table is a function-local static: it is built on the first call, so the registrars below can
// use it during static initialization, whatever order the namespace-scope objects are built in.
StateKeyTable& editorKeys()
{
    static StateKeyTable table;
    return table;
}

using K = StateKeyRegistrar;
// The bounds 0 and 255 are those of uint8_t, so a value within them passes the cast unchanged; 256
// would wrap to 0 and read as not set.
const K bold(editorKeys(), QStringLiteral("bold"), QString(), 0, 255,
    [](Runner& r, qint64 v) { editor(r)->textProperty.bold = uint8_t(v); });
const K italic(editorKeys(), QStringLiteral("italic"), QString(), 0, 255,
    [](Runner& r, qint64 v) { editor(r)->textProperty.italic = uint8_t(v); });
const K underline(editorKeys(), QStringLiteral("underline"), QString(), 0, 255,
    [](Runner& r, qint64 v) { editor(r)->textProperty.underline = uint8_t(v); });
const K strike(editorKeys(), QStringLiteral("strike"), QString(), 0, 255,
    [](Runner& r, qint64 v) { editor(r)->textProperty.strikethrough = uint8_t(v); });
const K script(editorKeys(), QStringLiteral("script"), QString(), 0, 2,
    [](Runner& r, qint64 v) { editor(r)->textProperty.script = int32_t(v); });
const K align(editorKeys(), QStringLiteral("align"), QString(), 0, 3,
    [](Runner& r, qint64 v) { editor(r)->textProperty.alignment = int32_t(v); });
// The sense is inverted: readfail=1 stores false in textPropertyReads, and readfail=0 makes the
// format readable again.
const K readFail(editorKeys(), QStringLiteral("readfail"), QString(), 0, 1,
    [](Runner& r, qint64 v) { editor(r)->textPropertyReads = v == 0; });
const K brush(editorKeys(), QStringLiteral("brush"), QString(), 0, 1,
    [](Runner& r, qint64 v) { editor(r)->formatBrush = v != 0; });

StepRegistrar editorSet(QStringLiteral("editor set"), QStringLiteral("editor set KEY=VALUE..."),
    QStringLiteral("the active document's content editor: the format of the selected text it "
                   "reads, bold= italic= underline= strike= (0..255, non-zero is set), script= "
                   "(0 normal, 1 superscript, 2 subscript), align= (0 left, 1 centre, 2 right, "
                   "3 justify); readfail=1: the format cannot be read; brush=0|1: the format "
                   "brush runs"),
    [](Runner& r, const QStringList& args) {
        if (args.isEmpty())
            throw StepError { QStringLiteral("KEY=VALUE needed") };
        // Called only for its throw: without a usable editor the step fails here, before a key is
        // applied.
        editor(r);
        applyStateKeys(r, editorKeys(), args);
        r.print(QStringLiteral("editor %1").arg(args.join(QLatin1Char(' '))));
    });

// Registered in viewKeys() and not in editorKeys(), so it is set through view set. The layout is
// looked up when the key is applied, not at registration.
const K fontSize(viewKeys(), QStringLiteral("fontsize"),
    QStringLiteral("the e-book view's reading font size in points"), 0, 1000,
    [](Runner& r, qint64 v) {
        auto* layout = dynamic_cast<testhost::TestViewLayout*>(activeTestView(r)->layout);
        if (!layout)
            throw StepError { QStringLiteral("the view has no layout") };
        layout->readingFontSize = float(v);
    });

} // namespace
} // namespace mhost
