// Host states the view sink and the commands read that no other step sets:
// the document's size against its view, the scroll areas, the paged layout,
// the caret, a portfolio's member, encryption and output restriction, a
// rights policy, and the memory the memory guard reads (set memory).
#include <QRectF>
#include <climits>
#include <iterator>

#include "platform/os/memory.h"
#include "testhost/editing.h"
#include "testhost/menus.h"
#include "testhost/view_services.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Registers keys that write fields of the active view and document, and set memory, which replaces
// the reading of the process's memory. Number keys state their range; text keys parse their value
// themselves, through rectOf() or against the table of rights. Scroll areas, text selection,
// member and rights policy are adopted from the host on first need, while layout() throws, so the
// view needs its layout before scrolls or paged is set. Clearing a slot merely detaches the
// object.
constexpr qint64 kInt32Min = INT32_MIN;
constexpr qint64 kInt32Max = INT32_MAX;

testhost::TestDocument* doc(Runner& r) { return activeTestDocument(r); }
testhost::TestView* view(Runner& r) { return activeTestView(r); }

// "X,Y,W,H" of numbers.
QRectF rectOf(const QString& key, const QString& text)
{
    // Empty parts are kept, so "1,,3,4" has four parts and fails on the second, while "1,2,3"
    // fails on the count before the loop runs.
    const QStringList parts = text.split(QLatin1Char(','));
    double v[4] = {};
    bool ok = parts.size() == 4;
    // The test of ok in the condition stops at the first bad number; without it the next good one
    // would set ok to true again.
    for (int i = 0; ok && i < 4; ++i)
        v[i] = parts[i].toDouble(&ok);
    // X and Y may be negative; a size may not.
    if (!ok || v[2] < 0 || v[3] < 0)
        throw StepError { QStringLiteral("%1 must be X,Y,W,H, not '%2'").arg(key, text) };
    return QRectF(v[0], v[1], v[2], v[3]);
}

testhost::TestViewLayout* layout(Runner& r)
{
    auto* l = dynamic_cast<testhost::TestViewLayout*>(view(r)->layout);
    if (!l)
        throw StepError { QStringLiteral("the view has no layout") };
    return l;
}

// The view's vertical (ScrollArea) or horizontal (HScrollArea) scroll area, made on first need.
testhost::TestScrollArea* scrollArea(Runner& r, bool vertical)
{
    testhost::TestView* v = view(r);
    // A reference to the view's own pointer, so the area adopted below is stored in the view.
    IZPdfScrollArea*& slot = vertical ? v->scrollArea : v->horizontalScrollArea;
    if (!slot)
        slot = r.host().adopt(new testhost::TestScrollArea(
            vertical ? QStringLiteral("ScrollArea") : QStringLiteral("HScrollArea")));
    // An area of another class is refused here and not replaced, since the slot was already
    // filled.
    auto* area = dynamic_cast<testhost::TestScrollArea*>(slot);
    if (!area)
        throw StepError { QStringLiteral("the view's scroll area is not the test host's") };
    return area;
}

void setScrollArea(Runner& r, bool vertical, bool on)
{
    // Switching on is done by scrollArea() alone and keeps an existing area with its offset.
    // Switching off and on again gives a new area, so an offset or canscroll set before is gone.
    if (on) {
        scrollArea(r, vertical);
        return;
    }
    (vertical ? view(r)->scrollArea : view(r)->horizontalScrollArea) = nullptr;
}

using K = StateKeyRegistrar;

// ---- a document larger than its view
const K document(viewKeys(), QStringLiteral("document"),
    QStringLiteral("X,Y,W,H: the laid-out document (GetDocumentRect); larger than visible, the "
                   "keys' line and page steps scroll instead of turning the page"),
    [](Runner& r, const QString& text) {
        view(r)->documentRect = rectOf(QStringLiteral("document"), text);
    });
const K visible(viewKeys(), QStringLiteral("visible"),
    QStringLiteral("X,Y,W,H: the visible part of the document (GetVisibleRect) and the viewport "
                   "(GetViewportSize, GetViewportRect: W,H)"),
    [](Runner& r, const QString& text) {
        // One value feeds three fields: "10,20,300,200" gives a visible rectangle at 10,20 and,
        // for the viewport, the size 300 x 200 with a rectangle of that size at 0,0.
        const QRectF rect = rectOf(QStringLiteral("visible"), text);
        testhost::TestView* v = view(r);
        v->visibleRect = rect.toRect();
        v->viewportSize = rect.size().toSize();
        v->viewportRect = QRect(QPoint(0, 0), rect.size().toSize());
    });
const K scrolls(viewKeys(), QStringLiteral("scrolls"),
    QStringLiteral("the layout's ScrollBy moves the view (1, the default) or is at its end (0)"), 0,
    1, [](Runner& r, qint64 v) { layout(r)->scrolls = v != 0; });
// The key is the inverse of the field: paged=1 sets continuous to false.
const K paged(viewKeys(), QStringLiteral("paged"),
    QStringLiteral("the layout shows page by page (IsContinuous answers 0); with layout=2 the "
                   "single-page layout, whose current page view a fling snaps to"),
    0, 1, [](Runner& r, qint64 v) { layout(r)->continuous = v == 0; });

// ---- the view's scroll areas
const K vertical(viewKeys(), QStringLiteral("scrollarea"),
    QStringLiteral("the view has its vertical scroll area (ScrollArea)"), 0, 1,
    [](Runner& r, qint64 v) { setScrollArea(r, true, v != 0); });
const K horizontal(viewKeys(), QStringLiteral("hscrollarea"),
    QStringLiteral("the view has its horizontal scroll area (HScrollArea)"), 0, 1,
    [](Runner& r, qint64 v) { setScrollArea(r, false, v != 0); });
// The bounds are those of int32_t, the type the value is cast to.
const K offset(viewKeys(), QStringLiteral("scrolloffset"),
    QStringLiteral("the vertical scroll area's offset (GetOffset); makes the area"), kInt32Min,
    kInt32Max, [](Runner& r, qint64 v) { scrollArea(r, true)->offset = int32_t(v); });
const K hoffset(viewKeys(), QStringLiteral("hscrolloffset"),
    QStringLiteral("the horizontal scroll area's offset; makes the area"), kInt32Min, kInt32Max,
    [](Runner& r, qint64 v) { scrollArea(r, false)->offset = int32_t(v); });
const K canScroll(viewKeys(), QStringLiteral("canscroll"),
    QStringLiteral("both scroll areas can move (CanScroll; 0 unless set); makes them"), 0, 1,
    [](Runner& r, qint64 v) {
        // Both areas are made even for the value 0, so canscroll=0 on a view without scroll areas
        // leaves it with two that cannot move.
        scrollArea(r, true)->canScroll = v != 0;
        scrollArea(r, false)->canScroll = v != 0;
    });

// ---- the document
const K caret(documentKeys(), QStringLiteral("caret"),
    QStringLiteral("its text selection has a caret (GetCaret answers 1): the arrow keys move it"),
    0, 1, [](Runner& r, qint64 v) {
        testhost::TestDocument* d = doc(r);
        // A selection is made for 0 too; the document then has a text selection without a caret.
        auto* selection = dynamic_cast<testhost::TestTextSelection*>(d->textSelection);
        if (!selection) {
            selection = r.host().adopt(new testhost::TestTextSelection);
            d->textSelection = selection;
        }
        selection->hasCaret = v != 0;
    });
const K member(documentKeys(), QStringLiteral("member"),
    QStringLiteral("the current member of a portfolio (GetCurrentMember): a document named "
                   "Member of that type (0 PDF, 1 and 2 e-books); -1 none"),
    -1, kInt32Max, [](Runner& r, qint64 v) {
        testhost::TestDocument* d = doc(r);
        // Handled before the lookup, so that taking the member away never creates one.
        if (v < 0) {
            d->currentMember = nullptr;
            return;
        }
        // An existing member is kept and only its type changes: member=1 followed by member=2
        // leaves the same object, now of type 2.
        auto* m = dynamic_cast<testhost::TestDocument*>(d->currentMember);
        if (!m) {
            m = r.host().adopt(new testhost::TestDocument(QStringLiteral("Member")));
            d->currentMember = m;
        }
        m->documentType = int(v);
    });
const K encrypted(documentKeys(), QStringLiteral("encrypted"),
    QStringLiteral("it is encrypted (IsEncrypted)"), 0, 1,
    [](Runner& r, qint64 v) { doc(r)->encrypted = v != 0; });
const K outputRestricted(documentKeys(), QStringLiteral("outputrestricted"),
    QStringLiteral("its output is restricted (IsOutputRestricted)"), 0, 1,
    [](Runner& r, qint64 v) { doc(r)->outputRestricted = v != 0; });

// Ties a word of the rights key to the policy's flag through a pointer to member, so that parsing
// and applying can both be plain loops over one table.
struct Right {
    const char* name;
    bool testhost::TestRightsPolicy::*field;
};
// The loops and the refused array take their size from this table, so a new row is both parsed and
// applied without further code. The words in the key's help text are written out separately.
const Right kRights[] = {
    { "use", &testhost::TestRightsPolicy::useAllowed },
    { "formedit", &testhost::TestRightsPolicy::formEditAllowed },
    { "saveas", &testhost::TestRightsPolicy::canSaveAs },
    { "annotate", &testhost::TestRightsPolicy::canAnnotate },
    { "modify", &testhost::TestRightsPolicy::canModify },
    { "export", &testhost::TestRightsPolicy::canExport },
};

const K rights(documentKeys(), QStringLiteral("rights"),
    QStringLiteral("its rights policy (RightsPolicy): off none; on in force, granting every "
                   "right; or the rights it refuses, joined by \",\" (use, formedit, saveas, "
                   "annotate, modify, export; inactive: not in force)"),
    [](Runner& r, const QString& text) {
        testhost::TestDocument* d = doc(r);
        if (text == QLatin1String("off")) {
            d->rightsPolicy = nullptr;
            return;
        }
        // Has the same indexes as kRights. Refusals are collected here first, so an unknown word
        // throws before the document's policy is touched.
        bool refused[std::size(kRights)] = {};
        bool inactive = false;
        // "on" and "off" count only as the whole value; within a list they are unknown rights.
        if (text != QLatin1String("on")) {
            for (const QString& name : text.split(QLatin1Char(','))) {
                size_t i = 0;
                // Running off the end means the word is no right, which leaves "inactive" as the
                // last word to try. "modify,inactive" sets refused[4] and inactive.
                while (i < std::size(kRights) && name != QLatin1String(kRights[i].name))
                    ++i;
                if (i < std::size(kRights))
                    refused[i] = true;
                else if (name == QLatin1String("inactive"))
                    inactive = true;
                else
                    throw StepError { QStringLiteral("unknown right '%1'").arg(name) };
            }
        }
        auto* p = dynamic_cast<testhost::TestRightsPolicy*>(d->rightsPolicy);
        if (!p) {
            p = r.host().adopt(new testhost::TestRightsPolicy);
            d->rightsPolicy = p;
        }
        // Each flag is written, granted ones as well, so a new value replaces the old one:
        // rights=use and then rights=export leaves use allowed and export refused.
        for (size_t i = 0; i < std::size(kRights); ++i)
            p->*kRights[i].field = !refused[i];
        // Being in force is separate from the rights: "inactive" alone gives a policy that grants
        // all six but is not active.
        p->active = !inactive;
    });

// ---- the memory guard
StepRegistrar setMemory(QStringLiteral("set memory"),
    QStringLiteral("set memory BYTES|unknown|real"),
    QStringLiteral("the memory the process holds as the memory guard of image and media "
                   "insertion reads it (above 3 GiB it refuses with the question dialog): "
                   "BYTES, unknown (it cannot be read: the guard lets everything pass) or real "
                   "(read from the system again)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 1);
        // The replacement is set through a free function and is not part of the runner or its
        // host, so a cleanup is queued to take it back. It is queued before any branch, which
        // covers each form of the step.
        r.cleanups.push_back([] { zos::setTestCommittedMemory(nullptr); });
        if (args[0] == QLatin1String("real")) {
            zos::setTestCommittedMemory(nullptr);
            r.print(QStringLiteral("memory read from the system"));
            return;
        }
        if (args[0] == QLatin1String("unknown")) {
            // Returning false reports that the reading failed; the output value is left alone.
            zos::setTestCommittedMemory([](quint64*) { return false; });
            r.print(QStringLiteral("memory cannot be read"));
            return;
        }
        const qint64 bytes = Runner::number(args[0]);
        if (bytes < 0)
            throw StepError { QStringLiteral("BYTES must not be negative") };
        // bytes is captured by value because the function is called after this step has returned.
        zos::setTestCommittedMemory([bytes](quint64* out) {
            *out = quint64(bytes);
            return true;
        });
        r.print(QStringLiteral("memory %1 bytes").arg(bytes));
    });

} // namespace
} // namespace mhost
