// State that several host operations share: doc set, view set, select text,
// select rects, annot; the key tables of doc open, doc set and view set.
#include <QLocale>
#include <cmath>

#include "testhost/annotmanager.h"
#include "testhost/content_edit.h"
#include "testhost/editing.h"
#include "testhost/view_services.h"
#include "tools/morane-host/scenario.h"

namespace mhost {

// The table is a local static because registrars in other source files fill it while the program's
// statics are being set up. Their order across files is not fixed, and this way the table exists
// as soon as the first of them asks for it.
StateKeyTable& documentKeys()
{
    static StateKeyTable table;
    return table;
}

// Built on first use for the same reason as documentKeys(). The two tables are separate, so a name
// may stand for one thing on a document and another on a view.
StateKeyTable& viewKeys()
{
    static StateKeyTable table;
    return table;
}

// Registers a whole-number key, whose range includes both ends. Just one of the three setters of a
// StateKey is filled, and applyStateKeys() tells the kind of key by which one it is. A name
// registered again replaces the earlier entry.
StateKeyRegistrar::StateKeyRegistrar(StateKeyTable& table, const QString& name, const QString& help,
    qint64 min, qint64 max, std::function<void(Runner&, qint64)> apply)
{
    table[name] = StateKey { help, min, max, std::move(apply), {}, {} };
}

// Registers a key that takes a decimal. The limits are still whole numbers and are converted to
// double for the comparison.
DecimalKeyRegistrar::DecimalKeyRegistrar(StateKeyTable& table, const QString& name,
    const QString& help, qint64 min, qint64 max, std::function<void(Runner&, double)> apply)
{
    table[name] = StateKey { help, min, max, {}, {}, std::move(apply) };
}

// Registers a key that takes any text, the empty one included. The zero limits are placeholders
// that are not looked at for this kind.
StateKeyRegistrar::StateKeyRegistrar(StateKeyTable& table, const QString& name, const QString& help,
    std::function<void(Runner&, const QString&)> applyText)
{
    table[name] = StateKey { help, 0, 0, {}, std::move(applyText), {} };
}

// Works in two passes: it reads and checks all arguments, then calls the setters. A wrong third
// argument therefore leaves the first two without effect. With apply false the checks run and
// nothing is changed.
void applyStateKeys(Runner& r, const StateKeyTable& table, const QStringList& args, bool apply)
{
    // One checked argument waiting for the second pass. The key points into the table, which must
    // not change during the call; of the three values, the one that fits the key's kind is used.
    struct Setting {
        const StateKey* key;
        qint64 value;
        QString text;
        double decimal;
    };
    QVector<Setting> settings;
    QStringList seen;
    for (const QString& arg : args) {
        // The first "=" ends the name, so a text value may contain more of them. Requiring a
        // position above 0 turns away both "perm" without a value and "=1" without a name.
        const int eq = arg.indexOf(QLatin1Char('='));
        const QString key = arg.left(eq);
        const auto it = eq > 0 ? table.find(key) : table.end();
        if (it == table.end())
            throw StepError { QStringLiteral("unknown option '%1'").arg(arg) };
        // A repeated key is an error, so "perm=1 perm=2" is refused instead of letting the last
        // one win.
        if (seen.contains(key))
            throw StepError { QStringLiteral("option '%1' given twice").arg(key) };
        seen << key;
        // Text keys leave the loop here, before the number parsing below could refuse their value.
        if (it->second.applyText) {
            settings.append({ &it->second, 0, arg.mid(eq + 1), 0 });
            continue;
        }
        const QString valueText = arg.mid(eq + 1);
        // Builds the error without throwing it, so the decimal and the whole-number branch share
        // one message.
        const auto outOfRange = [&] {
            return StepError { QStringLiteral("%1 must be %2 to %3")
                                   .arg(key)
                                   .arg(it->second.min)
                                   .arg(it->second.max) };
        };
        if (it->second.applyDecimal) {
            bool ok = false;
            // The C locale makes "." the decimal point on any machine. The finite test is needed
            // for "nan", which compares false with both limits and would pass the range check.
            const double decimal = QLocale::c().toDouble(valueText, &ok);
            if (!ok || !std::isfinite(decimal))
                throw StepError { QStringLiteral("not a decimal number: '%1'").arg(valueText) };
            // With the limits 1 and 100000 of zoom, 100.004 passes and 0.5 is refused.
            if (decimal < double(it->second.min) || decimal > double(it->second.max))
                throw outOfRange();
            settings.append({ &it->second, 0, QString(), decimal });
            continue;
        }
        const qint64 value = Runner::number(valueText);
        if (value < it->second.min || value > it->second.max)
            throw outOfRange();
        settings.append({ &it->second, value, QString(), 0 });
    }
    if (!apply)
        return;
    // The setters run in the order of the arguments, so a later one sees what an earlier one
    // changed. If a setter throws, for instance because the view has no layout, the ones before it
    // have already taken effect.
    for (const auto& s : settings) {
        if (s.key->applyText)
            s.key->applyText(r, s.text);
        else if (s.key->applyDecimal)
            s.key->applyDecimal(r, s.decimal);
        else
            s.key->apply(r, s.value);
    }
}

// Builds the help text from the same entries that check the values, so the printed limits match
// the enforced ones. The zoom key starts with "  zoom=1..100000 (a decimal)"; text keys show no
// range.
QString describeStateKeys(const StateKeyTable& table)
{
    QString text;
    for (const auto& [name, key] : table)
        text += key.applyText
            ? QStringLiteral("  %1=TEXT\n      %2\n").arg(name, key.help)
            : QStringLiteral("  %1=%2..%3%4\n      %5\n")
                  .arg(name)
                  .arg(key.min)
                  .arg(key.max)
                  .arg(key.applyDecimal ? QStringLiteral(" (a decimal)") : QString())
                  .arg(key.help);
    return text;
}

// Never returns null. The cast gives null both when no document is active and when the active one
// is of another type, and either case ends in the exception.
testhost::TestDocument* activeTestDocument(Runner& r)
{
    auto* document = dynamic_cast<testhost::TestDocument*>(r.host().app()->activeDocument);
    if (!document)
        throw StepError { QStringLiteral("no active document: open one first") };
    return document;
}

// Never returns null, like activeTestDocument(). The view can be missing while a document is
// active, since "view set active=0" clears the view alone.
testhost::TestView* activeTestView(Runner& r)
{
    auto* view = dynamic_cast<testhost::TestView*>(r.host().app()->activeView);
    if (!view)
        throw StepError { QStringLiteral("no active view: open a document first") };
    return view;
}

namespace {

// The limits of keys whose setters narrow the value to int or int32_t. A value within them
// survives that conversion unchanged.
constexpr qint64 kInt32Min = INT32_MIN;
constexpr qint64 kInt32Max = INT32_MAX;

testhost::TestDocument* doc(Runner& r) { return activeTestDocument(r); }

// The annotation manager a document had before annotmgr=0 took it away.
QHash<testhost::TestDocument*, IZPdfAnnotationManager*>& putAside()
{
    static QHash<testhost::TestDocument*, IZPdfAnnotationManager*> managers;
    return managers;
}

// Returns the manager or throws; it does not create one. After "doc set annotmgr=0" the annot step
// therefore fails until the manager is back.
testhost::TestAnnotationManager* manager(Runner& r)
{
    auto* m = dynamic_cast<testhost::TestAnnotationManager*>(doc(r)->annotationManager);
    if (!m)
        throw StepError { QStringLiteral("the document has no annotation manager") };
    return m;
}

// Unlike manager(), this makes the missing object. The host adopts the new selection and the
// document just points to it; later calls find the same one.
testhost::TestTextSelection* textSelection(Runner& r)
{
    testhost::TestDocument* d = doc(r);
    auto* selection = dynamic_cast<testhost::TestTextSelection*>(d->textSelection);
    if (!selection) {
        selection = r.host().adopt(new testhost::TestTextSelection);
        d->textSelection = selection;
    }
    return selection;
}

using K = StateKeyRegistrar;
// The upper limit is above the int32 range, so that all 32 bits can be set: 4294967295 turns every
// one on.
const K perm(documentKeys(), QStringLiteral("perm"), QStringLiteral("permission bits"), 0,
    0xFFFFFFFFll, [](Runner& r, qint64 v) { doc(r)->permissions = uint32_t(v); });
const K security(documentKeys(), QStringLiteral("security"),
    QStringLiteral("security type, 2 = permission password"), kInt32Min, kInt32Max,
    [](Runner& r, qint64 v) { doc(r)->securityType = int(v); });
const K readOnly(documentKeys(), QStringLiteral("readonly"), QStringLiteral("read-only"), 0, 1,
    [](Runner& r, qint64 v) {
        // Two fields describe the same state and have to move together: readonly=1 sets canModify
        // to 0, and readonly=0 sets it back to 1.
        doc(r)->readOnly = int(v);
        doc(r)->canModify = v ? 0 : 1;
    });
const K xfa(documentKeys(), QStringLiteral("xfa"), QStringLiteral("an XFA form"), 0, 1,
    [](Runner& r, qint64 v) { doc(r)->xfa = int(v); });
const K modified(documentKeys(), QStringLiteral("modified"),
    QStringLiteral("unsaved changes (a save clears them)"), 0, 1, [](Runner& r, qint64 v) {
        // Both fields are written, so that code reading either one gets the same answer.
        doc(r)->contentChanged = int(v);
        doc(r)->modified = v != 0;
    });
const K type(documentKeys(), QStringLiteral("type"), QStringLiteral("0 PDF, 1 and 2 e-books"),
    kInt32Min, kInt32Max, [](Runner& r, qint64 v) { doc(r)->documentType = int(v); });
const K editKind(documentKeys(), QStringLiteral("editkind"),
    QStringLiteral("edit kind: 3 typewriter, 4 text insertion, 7 mixed content"), kInt32Min,
    kInt32Max, [](Runner& r, qint64 v) { doc(r)->editKind = int(v); });
const K textEditing(documentKeys(), QStringLiteral("textediting"),
    QStringLiteral("text is being edited"), 0, 1,
    [](Runner& r, qint64 v) { doc(r)->textEditing = v != 0; });
const K editorChanges(documentKeys(), QStringLiteral("editorchanges"),
    QStringLiteral("the content editor is open with unsaved changes"), 0, 1,
    [](Runner& r, qint64 v) {
        // One value drives both fields, so editorchanges=0 also marks the editor as closed and not
        // merely as unchanged.
        doc(r)->contentEditorOpen = v != 0;
        doc(r)->unsavedEditorChanges = v != 0;
    });
// The content editor a document had before editor=0 took it away.
QHash<testhost::TestDocument*, IZPdfEditor*>& editorsPutAside()
{
    static QHash<testhost::TestDocument*, IZPdfEditor*> editors;
    return editors;
}
const K editor(documentKeys(), QStringLiteral("editor"), QStringLiteral("it has a content editor"),
    0, 1, [](Runner& r, qint64 v) {
        testhost::TestDocument* d = doc(r);
        // Acts only when the state really changes. A second editor=0 finds no editor and leaves
        // the one put aside untouched, instead of replacing it with null.
        if (!v && d->editor) {
            editorsPutAside().insert(d, d->editor);
            d->editor = nullptr;
        } else if (v && !d->editor) {
            // take() removes the stored editor and returns null when there is none. A document
            // gets its own editor back with its state, and a new one only if it never had any.
            d->editor = editorsPutAside().take(d);
            if (!d->editor)
                d->editor = r.host().adopt(new testhost::TestEditor);
        }
    });
const K restricted(documentKeys(), QStringLiteral("restricted"),
    QStringLiteral("its permission bits are enforced"), 0, 1,
    [](Runner& r, qint64 v) { doc(r)->permissionRestricted = int(v); });
const K guard(documentKeys(), QStringLiteral("guard"),
    QStringLiteral("its operation guard restricts"), 0, 1, [](Runner& r, qint64 v) {
        // The guard belongs to the document and is not created here. Without a TestOperationGuard
        // the key changes nothing and reports no error.
        if (auto* g = dynamic_cast<testhost::TestOperationGuard*>(doc(r)->operationGuard))
            g->restricted = int(v);
    });
const K lock(documentKeys(), QStringLiteral("lock"), QStringLiteral("locked for edits"), 0, 1,
    [](Runner& r, qint64 v) {
        // Follows the rule of the guard key: without a TestEditLock nothing happens.
        if (auto* l = dynamic_cast<testhost::TestEditLock*>(doc(r)->editLock))
            l->locked = int(v);
    });
const K hidden(documentKeys(), QStringLiteral("hidden"), QStringLiteral("annotations hidden"), 0, 1,
    [](Runner& r, qint64 v) { doc(r)->annotationsHidden = v != 0; });
const K superNote(documentKeys(), QStringLiteral("supernote"), QStringLiteral("super-note mode"), 0,
    1, [](Runner& r, qint64 v) { doc(r)->superNoteMode = v != 0; });
const K scanned(documentKeys(), QStringLiteral("scanned"), QStringLiteral("a scan"), 0, 1,
    [](Runner& r, qint64 v) { doc(r)->scanned = v != 0; });
// The key is called state although the constant is named busy. It takes any int32 value, not just
// the 2 from the help text.
const K busy(documentKeys(), QStringLiteral("state"), QStringLiteral("document state, 2 = busy"),
    kInt32Min, kInt32Max, [](Runner& r, qint64 v) { doc(r)->documentState = int(v); });
const K annotationManager(documentKeys(), QStringLiteral("annotmgr"),
    QStringLiteral("it has an annotation manager"), 0, 1, [](Runner& r, qint64 v) {
        testhost::TestDocument* d = doc(r);
        // Swaps the manager in the same way as the editor key. Because the same object returns,
        // annotations added before annotmgr=0 are there again after annotmgr=1.
        if (!v && d->annotationManager) {
            putAside().insert(d, d->annotationManager);
            d->annotationManager = nullptr;
        } else if (v && !d->annotationManager) {
            d->annotationManager = putAside().take(d);
            if (!d->annotationManager)
                d->annotationManager = r.host().adopt(new testhost::TestAnnotationManager);
        }
    });

const K layout(viewKeys(), QStringLiteral("layout"), QStringLiteral("page layout, 4 = thumbnails"),
    kInt32Min, kInt32Max, [](Runner& r, qint64 v) {
        // A view without a layout is an error here, so the step cannot report a layout that was
        // never set.
        auto* l = dynamic_cast<testhost::TestViewLayout*>(activeTestView(r)->layout);
        if (!l)
            throw StepError { QStringLiteral("the view has no layout") };
        l->pageLayout = int(v);
    });
const K pane7(viewKeys(), QStringLiteral("pane7"), QStringLiteral("the thumbnail pane is shown"), 0,
    1, [](Runner& r, qint64 v) {
        QVector<int>& shown = activeTestView(r)->shownPanes;
        // The pane is removed before it is added, so the list holds 7 at most once even after
        // pane7=1 is given twice. The select thumbs step uses the same number to find the pane.
        shown.removeAll(7);
        if (v)
            shown.append(7);
    });
const DecimalKeyRegistrar zoom(viewKeys(), QStringLiteral("zoom"),
    QStringLiteral("zoom in percent, with decimals (100.004, 33.3)"), 1, 100000,
    [](Runner& r, double v) {
        // The view stores a factor and not a percentage: 33.3 becomes 0.333, and 100 becomes 1.0.
        if (auto* l = dynamic_cast<testhost::TestViewLayout*>(activeTestView(r)->layout))
            l->zoom = v / 100.0;
    });
// Returns the layout of the active view for the fit, continuous and cover keys, and throws when
// there is none, so their setters need no test of their own.
testhost::TestViewLayout* testLayout(Runner& r)
{
    auto* l = dynamic_cast<testhost::TestViewLayout*>(activeTestView(r)->layout);
    if (!l)
        throw StepError { QStringLiteral("the view has no layout") };
    return l;
}
const K fit(viewKeys(), QStringLiteral("fit"),
    QStringLiteral("fit mode: 1 actual size, 2 width, 3 page, 4 visible"), kInt32Min, kInt32Max,
    [](Runner& r, qint64 v) { testLayout(r)->fitMode = int(v); });
const K continuous(viewKeys(), QStringLiteral("continuous"), QStringLiteral("continuous flow"), 0,
    1, [](Runner& r, qint64 v) { testLayout(r)->continuousRead = v != 0; });
const K cover(viewKeys(), QStringLiteral("cover"), QStringLiteral("a separate cover page"), 0, 1,
    [](Runner& r, qint64 v) { testLayout(r)->separateCover = v != 0; });
const K reading(viewKeys(), QStringLiteral("reading"), QStringLiteral("reading mode"), 0, 1,
    [](Runner& r, qint64 v) { activeTestView(r)->readingMode = int(v); });
const K target(viewKeys(), QStringLiteral("target"),
    QStringLiteral("the page a page command applies to, -1 none"), -1, kInt32Max,
    [](Runner& r, qint64 v) { activeTestView(r)->targetPage = int32_t(v); });
const K page(viewKeys(), QStringLiteral("page"), QStringLiteral("current page"), 0, kInt32Max,
    [](Runner& r, qint64 v) { activeTestView(r)->currentPage = int(v); });
const K slides(viewKeys(), QStringLiteral("slides"), QStringLiteral("slides are playing"), 0, 1,
    [](Runner& r, qint64 v) { activeTestView(r)->playingSlides = v != 0; });
// This setter writes the application's active view itself. The view set step, which swaps that
// pointer while it runs, has to treat the key as a special case.
const K active(viewKeys(), QStringLiteral("active"),
    QStringLiteral("0: no active view, the document stays active"), 0, 1, [](Runner& r, qint64 v) {
        testhost::TestDocument* d = doc(r);
        r.host().app()->activeView = v ? d->view : nullptr;
    });

StepRegistrar docSet(QStringLiteral("doc set"), QStringLiteral("doc set KEY=VALUE..."),
    QStringLiteral("the active document's state: the keys of doc open but pages (listed below)"),
    [](Runner& r, const QStringList& args) {
        if (args.isEmpty())
            throw StepError { QStringLiteral("KEY=VALUE needed") };
        // Called for its exception: a missing document is reported before any complaint about a
        // key.
        doc(r);
        applyStateKeys(r, documentKeys(), args);
        r.print(QStringLiteral("document %1").arg(args.join(QLatin1Char(' '))));
    });

StepRegistrar viewSet(QStringLiteral("view set"), QStringLiteral("view set KEY=VALUE..."),
    QStringLiteral("the active document's view (keys listed below)"),
    [](Runner& r, const QStringList& args) {
        if (args.isEmpty())
            throw StepError { QStringLiteral("KEY=VALUE needed") };
        doc(r);
        // Tests the type as well as the presence of the view, because the setters reach it through
        // activeTestView(), which accepts a TestView only.
        if (!dynamic_cast<testhost::TestView*>(doc(r)->view))
            throw StepError { QStringLiteral("the document has no view") };
        // The view's keys work on the document's view, also while it is not active.
        testhost::TestApplication* app = r.host().app();
        // The document's view is made active for the duration of the setters, as they work on the
        // active view. The former pointer, which may be null, is remembered so that it can be put
        // back.
        IZPdfView* wasActive = app->activeView;
        app->activeView = doc(r)->view;
        // Without the catch, a bad key or a failing setter would leave the document's view active.
        // The exception is thrown again, so the step still fails.
        try {
            applyStateKeys(r, viewKeys(), args);
        } catch (...) {
            app->activeView = wasActive;
            throw;
        }
        // The former view is put back unless the arguments set active themselves. Restoring it
        // then would undo what the step was asked to do.
        if (!args.contains(QStringLiteral("active=0"))
            && !args.contains(QStringLiteral("active=1")))
            app->activeView = wasActive;
        r.print(QStringLiteral("view %1").arg(args.join(QLatin1Char(' '))));
    });

// "1,4,2" as a list, "2-5" as a range; no argument: the reset selection.
PdfPageSelection pageSelectionOf(const QStringList& args)
{
    PdfPageSelection selection;
    if (args.isEmpty())
        return selection;
    Runner::needArgs(args, 1, 1);
    const QString text = args.first();
    // The search starts at the second character, so a leading minus is not taken for a range.
    // "2-5" has its dash at 1, while "-3" goes on to the list branch and is refused there as a
    // negative page.
    const int dash = text.indexOf(QLatin1Char('-'), 1);
    // Checks the range on the 64-bit number before narrowing it. A page too large for int32_t is
    // thus an error and does not wrap around to another page.
    auto pageNumber = [](const QString& t) {
        const qint64 page = Runner::number(t);
        if (page < 0 || page > kInt32Max)
            throw StepError { QStringLiteral("page '%1' out of range").arg(t) };
        return int32_t(page);
    };
    if (dash > 0) {
        selection.first = pageNumber(text.left(dash));
        selection.last = pageNumber(text.mid(dash + 1));
        // A range of one page such as "3-3" is allowed; "5-2" is refused.
        if (selection.last < selection.first)
            throw StepError { QStringLiteral("the range ends before it starts") };
        return selection;
    }
    // Text without a dash is a list, so a single "4" is a list of one page. Order and repeats are
    // kept: "1,4,2" stays 1, 4, 2.
    selection.isList = true;
    for (const QString& part : text.split(QLatin1Char(',')))
        selection.pages.push_back(pageNumber(part));
    return selection;
}

// Prints the two forms differently, so the output shows how the selection is stored: "2-5" reads
// "range 2..5" and "1,4,2" reads "pages 1,4,2".
QString describePages(const PdfPageSelection& s)
{
    if (!s.isList)
        return QStringLiteral("range %1..%2").arg(s.first).arg(s.last);
    QStringList pages;
    for (int32_t p : s.pages)
        pages << QString::number(p);
    return QStringLiteral("pages %1").arg(pages.join(QLatin1Char(',')));
}

StepRegistrar selectPages(QStringLiteral("select pages"),
    QStringLiteral("select pages [LIST|FIRST-LAST]"),
    QStringLiteral("the active document's page selection (1,4,2 or 2-5; none: the reset one)"),
    [](Runner& r, const QStringList& args) {
        // The argument is parsed before the document is looked up, so a malformed list is reported
        // as such even when no document is open. The selection object must exist already; it is
        // not created here.
        const PdfPageSelection selection = pageSelectionOf(args);
        auto* pages = dynamic_cast<testhost::TestPageSelection*>(doc(r)->pageSelection);
        if (!pages)
            throw StepError { QStringLiteral("the document has no page selection") };
        pages->selection = selection;
        r.print(QStringLiteral("selected %1").arg(describePages(selection)));
    });

StepRegistrar selectThumbs(QStringLiteral("select thumbs"),
    QStringLiteral("select thumbs [LIST|FIRST-LAST]"),
    QStringLiteral("the thumbnail pane's selection (1,4,2 or 2-5; none: the reset one)"),
    [](Runner& r, const QStringList& args) {
        const PdfPageSelection selection = pageSelectionOf(args);
        testhost::TestView* view = activeTestView(r);
        auto* panes = dynamic_cast<testhost::TestViewPanes*>(view->panes);
        // value(7) gives null when the view has no such pane, and the cast passes the null on.
        // Missing panes, a missing entry and a pane of another type all end in the same error.
        auto* thumbnails
            = panes ? dynamic_cast<testhost::TestThumbnailPane*>(panes->panes.value(7)) : nullptr;
        if (!thumbnails)
            throw StepError { QStringLiteral("the view has no thumbnail pane") };
        thumbnails->selected = selection;
        r.print(QStringLiteral("thumbnails %1").arg(describePages(selection)));
    });

// "PAGE,X,Y,W,H" arguments as rectangles; "none" alone gives none.
PdfTextSegments segmentsOf(const QStringList& args)
{
    // An empty argument list is an error, so that clearing a selection has to be written out as
    // "none".
    if (args.isEmpty())
        throw StepError { QStringLiteral("PAGE,X,Y,W,H or none needed") };
    PdfTextSegments segments;
    // The word counts only when it stands alone. Next to rectangles it is read as one of them and
    // fails the test for five parts.
    if (args == QStringList { QStringLiteral("none") })
        return segments;
    for (const QString& arg : args) {
        const QStringList parts = arg.split(QLatin1Char(','));
        if (parts.size() != 5)
            throw StepError { QStringLiteral("'%1' is not PAGE,X,Y,W,H").arg(arg) };
        PdfTextSegment s;
        const qint64 page = Runner::number(parts[0]);
        if (page < 0 || page > kInt32Max)
            throw StepError { QStringLiteral("page out of range") };
        s.page = int32_t(page);
        // The array pairs the parts after the page with their fields in order: "0,10,20,30,40"
        // gives page 0, x 10, y 20, width 30 and height 40. Only the page has a range check.
        float* fields[] = { &s.x, &s.y, &s.width, &s.height };
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            *fields[i] = parts[i + 1].toFloat(&ok);
            if (!ok)
                throw StepError { QStringLiteral("'%1' is not a number").arg(parts[i + 1]) };
        }
        segments.append(s);
    }
    return segments;
}

StepRegistrar selectText(QStringLiteral("select text"),
    QStringLiteral("select text PAGE,X,Y,W,H ... | none"),
    QStringLiteral("the active document's selected text, one piece per argument; none: empty"),
    [](Runner& r, const QStringList& args) {
        // Parsing comes first, so a wrong argument throws before textSelection() can add a
        // selection object to the document.
        const PdfTextSegments segments = segmentsOf(args);
        textSelection(r)->segments = segments;
        r.print(QStringLiteral("selected text: %1 piece(s)").arg(segments.size()));
    });

// ---- image tool selection
StepRegistrar selectRects(QStringLiteral("select rects"),
    QStringLiteral("select rects PAGE,X,Y,W,H ... | none"),
    QStringLiteral("the page objects the active view's image tool has selected, one rectangle "
                   "per argument; the tool is active while it has some; none: no selection. "
                   "The view gets an image tool if it has none"),
    [](Runner& r, const QStringList& args) {
        const PdfTextSegments rects = segmentsOf(args);
        auto* view = dynamic_cast<testhost::TestView*>(r.host().app()->activeView);
        if (!view)
            throw StepError { QStringLiteral("no active view: open a document first") };
        auto* tool = dynamic_cast<testhost::TestImageTool*>(view->imageTool);
        // The host adopts the new tool and the view merely points to it. A later select rects
        // finds this tool and changes it instead of making another.
        if (!tool) {
            tool = r.host().adopt(new testhost::TestImageTool);
            view->imageTool = tool;
        }
        tool->selectionRects = rects;
        // The active flag is derived from the rectangles, so the two cannot disagree after this
        // step: "none" leaves an empty selection and an inactive tool.
        tool->active = !rects.isEmpty();
        r.print(QStringLiteral("selected objects: %1 rectangle(s)").arg(rects.size()));
    });

StepRegistrar annot(QStringLiteral("annot"),
    QStringLiteral("annot TYPE [under] [selected] [editing] [menu] | none | clear"),
    QStringLiteral("a new annotation of TYPE in the active document, numbered #N; under: every "
                   "annotation hit test finds it, it is the hit annotation and the view has a "
                   "hit object; selected: in the selection; editing: its text is being edited; "
                   "menu: the annotation of the context menu. none: no annotation lies under "
                   "the pointer; clear: the document has no annotations"),
    [](Runner& r, const QStringList& args) {
        // The upper limit is the type plus the four flags.
        Runner::needArgs(args, 1, 5);
        if (args[0] == QLatin1String("none") || args[0] == QLatin1String("clear")) {
            // The two words take no flags, so the limit is narrowed to exactly one argument.
            Runner::needArgs(args, 1, 1);
            testhost::TestAnnotationManager* m = manager(r);
            // Both words forget the hit annotation. "none" stops after that, and the document
            // keeps its annotations, selection and editing state.
            m->atPoint = PdfAnnotationHandle();
            m->hitAnnotation = PdfAnnotationHandle();
            if (args[0] == QLatin1String("none")) {
                r.print(QStringLiteral("no annotation under the pointer"));
                return;
            }
            // "clear" goes on to drop every other reference to a handle together with the types,
            // so no field still names an annotation that is gone. Emptying the types also starts
            // the numbering at 1 again.
            m->editing = PdfAnnotationHandle();
            m->annotationEditing = false;
            m->selected.clear();
            m->menuAnnotation = PdfAnnotationHandle();
            m->types.clear();
            r.print(QStringLiteral("no annotations"));
            return;
        }
        const qint64 type = Runner::number(args[0]);
        if (type < 0 || type > 1000)
            throw StepError { QStringLiteral("TYPE must be 0 to 1000") };
        bool under = false, selected = false, editing = false, menu = false;
        // Each test includes "not yet given", so a repeated flag falls through to the final else
        // and is reported as unknown.
        for (const QString& flag : args.mid(1)) {
            if (flag == QLatin1String("under") && !under)
                under = true;
            else if (flag == QLatin1String("menu") && !menu)
                menu = true;
            else if (flag == QLatin1String("selected") && !selected)
                selected = true;
            else if (flag == QLatin1String("editing") && !editing)
                editing = true;
            else
                throw StepError { QStringLiteral("unknown option '%1'").arg(flag) };
        }
        // The manager is fetched after all arguments have been checked, so a wrong flag adds no
        // annotation.
        testhost::TestAnnotationManager* m = manager(r);
        PdfAnnotationHandle handle;
        // The number is the count of annotations plus one: the first is #1, and with three present
        // the next is #4. This step removes them only all at once through clear, so a number is
        // not given out twice in between.
        handle.word0 = m->types.size() + 1;
        handle.word1 = handle.word0;
        m->types[handle] = int(type);
        // Without the flag the earlier hit annotation stays as it was. Adding a second annotation
        // does not move the pointer off the first.
        if (under) {
            m->atPoint = handle;
            m->hitAnnotation = handle;
            // The hit object the view holds for it.
            if (auto* view = dynamic_cast<testhost::TestView*>(doc(r)->view);
                view && !view->objectEditor)
                view->objectEditor = r.host().adopt(new testhost::TestObjectEditor);
        }
        if (menu)
            m->menuAnnotation = handle;
        // The selection is a set that grows with each selected annotation, whereas the hit, menu
        // and editing fields hold one handle that the next annotation with that flag replaces.
        if (selected)
            m->selected.insert(handle);
        if (editing) {
            // The handle and the flag are set as a pair, and clear resets them as a pair.
            m->editing = handle;
            m->annotationEditing = true;
        }
        // The flags are printed in a fixed order whatever order they were typed in: "annot 5
        // selected under" as the first annotation prints "annotation #1 type=5 under selected".
        r.print(QStringLiteral("annotation #%1 type=%2%3%4%5%6")
                    .arg(handle.word1)
                    .arg(type)
                    .arg(under ? QStringLiteral(" under") : QString())
                    .arg(selected ? QStringLiteral(" selected") : QString())
                    .arg(editing ? QStringLiteral(" editing") : QString())
                    .arg(menu ? QStringLiteral(" menu") : QString()));
    });

} // namespace
} // namespace mhost
