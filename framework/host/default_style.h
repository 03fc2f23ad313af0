// The record of one default appearance handed to the annotation manager.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

struct PdfAnnotationDefaultStyle {
    // Which of the fields below the receiver applies.
    uint32_t mask = 0;
    float lineWidth = 1.0f; // 0x1
    std::vector<int32_t> dashPattern; // 0x2
    uint8_t cloudIntensity = 0; // 0x4
    uint32_t fillColor = 0; // 0x8, 0xAARRGGBB
    uint32_t lineColor = 0x00FF0000; // 0x10
    uint32_t reserved1 = 0;
    uint8_t opacity = 255; // 0x20
    QString reserved2;
    float reserved3 = 12.0f;
    QString lineEnding; // 0x200
    QString styleString; // 0x8000
    uint64_t reserved4[3] = { 0, 0, 0 };
    uint32_t reserved5 = 0;
    int32_t reserved6 = -1;
};
