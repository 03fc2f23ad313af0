/*
 * Marks API functions as visible while the library itself is built and expands to nothing for its
 * users.
 */
#pragma once
#if defined(ZSUITE_BUILDING)
#define ZSUITE_API __attribute__((visibility("default")))
#else
#define ZSUITE_API
#endif
