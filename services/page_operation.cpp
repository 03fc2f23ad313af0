/*
 * Copies and destroys a page operation, with setSource as the one place where the source
 * document's reference count changes.
 */
#include "services/page_operation.h"

PdfPageOperationRequest& PdfPageOperationRequest::operator=(const PdfPageOperationRequest& other)
{
    op = other.op;
    path = other.path;
    setSource(other.m_source);
    pages = other.pages;
    width = other.width;
    height = other.height;
    return *this;
}

PdfPageOperationRequest::~PdfPageOperationRequest() { setSource(nullptr); }

void PdfPageOperationRequest::setSource(IZPdfDocument* document)
{
    if (document == m_source)
        return;
    IZPdfDocument* old = m_source;
    m_source = document;
    // Taken before the old reference is released, in case that release would drop the last hold on
    // the new document.
    if (m_source)
        m_source->AddRef();
    if (old)
        old->Release();
}
