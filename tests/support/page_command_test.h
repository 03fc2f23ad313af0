// Fixture of the page-structure command tests: selections, the thumbnail
// view, source documents and the dialogs the commands created.
#pragma once

#include <QStringList>
#include <vector>

#include "tests/support/command_run.h"

class PageCommandTest : public CommandRunTest {
protected:
    void selectPages(std::vector<int32_t> pages)
    {
        d.pageSelection->selection.isList = true;
        d.pageSelection->selection.pages = std::move(pages);
    }
    // Shows the thumbnails, with their own selection.
    void showThumbnails(std::vector<int32_t> pages)
    {
        d.layout->pageLayout = 4;
        d.view->shownPanes.append(7);
        d.thumbnails->selected.isList = true;
        d.thumbnails->selected.pages = std::move(pages);
    }
    // A document OpenDocument hands out for path, named after the file.
    testhost::TestDocument* source(
        const QString& path, int xfa = 0, int security = 0, uint32_t permissions = 0xF3C)
    {
        auto* s = host.adopt(new testhost::TestDocument(path.section('/', -1)));
        s->xfa = xfa;
        s->securityType = security;
        s->permissions = permissions;
        host.app()->sourceDocuments.insert(path, s);
        return s;
    }
    // "ID key=value, ..." of every dialog created since the last call.
    QStringList dialogs()
    {
        QStringList out;
        for (const auto& r : ui->dialogRequests) {
            QStringList pairs;
            for (const auto& p : r.params)
                pairs << p.first + "=" + p.second;
            out << QString::number(r.id) + (pairs.isEmpty() ? "" : " " + pairs.join(", "));
        }
        ui->dialogRequests.clear();
        return out;
    }
};
