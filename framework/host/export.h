#pragma once
// Marks what libmorane.so exports; everything else stays hidden.
#define MORANE_API __attribute__((visibility("default")))
