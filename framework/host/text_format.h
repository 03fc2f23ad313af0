// The records the content editor and the e-book view exchange with the text
// formatting commands. The library writes only the fields it names and copies
// the host's fields as they stand.
#pragma once

#include <QString>
#include <cstdint>

// The character and paragraph format of the selected text. After
// PrepareTextProperty it names no field; SetTextProperty applies the fields
// whose bits are in mask.
struct PdfTextProperty {
    uint32_t mask = 0;
    QString firstString;
    uint32_t host1 = 0;
    uint32_t host2 = 0;
    uint8_t host3[16] = {};
    uint32_t host4 = 0;
    int32_t script = 0; // 0x80: 0 normal, 1 superscript, 2 subscript
    // One byte each; any non-zero byte counts as set.
    uint8_t bold = 0; // 0x100
    uint8_t italic = 0; // 0x200
    uint8_t underline = 0; // 0x400
    uint8_t strikethrough = 0; // 0x800
    int32_t indentOperation = 0; // 0x1000: 4 increase, 5 decrease
    uint32_t host5 = 0;
    float indentStep = 0.0f; // with 0x1000
    float host6 = 0.0f;
    int32_t alignment = 0; // 0x4000: 0 left, 1 centre, 2 right, 3 justify
    uint32_t host7 = 0;
    float host8 = 0.0f;
    uint32_t host9 = 0;
    uint8_t host10 = 0;
    uint32_t host11 = 0;
    QString secondString;
    uint32_t host12 = 0;
};

// The mask bits of PdfTextProperty.
enum PdfTextPropertyBit : uint32_t {
    TextPropertyPickUp = 0x1, // the format brush's read of the selection
    TextPropertyScript = 0x80,
    TextPropertyBold = 0x100,
    TextPropertyItalic = 0x200,
    TextPropertyUnderline = 0x400,
    TextPropertyStrikethrough = 0x800,
    TextPropertyIndent = 0x1000,
    TextPropertyAlignment = 0x4000,
};

// The e-book view's reading font; only the size is ours to read and write.
struct PdfReadingFontProperty {
    uint32_t host1 = 0;
    uint32_t host2 = 0;
    float host3 = -1.0f;
    float host4 = -1.0f;
    float fontSize = 0.0f; // points; 0 until read
    bool host5 = true;
    QString fontName;
    uint8_t host6[48] = {};
    uint64_t host7 = 0;
    uint64_t host8 = 0;
};
