// Annotations as the host names them, and the document's annotation and media
// managers that the view sink asks about them.
#pragma once

#include <QPoint>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <set>

#include "platform/com/com.h"

// Names one annotation to the host's annotation manager. The library copies
// it as a whole and never interprets it.
struct PdfAnnotationHandle {
    uint64_t word0 = 0;
    uint64_t word1 = 0;
    uint32_t word2 = 0;
    uint32_t word3 = 0;
    int32_t word4 = 0;
};
// 28 bytes of data; records that embed it pad it to 32.
static_assert(offsetof(PdfAnnotationHandle, word4) == 24 && sizeof(PdfAnnotationHandle) == 32,
              "two 64-bit words and three 32-bit words");

// The selected set is ordered, and searched, by the second word.
struct PdfAnnotationHandleLess {
    bool operator()(const PdfAnnotationHandle& a, const PdfAnnotationHandle& b) const
    {
        return a.word1 < b.word1;
    }
};
using PdfAnnotationSet = std::set<PdfAnnotationHandle, PdfAnnotationHandleLess>;

struct IZPdfAnnotationManager : IUnknown {
    virtual HRESULT OnPointer(uint32_t message, uint32_t button, uint32_t flags, int32_t x,
                              int32_t y)
        = 0;
    virtual PdfAnnotationHandle HitTest(const QPoint& point, int32_t flags, int32_t mode) = 0;
    virtual bool IsValid(const PdfAnnotationHandle& handle) = 0;
    virtual int32_t GetAnnotationType(const PdfAnnotationHandle& handle, int32_t flags) = 0;
    virtual const PdfAnnotationSet& GetSelectedAnnotation() = 0;
    virtual PdfAnnotationHandle GetEditingAnnotation() = 0;
    virtual bool IsMoving() = 0;
    virtual bool IsFormFieldType(int32_t type) = 0;
    virtual bool IsMediaAnnotation(const PdfAnnotationHandle& handle) = 0;
    // Also adds the annotation to the selection.
    virtual HRESULT OpenPopupNote(const PdfAnnotationHandle& handle, int32_t flags,
                                  int32_t select)
        = 0;
    virtual void RemoveFromSelection(const PdfAnnotationHandle& handle) = 0;
    virtual void ClearSelection() = 0;
    virtual HRESULT CreateAnnotationInRect(const QRect& rect, int32_t type) = 0;
    virtual void ResetFieldHover() = 0;
    virtual void SetFieldHover(const PdfAnnotationHandle& handle) = 0;
};

struct IZPdfMediaManager : IUnknown {
    // 3 while a media object is edited.
    virtual int32_t GetEditState() = 0;
    virtual bool IsAudio(const PdfAnnotationHandle& handle) = 0;
};
