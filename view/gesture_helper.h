// Routes the gesture records of a view to the sink's two touch entries.
#pragma once

class ZGestureHelper {
public:
    virtual ~ZGestureHelper() = default;
};
