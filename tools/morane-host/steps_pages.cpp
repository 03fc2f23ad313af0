// Document keys of the fill-sign marks and the portfolio panel.
#include "testhost/document.h"
#include "testhost/mainwindow.h"
#include "testhost/view_services.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Registers two document keys that change the active document and the objects attached to it. Both
// setters first fetch the document here, which throws a StepError when the active document is null
// or not a test document, so a scenario opens one beforehand. The first key gives the document a
// tool of its own, named by counting the tools of the other open documents. The second sets a flag
// and makes sure that a window and a panel show the document.
testhost::TestDocument* activeDocument(Runner& r)
{
    auto* d = dynamic_cast<testhost::TestDocument*>(r.host().app()->activeDocument);
    if (!d)
        throw StepError { QStringLiteral("no active document: open one first") };
    return d;
}

// FillSign for the first document's tool, FillSign2 for the next open document's...
QString fillSignName(Runner& r, testhost::TestDocument* d)
{
    // Counts the other open documents that have a tool at this moment: none gives FillSign, one
    // gives FillSign2, two give FillSign3.
    int others = 0;
    if (auto* documents = dynamic_cast<testhost::TestDocumentManager*>(r.host().app()->documents)) {
        for (IUnknown* open : documents->items) {
            auto* other = dynamic_cast<testhost::TestDocument*>(open);
            if (other && other != d && other->fillSignManager)
                ++others;
        }
    }
    return others ? QStringLiteral("FillSign%1").arg(others + 1) : QStringLiteral("FillSign");
}

const StateKeyRegistrar fillSign(documentKeys(), QStringLiteral("fillsign"),
    QStringLiteral("it has a fill-sign tool of its own (FillSign in the call log; the next "
                   "open document's FillSign2, and so on)"),
    0, 1, [](Runner& r, qint64 v) {
        testhost::TestDocument* d = activeDocument(r);
        // A tool that is already there stays, so repeating the key neither replaces nor renames
        // it.
        if (v && !d->fillSignManager)
            d->fillSignManager
                = r.host().adopt(new testhost::TestFillSignManager(fillSignName(r, d)));
        else if (!v)
            d->fillSignManager = nullptr;
    });

const StateKeyRegistrar portfolio(documentKeys(), QStringLiteral("portfolio"),
    QStringLiteral("a portfolio, shown in the active window with its file list "
                   "(PortfolioPanel in the call log)"),
    0, 1, [](Runner& r, qint64 v) {
        testhost::TestDocument* d = activeDocument(r);
        // Zero clears just this flag; the window, its document and its panel stay as they were.
        d->collection = v != 0;
        if (!v)
            return;
        auto* window = dynamic_cast<testhost::TestWindow*>(r.host().app()->activeWindow);
        if (!window) {
            window = r.host().adopt(new testhost::TestWindow(QStringLiteral("PdfWindow")));
            r.host().app()->activeWindow = static_cast<IZWindow*>(window);
        }
        window->pdf = true;
        window->document = d;
        if (!window->portfolioPanel)
            window->portfolioPanel = r.host().adopt(new testhost::TestPortfolioPanel);
    });

} // namespace
} // namespace mhost
