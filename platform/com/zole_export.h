/*
 * Gives ZOLE_API symbols default visibility when ZOLE_BUILDING is defined, otherwise nothing.
 */
#pragma once
#if defined(ZOLE_BUILDING)
#define ZOLE_API __attribute__((visibility("default")))
#else
#define ZOLE_API
#endif
