// The selection and caret handles a view shows for touch input.
#pragma once

class ZPdfTouchPointHelper {
public:
    virtual ~ZPdfTouchPointHelper() = default;
};
