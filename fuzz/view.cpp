// One view sink fed a mixed stream: pointer, wheel, key, touch, pen, gesture
// and host events, paints and forwarded commands, with the tool, pointer mode,
// hit record, host geometry and the host's scripted answers changed between
// them, on a document in any state. Strokes pick a tool family on purpose so
// that each family's press, drag and release run together.
#include <QImage>
#include <QPainter>
#include <cstring>
#include <limits>

#include "entry/entry.h"
#include "framework/host/gesture.h"
#include "fuzz/harness.h"
#include "fuzz/options.h"
#include "platform/suite/zsuite.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/annotmanager.h"
#include "testhost/answers.h"
#include "testhost/editing.h"
#include "testhost/gesture.h"
#include "testhost/view.h"
#include "testhost/view_services.h"
#include "view/int_range.h"
#include "view/view_event.h"

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Ints at and near the limits, where host geometry overflows.
int32_t edgeInt(FuzzedDataProvider& data)
{
    // The halves sit just where doubling reaches the limits: kMax / 2 doubled is kMax - 1 and
    // still fits, while one more would overflow. 65536 does the same for products, as its square
    // is 2^32. The first entry is also what an input without bytes left gets, because the provider
    // then returns the lowest index.
    static const int32_t edges[]
        = { kMin, kMin + 1, kMin / 2, -65536, -1, 0, 1, 65536, kMax / 2, kMax - 1, kMax };
    return data.PickValueInArray(edges);
}

// Mostly on the view, sometimes at the limits, sometimes anything.
int32_t coordinate(FuzzedDataProvider& data, int32_t lo, int32_t hi)
{
    // Eight equal draws: 0 takes an edge, 1 any 32-bit value, and the other six stay within lo to
    // hi, both included. The bounds are thus a preference and not a promise: callers that pass a
    // lo of 0 can still get negative values. Once the input has run out, the draw is 0 and the
    // result kMin.
    switch (data.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return edgeInt(data);
    case 1:
        return data.ConsumeIntegral<int32_t>();
    default:
        return data.ConsumeIntegralInRange(lo, hi);
    }
}

// setCoords takes two corners, not a size, so the right edge can lie left of the left one. Left 0
// with right -1 gives width 0, and a left near kMin with a right near kMax gives a width that no
// int holds.
QRect hostRect(FuzzedDataProvider& data)
{
    QRect r;
    r.setCoords(coordinate(data, -50, 700), coordinate(data, -50, 2500), coordinate(data, -50, 700),
        coordinate(data, -50, 2500));
    return r;
}

QRectF hostRectF(FuzzedDataProvider& data)
{
    static const double odd[]
        = { 1.0, 0.0, -1.0, 1e10, -1e10, 1e30, -1e30, 1e300, qQNaN(), qInf(), -qInf() };
    // Half of the rectangles are whole numbers from hostRect(). The others multiply an odd factor
    // by an integer: 1.0 leaves it as it is, a negative factor turns a width negative although its
    // integer starts at 0, and infinity times 0 gives NaN.
    if (data.ConsumeBool())
        return zview::toRectF(hostRect(data));
    return QRectF(data.PickValueInArray(odd) * data.ConsumeIntegralInRange(-5000, 5000),
        data.PickValueInArray(odd) * data.ConsumeIntegralInRange(-5000, 5000),
        data.PickValueInArray(odd) * data.ConsumeIntegralInRange(0, 5000),
        data.PickValueInArray(odd) * data.ConsumeIntegralInRange(0, 5000));
}

// The tools by family, so that a stroke can pick one family on purpose.
const int32_t kFamilies[][6] = {
    { 0, 0, 0, 0, 0, 0 }, // none: selection, hand, page capture by the pointer mode
    { 3, 30, 11, 3, 30, 11 }, // notes, attachments, insert text
    { 1, 2, 33, 1, 2, 33 }, // free text: text box, typewriter, callout
    { 24, 21, 23, 26, 31, 32 }, // ink and erasers
    { 22, 22, 21, 23, 22, 22 }, // correction fluid
    { 27, 28, 29, 27, 28, 29 }, // measurement
    { 4, 6, 7, 9, 10, 12 }, // text markup and area highlight
    { 20, 20, 35, 20, 20, 35 }, // stamps and signatures
    { 13, 14, 15, 16, 17, 19 }, // shapes
    { 37, 37, 37, 37, 37, 37 }, // signature fields
    { 34, 36, 45, 48, 5, 8 }, // image placement, media, the rest
};

int32_t anyTool(FuzzedDataProvider& data)
{
    // One draw in eight leaves the usual range, half of those for -1 to 120 and half for the
    // integer edges. The range 0 to 48 below takes in every id of kFamilies.
    if (data.ConsumeIntegralInRange(0, 7) == 0)
        return data.ConsumeBool() ? data.ConsumeIntegralInRange(-1, 120) : edgeInt(data);
    return data.ConsumeIntegralInRange(0, 48);
}

// Draws a row, then one of its six columns. Short families repeat their ids to fill the row, since
// a missing entry would be zero-initialised and so pick tool 0. Repeats also set the weight: 22
// fills four of the six places in its row.
int32_t familyTool(FuzzedDataProvider& data)
{
    const auto& family
        = kFamilies[data.ConsumeIntegralInRange<size_t>(0, std::size(kFamilies) - 1)];
    return family[data.ConsumeIntegralInRange(0, 5)];
}

// The answerable host operations, "Object.Operation" split once per process.
struct Answerable {
    QString object;
    QString operation;
    QString form;
};
const QVector<Answerable>& answerable()
{
    static const QVector<Answerable> all = [] {
        QVector<Answerable> out;
        for (const QString& line : testhost::answerablePairs()) {
            // "Abc.Def 0|1" has its dot at 3 and its space at 7, which gives object "Abc",
            // operation "Def" and form "0|1". A line with no dot, nothing before the dot, or no
            // space after it is skipped.
            const int dot = line.indexOf(QLatin1Char('.'));
            const int space = line.indexOf(QLatin1Char(' '));
            if (dot <= 0 || space <= dot)
                continue;
            out.append({ line.left(dot), line.mid(dot + 1, space - dot - 1), line.mid(space + 1) });
        }
        return out;
    }();
    return all;
}

QVariant answerValue(FuzzedDataProvider& data, const QString& form)
{
    // The order of these tests matters: the quote is looked for before the comma, so a quoted form
    // that contains a comma still gets text and not a list.
    if (form.startsWith(QLatin1String("0|1")))
        return data.ConsumeIntegralInRange(0, 1);
    if (form.startsWith(QLatin1Char('"')))
        return QString::fromLatin1(QByteArray::fromStdString(data.ConsumeRandomLengthString(24)));
    if (form.contains(QLatin1Char(','))) {
        // The length is drawn without regard to the form, so a list can be shorter or longer than
        // the one the form describes.
        QVariantList list;
        const int count = data.ConsumeIntegralInRange(1, 6);
        for (int i = 0; i < count; ++i)
            list.append(coordinate(data, -50, 2500));
        return list;
    }
    // Half small numbers, negative ones included, and half coordinates, for every form the tests
    // above did not take.
    return data.ConsumeBool() ? data.ConsumeIntegralInRange(-2, 12) : coordinate(data, -50, 2500);
}

// Scripts one answer of a live host object from the input.
void scriptAnswer(FuzzedDataProvider& data)
{
    const QVector<Answerable>& all = answerable();
    if (all.isEmpty())
        return;
    const Answerable& pick = all[data.ConsumeIntegralInRange<int>(0, all.size() - 1)];
    // The name may belong to no live object at this point of the stream. The step then ends having
    // used up only the pick, and no answer value is drawn.
    if (testhost::HostObject* object = testhost::HostObject::findByName(pick.object))
        object->setAnswer(pick.operation, answerValue(data, pick.form));
}

PdfGestureEvent gestureRecord(FuzzedDataProvider& data, PdfGestureContext* context)
{
    PdfGestureEvent r;
    // Clears the padding and any field not set below, so a record depends on the input's bytes
    // alone and not on what the stack held before.
    std::memset(&r, 0, sizeof r);
    // One record in sixteen has any 32-bit kind, the rest 0 to 7.
    r.kind = data.ConsumeIntegralInRange(0, 15) == 0 ? data.ConsumeIntegral<uint32_t>()
                                                     : data.ConsumeIntegralInRange(0, 7);
    r.phase = data.ConsumeIntegralInRange(0, 5);
    r.hotX = coordinate(data, -50, 700);
    r.hotY = coordinate(data, -50, 2500);
    // Half the time each of these repeats the hot point's coordinate, so records where the two
    // points agree come up often. Independent draws would hardly ever match.
    r.word10 = data.ConsumeBool() ? r.hotX : coordinate(data, -50, 700);
    r.word14 = data.ConsumeBool() ? r.hotY : coordinate(data, -50, 2500);
    r.word18 = coordinate(data, -100, 100);
    r.word1C = coordinate(data, -100, 100);
    r.direct = data.ConsumeBool();
    r.lockHorizontal = data.ConsumeBool();
    r.lockVertical = data.ConsumeBool();
    r.panX = coordinate(data, -100, 100);
    r.panY = coordinate(data, -100, 100);
    static const double scales[] = { 1.0, 0.5, 2.0, 0.0, -1.0, 1e300, qQNaN(), qInf() };
    r.scale = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(0.1, 8.0)
                                 : data.PickValueInArray(scales);
    // A quarter of the records carry no context, so the sink meets both forms in one stream.
    r.context = data.ConsumeIntegralInRange(0, 3) ? context : nullptr;
    r.pinchKind = data.ConsumeIntegralInRange(0, 3);
    return r;
}

// What the steps of one input share. Nothing here is owned: the host holds the adopted objects and
// the caller holds the reference behind `events`, so a Stream must not outlive either. The caller
// fills it by position, so a new or moved field means changing that initialiser too.
struct Stream {
    testhost::TestHost& host;
    testhost::TestHost::OpenDocument doc;
    testhost::TestHost::ViewRig rig;
    testhost::TestMainWindow* window;
    IViewEvent* events;
    // Gesture records point at this one context, so it has to stay in place while the steps run;
    // the records themselves last for a single call.
    PdfGestureContext context;
    testhost::TestGestureScroller* scroller;
    testhost::TestGestureTarget* target;
    testhost::TestGestureTracker* tracker;
    // This and `clip` stay null until a step first needs them. Later steps change the same object
    // instead of having the host adopt another.
    testhost::TestObjectEditor* object = nullptr;
    testhost::TestPageClipTool* clip = nullptr;

    void pointer(uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y)
    {
        events->OnPointer(message, button, flags, x, y);
    }

    void hostState(FuzzedDataProvider& data)
    {
        // Each case writes the host objects' fields directly and sends the sink no event, so the
        // sink meets the new state at its next call, possibly in the middle of a press or drag
        // begun by an earlier step.
        switch (data.ConsumeIntegralInRange(0, 9)) {
        case 0:
            // What the host's hit test finds from now on.
            doc.view->hit.kind = data.ConsumeIntegralInRange<uint16_t>(0, 82);
            doc.view->hit.flag = data.ConsumeIntegralInRange<uint16_t>(0, 13);
            for (uint32_t& w : doc.view->hit.hostWords)
                w = data.ConsumeBool() ? data.ConsumeIntegralInRange<uint32_t>(0, 4)
                                       : data.ConsumeIntegral<uint32_t>();
            break;
        case 1:
            window->tool = anyTool(data);
            break;
        case 2:
            window->pointerMode = data.ConsumeIntegralInRange(-1, 8);
            break;
        case 3:
            // Strokes the annotation manager reports in progress.
            doc.annotations->inking = data.ConsumeBool();
            doc.annotations->erasing = data.ConsumeBool();
            doc.annotations->correcting = data.ConsumeBool();
            doc.annotations->hitsErasable = data.ConsumeBool();
            doc.annotations->hitsTarget = data.ConsumeBool();
            doc.annotations->measuring = data.ConsumeBool();
            doc.annotations->moving = data.ConsumeBool();
            doc.annotations->resizing = data.ConsumeBool();
            break;
        case 4: {
            // An annotation under the pointer, of any type.
            PdfAnnotationHandle h;
            // Only twenty handles are possible, so a stream often draws one again and gives a new
            // type to an annotation that is already selected. Nothing in these steps takes a
            // handle out of `selected`; it only grows until the input ends.
            h.word0 = data.ConsumeIntegralInRange<uint64_t>(0, 1);
            h.word1 = data.ConsumeIntegralInRange<uint64_t>(0, 9);
            doc.annotations->types[h] = data.ConsumeIntegralInRange(-1, 60);
            doc.annotations->atPoint = h;
            if (data.ConsumeBool())
                doc.annotations->selected.insert(h);
            break;
        }
        case 5:
            // A page object under the pointer, or none.
            if (data.ConsumeBool()) {
                if (!object)
                    object = host.adopt(new testhost::TestObjectEditor);
                object->active = data.ConsumeBool();
                object->takesPress = data.ConsumeBool();
                object->takesWheel = data.ConsumeBool();
                object->objectKind = data.ConsumeIntegralInRange(0, 8);
                object->charIndex = data.ConsumeIntegralInRange(-1, 8);
                object->charCount = data.ConsumeIntegralInRange(0, 8);
                object->usesKeys = data.ConsumeBool();
                object->executes = data.ConsumeBool();
                doc.view->objectAtPoint = static_cast<IZObjectEditor*>(object);
                // When this is not drawn, objectEditor keeps what an earlier step gave it, so the
                // view can have an object under the pointer without an editor in use, or both. The
                // else branch clears the two together.
                if (data.ConsumeBool())
                    doc.view->objectEditor = static_cast<IZObjectEditor*>(object);
            } else {
                doc.view->objectAtPoint = nullptr;
                doc.view->objectEditor = nullptr;
            }
            break;
        case 6:
            // Host rectangles, the rubber band first.
            switch (data.ConsumeIntegralInRange(0, 6)) {
            case 0:
                rig.textSelection->rect = hostRect(data);
                break;
            case 1:
                doc.view->visibleRect = hostRect(data);
                break;
            case 2:
                // The lower bound of 0 holds for the usual draws only; an edge or free draw still
                // gives a negative size.
                doc.view->viewportSize
                    = QSize(coordinate(data, 0, 1200), coordinate(data, 0, 1200));
                break;
            case 3:
                doc.view->documentRect = hostRectF(data);
                break;
            case 4:
                doc.view->fillArea = hostRect(data);
                break;
            case 5:
                // The page clip tool's rectangle, which touches snap to.
                if (!clip) {
                    // The tool is attached to the view on first use and not detached by later
                    // steps, which change its active flag and rectangle only.
                    clip = host.adopt(new testhost::TestPageClipTool);
                    doc.view->pageClipTool = clip;
                }
                clip->active = data.ConsumeBool();
                clip->clipRect = hostRect(data);
                break;
            default:
                rig.textSelection->selectedArea = hostRect(data);
                break;
            }
            break;
        case 7: {
            // A page where the host puts it, sometimes nowhere sensible.
            const int page = data.ConsumeIntegralInRange(0, int(doc.view->pageRects.size()) - 1);
            if (page >= 0)
                doc.view->pageRects[page] = hostRectF(data);
            break;
        }
        case 8:
            doc.document->placementMode = data.ConsumeBool();
            doc.document->formEditMode = data.ConsumeBool();
            doc.document->isSigned = data.ConsumeBool();
            doc.document->readOnly = data.ConsumeBool();
            break;
        default: {
            // Gesture context answers.
            scroller->scrollEnabled = data.ConsumeBool();
            scroller->axisModes[0] = data.ConsumeIntegralInRange(0, 7);
            scroller->angleTolerance = data.ConsumeFloatingPointInRange(-10.0, 100.0);
            target->hasSnapRange = data.ConsumeBool();
            target->hasSnapOrigin = data.ConsumeBool();
            tracker->kind = data.ConsumeIntegralInRange(0, 4);
            break;
        }
        }
    }

    // Press, detect, drag, moves, drag end, release and a click: one stroke
    // of one tool family.
    void stroke(FuzzedDataProvider& data)
    {
        window->tool = familyTool(data);
        // Otherwise the mode stays as an earlier step or the set-up left it, which may be outside
        // 0 to 4.
        if (data.ConsumeBool())
            window->pointerMode = data.ConsumeIntegralInRange(0, 4);
        // Button 0 in four strokes out of five, button 1 in the fifth. Button and flags are drawn
        // once, so the whole stroke agrees on them, apart from the moves' button.
        const uint32_t button = data.ConsumeIntegralInRange(0, 4) ? 0 : 1;
        const uint32_t flags = data.ConsumeBool() ? 0 : data.ConsumeIntegralInRange(0, 7);
        int32_t x = coordinate(data, 0, 650);
        int32_t y = coordinate(data, 0, 2400);
        // The messages go out in the order named above. A dragged stroke with two moves sends
        // 0x101, 0x10A, 0x106, 0x103 twice, 0x107 and 0x102; one without a drag sends just 0x101
        // and 0x102.
        pointer(0x101, button, flags, x, y);
        if (data.ConsumeBool()) {
            pointer(0x10A, button, flags, x, y);
            pointer(0x106, button, flags, x, y);
            const int moves = data.ConsumeIntegralInRange(0, 4);
            for (int i = 0; i < moves; ++i) {
                // Assigned to the outer x and y on purpose: the drag end, the release and the
                // click then land where the last move did.
                x = coordinate(data, -50, 700);
                y = coordinate(data, -50, 2500);
                pointer(0x103, 0xFFFF, flags, x, y);
            }
            // Changes the rubber band before the drag end goes out, so that the sink can find a
            // rectangle other than the one it had during the moves.
            if (data.ConsumeBool())
                rig.textSelection->rect = hostRect(data);
            pointer(0x107, button, flags, x, y);
        }
        // Sent with or without a drag, so a stroke does not leave its own press open. Unpaired
        // presses come from the single pointer messages in step().
        pointer(0x102, button, flags, x, y);
        if (data.ConsumeBool())
            pointer(data.PickValueInArray({ 0x104u, 0x105u, 0x10Bu }), button, flags, x, y);
    }

    void step(FuzzedDataProvider& data)
    {
        // Cases that share two labels, such as 0 and 1, come up twice as often as the others: 2 in
        // 15 against 1 in 15. Renumbering them changes what saved inputs do.
        switch (data.ConsumeIntegralInRange(0, 14)) {
        case 0:
        case 1:
            hostState(data);
            break;
        case 2:
            stroke(data);
            break;
        case 3:
        case 4: {
            static const uint32_t messages[]
                = { 0x101, 0x102, 0x103, 0x104, 0x105, 0x106, 0x107, 0x10A, 0x10B };
            static const uint32_t buttons[] = { 0, 1, 2, 0xFFFF };
            // One message in sixteen is any 32-bit value, and the button has the same odds on its
            // own, so unknown codes turn up without crowding out the known ones.
            const uint32_t message = data.ConsumeIntegralInRange(0, 15) == 0
                ? data.ConsumeIntegral<uint32_t>()
                : data.PickValueInArray(messages);
            const uint32_t button = data.ConsumeIntegralInRange(0, 15) == 0
                ? data.ConsumeIntegral<uint32_t>()
                : data.PickValueInArray(buttons);
            const uint32_t flags = data.ConsumeBool() ? 0 : data.ConsumeIntegral<uint32_t>();
            pointer(
                message, button, flags, coordinate(data, -50, 700), coordinate(data, -50, 2500));
            break;
        }
        case 5: {
            // Wheel notches, with Ctrl or Shift sometimes.
            static const uint32_t wheelFlags[] = { 0, 1, 2, 4, 5, 8 };
            const uint32_t message = data.ConsumeBool() ? 0x108 : 0x109;
            const uint32_t flags = data.PickValueInArray(wheelFlags);
            double delta[2] = { 0, double(data.ConsumeIntegralInRange(-3, 3)) };
            // OnPointer has no argument for the wheel's distance, so it is put in the view before
            // the event goes out. Both doubles are copied: the first is 0, the second a whole
            // number from -3 to 3, with 0 as a wheel event that does not move.
            std::memcpy(doc.view->wheelDelta, delta, sizeof delta);
            pointer(
                message, 0xFFFF, flags, coordinate(data, -50, 700), coordinate(data, -50, 2500));
            break;
        }
        case 6:
        case 7: {
            static const uint32_t keys[] = { 8, 9, 13, 16, 17, 20, 27, 32, 33, 34, 35, 36, 37, 38,
                39, 40, 46, 65, 67, 86, 107, 109, 144, 187, 189 };
            static const uint32_t modifiers[] = { 0, 1, 2, 4, 5 };
            const uint32_t message = data.ConsumeIntegralInRange(0, 7) == 0
                ? data.ConsumeIntegral<uint32_t>()
                : (data.ConsumeBool() ? 0x201 : 0x202);
            const uint32_t key = data.ConsumeIntegralInRange(0, 7) == 0
                ? data.ConsumeIntegral<uint32_t>()
                : data.PickValueInArray(keys);
            events->OnKey(message, key, data.PickValueInArray(modifiers));
            break;
        }
        case 8: {
            // A new record for each call, so nothing the sink writes into it reaches the next
            // step. The handled flag is not looked at either: the stream checks for crashes and
            // leftovers, not for answers.
            PdfGestureEvent r = gestureRecord(data, &context);
            uint8_t handled = 0;
            events->OnGesture(&r, &handled);
            break;
        }
        case 9: {
            PdfGestureEvent r = gestureRecord(data, &context);
            uint8_t handled = 0;
            events->OnPenTouch(&r, &handled);
            break;
        }
        case 10: {
            PdfGestureEvent r = gestureRecord(data, &context);
            events->OnTouchPoints(&r);
            break;
        }
        case 11: {
            static const uint32_t ids[]
                = { 770, 771, 776, 777, 778, 791, 802, 817, 849, 850, 0, 1 };
            const uint32_t id = data.ConsumeIntegralInRange(0, 7) == 0
                ? data.ConsumeIntegral<uint32_t>()
                : data.PickValueInArray(ids);
            // The two words are values the sink never follows.
            const intptr_t a = coordinate(data, -2, 16);
            const intptr_t b = coordinate(data, -2, 16);
            events->OnEvent(
                id, reinterpret_cast<IROStringsMap*>(a), reinterpret_cast<IROStringsMap*>(b));
            break;
        }
        case 12:
            scriptAnswer(data);
            break;
        case 13: {
            // One canvas for the process: only the sink's painting is of interest.
            static QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
            // Both painters end with this case, the wrapper before the QPainter it points to. That
            // matters because a QImage takes one active painter at a time and the canvas is used
            // again.
            QPainter qp(&canvas);
            zpt::PainterExt painter(&qp);
            events->OnPaint(&painter);
            break;
        }
        default: {
            if (data.ConsumeBool()) {
                events->ForwardToHandler(data.ConsumeIntegral<uint32_t>());
            } else {
                float x = 0;
                float y = 0;
                events->GetCaretPosition(&x, &y);
            }
            break;
        }
        }
    }
};

} // namespace

// The entropic schedule's bookkeeping of every feature an input touches
// costs more than the input itself here; the plain schedule runs twice as
// many inputs and reaches as far in the same time.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Sets a default only: an -entropic flag on the command line still wins.
    mfuzz::defaultFlag(argc, argv, "-entropic=0");
    return 0;
}

// The first draws set up a document, its view and the host's state; the bytes left over drive the
// steps. Every return runs Input's destructor, so inputs that stop early are checked for leftovers
// too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    // Writing the call log was most of a stream's time, and its own branches
    // drew the fuzzer to the inputs that wrote it.
    testhost::CallLog::setEnabled(false);
    // Declared before the locals that hold references, such as `events`, so it is destroyed after
    // them and its counts see their references gone.
    mfuzz::Input input;
    testhost::TestHost& host = mfuzz::host();
    // Opened inside the input and not taken from the stage, so the steps may change it freely; it
    // goes with the input when the host is rewound.
    testhost::TestHost::OpenDocument doc = mfuzz::openFuzzedDocument(data);
    const testhost::TestHost::ViewRig rig = host.equipView(doc.view, doc.document);
    testhost::TestMainWindow* window = host.mainWindow();
    host.uiService();
    window->tool = anyTool(data);
    window->pointerMode = data.ConsumeIntegralInRange(-1, 8);
    doc.view->inputEnabled = data.ConsumeIntegralInRange(0, 15) != 0;
    // E-book documents (types 1 and 2) take the pointer and keys their own way.
    doc.document->documentType = data.ConsumeIntegralInRange(0, 5);
    if (data.ConsumeBool()) {
        auto* notes = host.adopt(new testhost::TestSuperNoteLayer);
        notes->currentPage = data.ConsumeIntegralInRange(-1, 4);
        notes->hitEverywhere = data.ConsumeBool();
        doc.view->superNoteLayer = notes;
    }
    if (data.ConsumeBool())
        zsuite::config::setSwitch(QStringLiteral("PdfFormFillShape"), true);
    if (data.ConsumeIntegralInRange(0, 3) == 0)
        zsuite::config::setEntryHidden(QStringLiteral("cmd/pdfedit"), true);
    static const double odd[] = { 1.0, 0.0, -1.0, 1e30, -1e30, 1e300, qQNaN(), qInf(), -qInf() };
    // Half of the inputs keep the layout's own zoom, a quarter get 0.01 to 64, and a quarter get a
    // value from the table, with zero, negatives and NaN among them.
    if (data.ConsumeBool())
        doc.layout->zoom = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(0.01, 64.0)
                                              : data.PickValueInArray(odd);
    // Every page, one to four of them, gets a page view and counts as visible. Steps that move a
    // page's rectangle later do not change this list.
    for (int i = 0; i < doc.view->pageRects.size(); ++i) {
        doc.view->pageViews.insert(
            i, host.adopt(new testhost::TestPageView(i, doc.view->pageRects[i])));
        doc.view->visiblePages.append(i);
    }

    IActionTarget* sink = nullptr;
    // One input in 32 passes no view. So does an input whose bytes ran out during the set-up,
    // since its draw is 0. A failure or a null sink ends the input here, with nothing to release.
    if (FAILED(morane::_PdCreateViewEvent(
            data.ConsumeIntegralInRange(0, 31) ? doc.view : nullptr, &sink))
        || !sink)
        return 0;
    doc.view->viewEvent = sink;
    ComPtr<IViewEvent> events;
    // The result code is not read; `events` stays null if the interface is not given, and the test
    // below relies on that. On success it holds a reference besides the one in `sink`.
    sink->QueryInterface(IID_IViewEvent, events.putVoid());
    if (events) {
        auto* scroller = host.adopt(new testhost::TestGestureScroller);
        auto* target = host.adopt(new testhost::TestGestureTarget);
        auto* third = host.adopt(new testhost::TestGestureThird);
        auto* tracker = host.adopt(new testhost::TestGestureTracker);
        Stream stream { host, doc, rig, window, events.get(), { scroller, target, third, tracker },
            scroller, target, tracker, nullptr, nullptr };
        // Long inputs add little but time: a stream ends after its first steps.
        for (int steps = 0; steps < 64 && data.remaining_bytes() > 0; ++steps)
            stream.step(data);
    }
    // Everything that refers to the sink goes before its last reference: first the interface, then
    // the view's pointer, then the reference from creation. It has to be done before Input's
    // destructor runs, which would count a living sink as a leftover object of the module.
    events.reset();
    doc.view->viewEvent = nullptr;
    sink->Release();
    return 0;
}
