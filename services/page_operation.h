// One page operation handed to the host document or to a page dialog.
#pragma once

#include <QString>
#include <cstdint>

#include "framework/host/document.h"
#include "services/page_selection.h"

enum PdfPageOperationKind : int32_t {
    PageOpNone = -1,
    PageOpInsertBlank = 0,
    PageOpInsertFile = 1,
    PageOpDelete = 2,
    PageOpInsertPictures = 5,
    PageOpInsertScan = 6,
    PageOpInsertClipboard = 9,
};

// Owns its path, its page list and one reference to its source document.
struct PdfPageOperationRequest {
    int32_t op = PageOpNone;
    // op 1: the file the pages come from; op 5: the picture files, '|'-separated.
    QString path;

    PdfPageOperationRequest() = default;
    // A copy takes its own reference on the source.
    PdfPageOperationRequest(const PdfPageOperationRequest& other) { *this = other; }
    PdfPageOperationRequest& operator=(const PdfPageOperationRequest& other);
    ~PdfPageOperationRequest();

    IZPdfDocument* source() const { return m_source; }
    // Releases the old source and takes a reference on the new one; the same
    // pointer changes nothing.
    void setSource(IZPdfDocument* document);

private:
    IZPdfDocument* m_source = nullptr;

public:
    // op 2: the pages to delete; insert operations: the insertion points.
    PdfPageSelection pages;
    // A page size for blank pages; the commands leave both 0.
    float width = 0;
    float height = 0;
};
