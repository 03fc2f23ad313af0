// The pages an operation applies to, exchanged with the host: an inclusive
// range, or a list of page indexes when isList is set.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

struct PdfPageSelection {
    int32_t first = -1;
    int32_t last = -1;
    bool isList = false;
    std::vector<int32_t> pages;

    PdfPageSelection() = default;
    PdfPageSelection(const PdfPageSelection&) = default;
    // Assigning to itself keeps the pages.
    PdfPageSelection& operator=(const PdfPageSelection& other)
    {
        first = other.first;
        last = other.last;
        isList = other.isList;
        if (&pages != &other.pages)
            pages = other.pages;
        return *this;
    }
    PdfPageSelection(PdfPageSelection&& other) noexcept
        : first(other.first)
        , last(other.last)
        , isList(other.isList)
        , pages(std::move(other.pages))
    {
        other.pages.clear();
    }
    // Takes the source's list and leaves it empty; assigning to itself keeps the pages.
    PdfPageSelection& operator=(PdfPageSelection&& other) noexcept
    {
        first = other.first;
        last = other.last;
        isList = other.isList;
        if (this != &other) {
            pages = std::move(other.pages);
            other.pages.clear();
        }
        return *this;
    }

    bool isEmpty() const { return isList ? pages.empty() : (first == -1 || last == -1); }
    int pageCount() const
    {
        if (isEmpty())
            return 0;
        return isList ? int(pages.size()) : last - first + 1;
    }
    // Back to no pages; the list keeps its capacity.
    void reset()
    {
        first = -1;
        last = -1;
        isList = false;
        pages.clear();
    }
};
